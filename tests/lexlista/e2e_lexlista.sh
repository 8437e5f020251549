#!/bin/sh
# Runs the real Lexlista under a virtual X server with a window manager (openbox), as on a
# desktop, each time on a fresh copy of a program folder through a link named Lexlistaenru:
#  1. English: types into the start box, switches the interface language with the flag
#     button and closes the window with its own close button; the settings file then holds
#     the new language and the pair, and no bounds.
#  2. File > Exit answered No: the list and the detail lines stay as they were once the
#     window manager hands the focus back, the program runs on and writes nothing.
#  3. A search with text in the start box: the detail lines stay empty afterwards, and
#     typing goes on in the start box.
#  4. The Thai interface (Lang=6 in the settings file): the menu bar shows File and Help at
#     their places, and each opens its menu.
# The screenshots go to the artifact folder.
# Usage: e2e_lexlista.sh <Lexlista binary> <program folder> <artifact folder>
set -eu
binary=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
data=$2
mkdir -p "$3"
artifacts=$(cd "$3" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../support/x11_desktop.sh"

lex_need_tools "the end-to-end run of Lexlista" xvfb-run xdotool xprop import convert compare openbox

lex_under_xvfb 1024x768x24 "$0" "$@"

root=$(mktemp -d)
pid=
cleanup() {
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
    lex_stop_desktop
    rm -rf "$root"
}
trap cleanup EXIT
lex_start_desktop

fail() {
    echo "FAILED: $*"
    exit 1
}

# The visible window of the program that has the main window's size (the splash is smaller).
main_window() {
    for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
        if xdotool getwindowgeometry --shell "$w" | grep -q "^WIDTH=851$"; then
            echo "$w"
            return 0
        fi
    done
    return 1
}

is_active() {
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]
}

# A visible window of the program whose title begins with $1.
shown() {
    xdotool search --all --onlyvisible --pid "$pid" --name "^$1" >/dev/null 2>&1
}
gone() {
    ! shown "$1"
}

