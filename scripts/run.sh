#!/usr/bin/env bash
# Installs what is needed, builds the programs and starts one of them on a copy of the
# sample data in run/: Lexlista (the default) or Lexprova, named as the first argument.
# run/ is filled from data/ only with the files it lacks, so the settings and the results
# that test sets record there survive from one start to the next.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"

program=Lexlista
case "${1:-}" in
  Lexlista | Lexprova)
    program=$1
    shift
    ;;
esac
folder=$(echo "$program" | tr '[:upper:]' '[:lower:]')

bash "$here/scripts/setup.sh"
bash "$here/scripts/build.sh" "$here/build"

run="$here/run"
mkdir -p "$run"
cp -rn "$here/data/." "$run/"
# The program takes its folder and language pair from the name it is started under, so a
# link in the data folder makes that folder the program's folder.
ln -sfn "$here/build/$folder/$program" "$run/$program"
exec "$run/$program" "$@"
