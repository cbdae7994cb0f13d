#!/usr/bin/env bash
# Cancelling the Open dialog: a message box says so, the program ends, and nothing is written.
# Without a window manager the splash and the editor are centred by their bare windows. Started
# as from a Wayland desktop, the program takes X11 by itself, without a word about Wayland.
source "$(dirname "$0")/e2e.sh"

e2e_begin
E2E_WAYLAND_DESKTOP=1 e2e_start_program
e2e_wait_splash_then_editor
e2e_expect_centred "$E2E_SPLASH" "the splash"
e2e_expect_centred "$E2E_EDITOR" "the editor"
e2e_wait_window Open
e2e_keys "$E2E_WINDOW" Escape
e2e_wait_window_gone "$E2E_WINDOW" "the Open dialog"

# The cancel message carries the program's title, like the editor and the splash behind it,
# which both stay until the program ends.
e2e_wait_window "$E2E_TITLE" "$E2E_SPLASH" "$E2E_EDITOR"
message=$E2E_WINDOW
e2e_window_shown "$E2E_SPLASH" || e2e_fail "the splash went away before the program ended"
e2e_window_shown "$E2E_EDITOR" || e2e_fail "the editor went away before the program ended"
e2e_keys "$message" Return
e2e_expect_program_end 0
e2e_expect_nothing_in_cwd
[ -z "$(ls -A "$e2e_games")" ] || e2e_fail "files appeared: $(ls -A "$e2e_games")"
grep -qi wayland "$e2e_work/program.log" && e2e_fail "the editor spoke of Wayland: $(cat "$e2e_work/program.log")"
e2e_log "nothing was said about Wayland"
