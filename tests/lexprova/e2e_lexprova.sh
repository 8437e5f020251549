#!/bin/sh
# Starts the real Lexprova under a virtual X server with a window manager, on a copy of a
# program folder, through a link named Lexprovaenru; photographs the test menu, switches
# the interface language with the flag button, photographs it again, closes the window
# with its own close button and checks what the settings file then holds.
# Usage: e2e_lexprova.sh <Lexprova binary> <program folder> <artifact folder> <helpers>
set -eu
binary=$1
data=$2
artifacts=$3
. "$4"

lex_need_tools "the end-to-end run of Lexprova" xvfb-run xdotool import xprop openbox

if [ -z "${LEX_E2E_INNER:-}" ]; then
    export LEX_E2E_INNER=1
    exec xvfb-run -a -s "-screen 0 1024x768x24" sh "$0" "$@"
fi

work=$(mktemp -d)
pid=
trap 'if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi; lex_stop_desktop; rm -rf "$work"' EXIT
cp -r "$data"/. "$work"/
ln -s "$binary" "$work/Lexprovaenru"
rm -f "$work/Lexdualenru.INI"
mkdir -p "$artifacts"
lex_start_desktop

cd "$work"
QT_QPA_PLATFORM=xcb ./Lexprovaenru &
pid=$!

lex_wait_for xdotool search --name "^Lexprovaenru Test" ||
    { echo "the test menu did not appear"; exit 1; }
wid=$(xdotool search --name "^Lexprovaenru Test" | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$wid")"
echo "window $wid at $X,$Y size ${WIDTH}x$HEIGHT"
sleep 1
import -window root "$artifacts/lexprova.png"
echo "screenshot: $artifacts/lexprova.png"

# The frame: a 1-pixel edge, a 20-pixel title bar and a 2-pixel border around the client
# area, on which the flag button stands at 80,0 (41 by 35).
left=$((X + 3))
top=$((Y + 23))
xdotool mousemove $((left + 100)) $((top + 17)) click 1
sleep 1
import -window root "$artifacts/lexprova-russian.png"
echo "screenshot: $artifacts/lexprova-russian.png"

# Close the window with the close button of its own title bar.
xdotool mousemove $((X + WIDTH - 18)) $((Y + 11)) click 1
lex_wait_gone "$pid" "Lexprova after its close button" || exit 1
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || { echo "Lexprova ended with an error ($status)"; exit 1; }

ini="$work/Lexdualenru.INI"
[ -f "$ini" ] || { echo "no settings file was written"; exit 1; }
cat "$ini"
grep -q "^Lang=11" "$ini" || { echo "the interface language was not stored"; exit 1; }
grep -q "^LangA=1" "$ini" && grep -q "^LangB=11" "$ini" || { echo "the pair was not stored"; exit 1; }
if grep -q "^TestMenu=" "$ini"; then echo "bounds stored without a move"; exit 1; fi
echo "settings written as expected"
