#!/bin/sh
# Starts the real Lexprova under a virtual X server with a window manager, on a copy of a
# program folder, through a link named Lexprovaenru; photographs the test menu; opens the
# word test from it, photographs its open list of choices, picks a choice, checks it and
# photographs the verdict, then closes the word test; switches the interface language with the flag button, photographs the
# menu again, closes it with its own close button and checks what the settings file then
# holds.
# Usage: e2e_lexprova.sh <Lexprova binary> <program folder> <artifact folder> <helpers>
set -eu
binary=$1
data=$2
artifacts=$3
. "$4"

lex_need_tools "the end-to-end run of Lexprova" xvfb-run xdotool import compare xprop openbox

lex_under_xvfb 1024x768x24 "$0" "$@"

work=$(mktemp -d)
pid=
trap 'if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi; lex_stop_desktop; rm -rf "$work"' EXIT
lex_copy_folder "$data" "$work" "$binary" Lexprovaenru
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
# area.
left=$((X + 3))
top=$((Y + 23))

# The word test, English to Russian: the menu's button at 0,112 (361 by 25).
xdotool mousemove $((left + 180)) $((top + 124)) click 1
lex_wait_for xdotool search --name "^Lexprovaenru Test Word - English" ||
    { echo "the word test did not open"; exit 1; }
tw=$(xdotool search --name "^Lexprovaenru Test Word - English" | head -n 1)
sleep 1
eval "$(xdotool getwindowgeometry --shell "$tw" | sed 's/^/TW_/')"
echo "word test $tw at $TW_X,$TW_Y size ${TW_WIDTH}x$TW_HEIGHT"
tleft=$((TW_X + 3))
ttop=$((TW_Y + 23))
# Open the choices (cbWord2 at 125,75, 236 wide), take the first word under the empty item.
xdotool mousemove $((tleft + 240)) $((ttop + 85)) click 1
sleep 0.5
import -window root "$artifacts/lexprova-word-choices.png"
echo "screenshot: $artifacts/lexprova-word-choices.png"
xdotool key Down Return
sleep 0.5
import -window root "$work/choice.png"
# Check (btnCheck at 608,96, 75 by 25).
xdotool mousemove $((tleft + 645)) $((ttop + 108)) click 1
sleep 1
import -window root "$artifacts/lexprova-word-verdict.png"
echo "screenshot: $artifacts/lexprova-word-verdict.png"
# The verdict button (at 368,72, 105 or 417 wide) has appeared and the check button gone.
for area in "105x25+$((tleft + 368))+$((ttop + 72))" "75x25+$((tleft + 608))+$((ttop + 96))"; do
    changed=$(compare -metric AE "$work/choice.png[$area]" \
        "$artifacts/lexprova-word-verdict.png[$area]" null: 2>&1 || true)
    echo "pixels changed in $area: $changed"
    [ "${changed%% *}" -gt 100 ] 2>/dev/null || { echo "no verdict shown in $area"; exit 1; }
done
# Close the word test with the close button of its own title bar.
xdotool mousemove $((TW_X + TW_WIDTH - 18)) $((TW_Y + 11)) click 1
n=0
while xdotool search --name "^Lexprovaenru Test Word" >/dev/null 2>&1; do
    n=$((n + 1))
    [ "$n" -le 50 ] || { echo "the word test did not close"; exit 1; }
    sleep 0.2
done
kill -0 "$pid" || { echo "Lexprova ended with the word test"; exit 1; }

# The flag button at 80,0 (41 by 35).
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