# start_run <name> [settings]: starts the program on a fresh copy of the folder (with the
# settings file when given) and waits for its main window: wid, its place X, Y, WIDTH,
# HEIGHT, the client area's top-left corner (left, top: below the 1-pixel edge, the 20-pixel
# title bar, the 5-pixel border and the 20-pixel menu bar) and the menu bar's top (bar).
start_run() {
    work="$root/$1"
    mkdir -p "$work"
    lex_copy_folder "$data" "$work" "$binary" Lexlistaenru
    if [ $# -gt 1 ]; then printf '%b' "$2" >"$work/Lexdualenru.INI"; fi
    (cd "$work" && QT_QPA_PLATFORM=xcb exec ./Lexlistaenru) &
    pid=$!
    lex_wait_for main_window || fail "$1: the main window did not appear"
    wid=$(main_window)
    lex_wait_for is_active "$wid" || fail "$1: the main window did not become active"
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    left=$((X + 6))
    bar=$((Y + 26))
    top=$((bar + 20))
    echo "$1: window $wid at $X,$Y size ${WIDTH}x$HEIGHT"
}

# end_run <name>: closes the main window with the close button of its own title bar.
end_run() {
    xdotool mousemove $((X + WIDTH - 18)) $((Y + 11)) click 1
    lex_wait_gone "$pid" "$1: Lexlista after its close button" || exit 1
    wait "$pid" || fail "$1: Lexlista ended with an error"
    pid=
}

shot() {
    sleep 0.7
    import -window root "$artifacts/$1"
    echo "screenshot: $artifacts/$1"
}

# crop <file> <width>x<height>+<x>+<y> <out>
crop() {
    convert "$artifacts/$1" -crop "$2" +repage "$root/$3"
}

# The client area's rectangle of the word list and the detail lines, and of the detail lines.
lists_area() { echo "839x433+$left+$((top + 56))"; }
detail_area() { echo "441x429+$((left + 384))+$((top + 56))"; }

# Whether a crop is of one colour.
uniform() {
    [ "$(convert "$root/$1" -format '%[fx:standard_deviation]' info:)" = "0" ]
}

type_start() {
    xdotool mousemove $((left + 180)) $((top + 10)) click 1
    xdotool key ctrl+a BackSpace
    xdotool type --delay 80 "$1"
}

# ---------------------------------------------------------------------------------------
# 1. The start box, the interface-language switch and the settings written at the end.
start_run english
type_start "hou"
shot lexlista.png
xdotool mousemove $((left + 812)) $((top + 20)) click 1
shot lexlista-russian.png
end_run english
ini="$work/Lexdualenru.INI"
[ -f "$ini" ] || fail "no settings file was written"
cat "$ini"
grep -q "^Lang=11" "$ini" || fail "the interface language was not stored"
grep -q "^LangA=1" "$ini" && grep -q "^LangB=11" "$ini" || fail "the pair was not stored"
if grep -q "^ListMenu=" "$ini"; then fail "bounds stored without a move"; fi
echo "1: settings written as expected"

# ---------------------------------------------------------------------------------------
# 2. File > Exit answered No changes nothing.
start_run exit-no
type_start "hou"
shot lexlista-before-exit.png
crop lexlista-before-exit.png "$(lists_area)" before.png
xdotool key alt+f
sleep 0.5
xdotool key Return
lex_wait_for shown "Exit the program" || fail "2: File > Exit asked nothing"
shot lexlista-exit-question.png
xdotool key alt+n
lex_wait_for gone "Exit the program" || fail "2: the question did not close"
lex_wait_for is_active "$wid" || fail "2: the window manager did not hand the focus back"
kill -0 "$pid" 2>/dev/null || fail "2: the program ended after No"
shot lexlista-exit-no.png
crop lexlista-exit-no.png "$(lists_area)" after.png
differ=$(compare -metric AE "$root/before.png" "$root/after.png" null: 2>&1 || true)
[ "$differ" = "0" ] || fail "2: the list or the detail lines changed after No ($differ pixels)"
end_run exit-no
[ ! -f "$work/Lexdualenru.INI" ] || fail "2: settings written though nothing changed"
echo "2: No left the window as it was"

# ---------------------------------------------------------------------------------------
# 3. A search shows no word afterwards; the start box has the focus again.
start_run search
type_start "bread"
xdotool mousemove $((left + 164)) $((top + 38)) click 1
lex_wait_for shown "frmSearch" || fail "3: the search window did not open"
xdotool type --delay 80 "b*"
xdotool key Return
lex_wait_for gone "frmSearch" || fail "3: the search window did not close"
lex_wait_for is_active "$wid" || fail "3: the main window did not become active again"
shot lexlista-search.png
crop lexlista-search.png "$(detail_area)" detail.png
uniform detail.png || fail "3: a word is shown after the search"
# "bread" becomes "break": the list moves to the next word, which is shown.
xdotool key BackSpace
xdotool type --delay 80 "k"
shot lexlista-search-typed.png
crop lexlista-search-typed.png "$(detail_area)" detail.png
if uniform detail.png; then fail "3: typing after the search went nowhere"; fi
end_run search
echo "3: the search left the detail lines empty and the start box in use"

# ---------------------------------------------------------------------------------------
# 4. The Thai interface: both menus on the bar.
start_run thai '[Lexdualenru]\r\nLang=6\r\n'
shot lexlista-thai.png
# The columns of the bar that hold dark pixels, in runs: the menus' titles.
menus=$(convert "$artifacts/lexlista-thai.png" -crop "839x20+$left+$bar" +repage \
    -colorspace Gray -threshold 50% -negate -scale 839x1! txt:- |
    awk -F'[,:]' 'NR > 1 && $0 !~ /gray\(0\)/ {
        if (!on || $1 > last + 6) { if (on) print start, last; start = $1; on = 1 }
        last = $1 }
        END { if (on) print start, last }')
echo "menu titles at: $(echo "$menus" | tr '\n' ' ')"
[ "$(echo "$menus" | wc -l)" -eq 2 ] || fail "4: the bar does not show two menus"
file_x=$(echo "$menus" | awk 'NR == 1 { print int(($1 + $2) / 2) }')
help_x=$(echo "$menus" | awk 'NR == 2 { print int(($1 + $2) / 2) }')
[ "$help_x" -lt 200 ] || fail "4: the second menu is not beside the first"
# File opens and holds Exit.
xdotool mousemove $((left + file_x)) $((bar + 10)) click 1
sleep 0.5
shot lexlista-thai-file.png
xdotool key Down Return
lex_wait_for shown "Exit the program" || fail "4: File did not open its menu"
xdotool key alt+n
lex_wait_for gone "Exit the program" || fail "4: the question did not close"
# Help opens and holds About.
xdotool mousemove $((left + help_x)) $((bar + 10)) click 1
sleep 0.5
shot lexlista-thai-help.png
xdotool key Down Return
lex_wait_for shown "Lexlistaenru About" || fail "4: Help did not open its menu"
end_run thai
echo "4: File and Help are on the bar in Thai"
