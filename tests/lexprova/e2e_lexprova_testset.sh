#!/bin/sh
# Starts the real Lexprova under a virtual X server with a window manager, on a copy of a
# program folder, through a link named Lexprovaenru. Opens the English sentence test from
# the main window and photographs it before and after a check; then opens the test-set
# window, chooses English and Russian, starts the first set, answers its first item (a word
# test), stops the run by closing the second item's window, closes the program and checks
# what the set file then holds.
# Usage: e2e_lexprova_testset.sh <Lexprova binary> <program folder> <artifact folder> <helpers>
set -eu
binary=$1
data=$2
artifacts=$3
. "$4"

lex_need_tools "the end-to-end test-set run of Lexprova" xvfb-run xdotool import xprop openbox

lex_under_xvfb 1280x800x24 "$0" "$@"

work=$(mktemp -d)
pid=
trap 'if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi; lex_stop_desktop; rm -rf "$work"' EXIT
lex_copy_folder "$data" "$work" "$binary" Lexprovaenru
mkdir -p "$artifacts"
lex_start_desktop

cd "$work"
before=$(od -An -c Basics.LXT)
QT_QPA_PLATFORM=xcb ./Lexprovaenru &
pid=$!

# window_of <title pattern>: the id of the newest window whose title matches.
window_of() {
    xdotool search --name "$1" | tail -n 1
}
# client_origin <window id>: sets left and top to the window's client area (a 1-pixel edge,
# a 20-pixel title bar and a 2-pixel border), and X, Y, WIDTH, HEIGHT to its bounds.
client_origin() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    left=$((X + 3))
    top=$((Y + 23))
}
# fail <message>: photographs the screen as it is, says what went wrong and ends.
fail() {
    import -window root "$artifacts/lexprova-testset-failed.png" || true
    echo "$1 (screenshot: $artifacts/lexprova-testset-failed.png)"
    exit 1
}
shot() {
    sleep 1
    import -window root "$artifacts/$1.png"
    echo "screenshot: $artifacts/$1.png"
}
# lex_wait_gone_window <title pattern> <what>: waits (up to about 20 seconds) until no window
# has a matching title.
lex_wait_gone_window() {
    n=0
    while xdotool search --name "$1" >/dev/null 2>&1; do
        n=$((n + 1))
        if [ "$n" -gt 100 ]; then echo "$2 did not close"; return 1; fi
        sleep 0.2
    done
}
# close_window <window id>: the close button of the window's own title bar.
close_window() {
    client_origin "$1"
    xdotool mousemove $((X + WIDTH - 18)) $((Y + 11)) click 1
}

lex_wait_for xdotool search --name "^Lexprovaenru Test Dictionary" ||
    fail "the test menu did not appear"
menu=$(window_of "^Lexprovaenru Test Dictionary")
client_origin "$menu"
menu_left=$left
menu_top=$top

# The sentence test of English (btnTestSent1 at 0,232, 361 by 25).
xdotool mousemove $((menu_left + 180)) $((menu_top + 244)) click 1
lex_wait_for xdotool search --name "^Lexprovaenru Test English sentences" ||
    fail "the sentence test did not open"
snt=$(window_of "^Lexprovaenru Test English sentences")
shot lexprova-sentence
# Checked without a choice: wrong, the right sentence on the verdict button.
client_origin "$snt"
xdotool mousemove $((left + 845)) $((top + 76)) click 1
shot lexprova-sentence-verdict
close_window "$snt"
lex_wait_gone_window "^Lexprovaenru Test English sentences" "the sentence test" || fail "the window is still there"

# The test sets (btnTestSet at 0,264, 739 by 25).
xdotool mousemove $((menu_left + 370)) $((menu_top + 276)) click 1
lex_wait_for xdotool search --name "^Lexprovaenru Test sets" ||
    fail "the test-set window did not open"
