#!/usr/bin/env bash
# Installs what is needed, builds the programs and starts Lexlista on a copy of the sample
# data in run/ (the copy keeps the settings file between starts).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/setup.sh"
bash "$here/scripts/build.sh" "$here/build"

run="$here/run"
mkdir -p "$run"
cp -r "$here/data/." "$run/"
# The program takes its folder and language pair from the name it is started under, so a
# link in the data folder makes that folder the program's folder.
ln -sfn "$here/build/lexlista/Lexlista" "$run/Lexlista"
exec "$run/Lexlista" "$@"
