#!/bin/sh
# Starts the real Lexlista under a virtual X server on a copy of a program folder, through a
# link named Lexlistaenru, types into the start box, photographs the window, switches the
# interface language with the flag button, closes the window with its own close button and
# checks what the settings file then holds.
# Usage: e2e_lexlista.sh <Lexlista binary> <program folder> <artifact folder>
set -eu
binary=$1
data=$2
artifacts=$3

for tool in xvfb-run xdotool import; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "$tool is not installed: skipping the end-to-end run of Lexlista"
        exit 77
    fi
done

if [ -z "${LEX_E2E_INNER:-}" ]; then
    export LEX_E2E_INNER=1
    exec xvfb-run -a -s "-screen 0 1024x768x24" sh "$0" "$@"
fi

work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
cp -r "$data"/. "$work"/
ln -s "$binary" "$work/Lexlistaenru"
rm -f "$work/Lexdualenru.INI"
mkdir -p "$artifacts"

cd "$work"
QT_QPA_PLATFORM=xcb ./Lexlistaenru &
pid=$!

# Waits (up to about 20 seconds) until the command succeeds.
wait_for() {
    n=0
    until "$@" >/dev/null 2>&1; do
        n=$((n + 1))
        if [ "$n" -gt 100 ]; then return 1; fi
        sleep 0.2
    done
}

wait_for xdotool search --name "^Lexlistaenru Word list" || { echo "the main window did not appear"; exit 1; }
wid=$(xdotool search --name "^Lexlistaenru Word list" | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$wid")"
echo "window $wid at $X,$Y size ${WIDTH}x$HEIGHT"

# The frame: a 1-pixel edge, a 20-pixel title bar and a 5-pixel border; then the 20-pixel
# menu bar above the controls.
left=$((X + 6))
top=$((Y + 26 + 20))

# Type the first letters of a word into the start box.
xdotool mousemove $((left + 180)) $((top + 10)) click 1
xdotool type --delay 80 "hou"
sleep 1
import -window root "$artifacts/lexlista.png"
echo "screenshot: $artifacts/lexlista.png"

# The flag button switches the interface language to Russian: a setting that changes.
xdotool mousemove $((left + 812)) $((top + 20)) click 1
sleep 1
import -window root "$artifacts/lexlista-russian.png"

# Close the window with the close button of its own title bar.
xdotool mousemove $((X + WIDTH - 18)) $((Y + 11)) click 1
n=0
while kill -0 "$pid" 2>/dev/null; do
    n=$((n + 1))
    if [ "$n" -gt 100 ]; then echo "Lexlista did not end after its close button"; exit 1; fi
    sleep 0.2
done
wait "$pid" || { echo "Lexlista ended with an error"; exit 1; }

ini="$work/Lexdualenru.INI"
[ -f "$ini" ] || { echo "no settings file was written"; exit 1; }
cat "$ini"
grep -q "^Lang=11" "$ini" || { echo "the interface language was not stored"; exit 1; }
grep -q "^LangA=1" "$ini" && grep -q "^LangB=11" "$ini" || { echo "the pair was not stored"; exit 1; }
if grep -q "^ListMenu=" "$ini"; then echo "bounds stored without a move"; exit 1; fi
echo "settings written as expected"
