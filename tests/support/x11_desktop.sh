# Shell helpers of the end-to-end runs under a virtual X server, sourced by their scripts:
# the tool check, the window manager that makes the server a desktop, and waiting.

# lex_need_tools <what> <tool>...: ends the script with 77 (skipped) when a tool is missing.
lex_need_tools() {
    what=$1
    shift
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "$tool is not installed: skipping $what"
            exit 77
        fi
    done
}

# lex_wait_for <command>...: waits (up to about 20 seconds) until the command succeeds.
lex_wait_for() {
    n=0
    until "$@" >/dev/null 2>&1; do
        n=$((n + 1))
        if [ "$n" -gt 100 ]; then return 1; fi
        sleep 0.2
    done
}

# lex_wm_running: a window manager has announced itself on the root window.
lex_wm_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
}

# lex_start_desktop: starts openbox on $DISPLAY, as on a desktop, and waits until it
# manages windows. Its process id is in lex_wm_pid; lex_stop_desktop ends it.
lex_start_desktop() {
    openbox --sm-disable >/dev/null 2>&1 &
    lex_wm_pid=$!
    lex_wait_for lex_wm_running || { echo "the window manager did not start"; return 1; }
}

lex_stop_desktop() {
    if [ -n "${lex_wm_pid:-}" ]; then
        kill "$lex_wm_pid" 2>/dev/null || true
        wait "$lex_wm_pid" 2>/dev/null || true
        lex_wm_pid=
    fi
}

# lex_wait_gone <pid> <what>: waits (up to about 20 seconds) until the process has ended.
lex_wait_gone() {
    n=0
    while kill -0 "$1" 2>/dev/null; do
        n=$((n + 1))
        if [ "$n" -gt 100 ]; then echo "$2 did not end"; return 1; fi
        sleep 0.2
    done
}

# lex_under_xvfb <screen> <script> <arguments>...: runs the script again under a virtual X
# server of that screen size (WIDTHxHEIGHTxDEPTH), once; the run inside goes on past it.
lex_under_xvfb() {
    screen=$1
    shift
    if [ -z "${LEX_E2E_INNER:-}" ]; then
        export LEX_E2E_INNER=1
        exec xvfb-run -a -s "-screen 0 $screen" sh "$@"
    fi
}

# lex_copy_folder <program folder> <work folder> <binary> <link name>: copies the program
# folder into the work folder, without its settings file, with a link to the binary under
# the name the program is to start under.
lex_copy_folder() {
    cp -r "$1"/. "$2"/
    ln -s "$3" "$2/$4"
    rm -f "$2"/Lexdual*.INI
}