sets=$(window_of "^Lexprovaenru Test sets")
sleep 1
client_origin "$sets"
sets_left=$left
sets_top=$top
# Language (1) English, language (2) Russian: each list opened and searched by its
# first letter.
xdotool mousemove $((sets_left + 140)) $((sets_top + 10)) click 1
sleep 0.5
xdotool type E
xdotool key Return
sleep 0.5
xdotool mousemove $((sets_left + 140)) $((sets_top + 34)) click 1
sleep 0.5
xdotool type R
xdotool key Return
sleep 0.5
# The first set (grid row 1 below the 21-pixel header row).
xdotool mousemove $((sets_left + 100)) $((sets_top + 48 + 21 + 10)) click 1
shot lexprova-testsets

# Go (496,200): the first item, a word test from English into Russian.
xdotool mousemove $((sets_left + 533)) $((sets_top + 212)) click 1
lex_wait_for xdotool search --name "^Lexprovaenru Test Word - English" ||
    fail "the first item's word test did not open"
word=$(window_of "^Lexprovaenru Test Word - English")
sleep 1
client_origin "$word"
# The choice list (cbWord2 at 125,75) has the focus: the first word below its empty item.
xdotool mousemove $((left + 240)) $((top + 85)) click 1
sleep 0.5
xdotool key Down Return
sleep 0.5
shot lexprova-testset-item1
# Check (608,96), then the verdict button (368,72) ends the item.
xdotool mousemove $((left + 645)) $((top + 108)) click 1
shot lexprova-testset-item1-verdict
xdotool mousemove $((left + 420)) $((top + 84)) click 1
lex_wait_gone_window "^Lexprovaenru Test Word - English" "the first item's window" || fail "the window is still there"

# Back in the test-set window the run goes on: item 2 is a word test from Russian. The
# window manager gives the test-set window the focus when the item's window closes; a click
# on it does the same if it did not.
if ! lex_wait_for xdotool search --name "^Lexprovaenru Test Word - Russian"; then
    xdotool mousemove $((sets_left + 300)) $((sets_top + 10)) click 1
    lex_wait_for xdotool search --name "^Lexprovaenru Test Word - Russian" ||
        fail "the second item's word test did not open"
fi
shot lexprova-testset-item2
# Closed unanswered: the run stops when the test-set window is active again, and the set
# file is written.
close_window "$(window_of "^Lexprovaenru Test Word - Russian")"
lex_wait_gone_window "^Lexprovaenru Test Word - Russian" "the second item's window" ||
    fail "the window is still there"
sleep 1
xdotool mousemove $((sets_left + 300)) $((sets_top + 10)) click 1
shot lexprova-testset-stopped

# The program ends with the close button of the main window.
close_window "$menu"
lex_wait_gone "$pid" "Lexprova after its close button" || fail "Lexprova did not end"
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "Lexprova ended with an error ($status)"

# Item 1 is booked (right or wrong), the others are open, the header counts item 1. The
# file's bytes are compared as they are, whatever the locale.
export LC_ALL=C
tr '\021' '|' <Basics.LXT >set.txt
cat set.txt
head -n 1 set.txt | grep -Eq '^H\|First words\|0\|0\|\|[^|]*\|8\|(1\|0|0\|1)' ||
    fail "the header does not count the first item"
grep -Eq '^R\|1\|0\|1\|1\|T\|1\|1\|\|[12]' set.txt || fail "item 1 is not booked"
[ "$(grep -c '^R|' set.txt)" -eq 8 ] || fail "the set lost items"
[ "$(grep -Ec '^R\|[2-8]\|.*\|0' set.txt)" -eq 7 ] || fail "items 2 to 8 changed"
[ "$(od -An -c Basics.LXT)" != "$before" ] || fail "the set file was not written"
for other in Travel Review; do
    cmp -s "$other.LXT" "$data/$other.LXT" || fail "$other.LXT was changed"
done
echo "the set file holds the first item's result"
