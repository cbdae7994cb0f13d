#!/usr/bin/env bash
# Under a real window manager (openbox) on a 1920x1080 screen: the splash and the editor are
# centred by their outer rectangles, frame and title bar included, and the help window opens
# beside the editor without covering it.
source "$(dirname "$0")/e2e.sh"

E2E_SCREEN=1920x1080 e2e_begin
e2e_start_window_manager
"$E2E_GAME" make "$e2e_games/SAVE1.GAM"
e2e_start_program

e2e_wait_window "$E2E_TITLE"
E2E_SPLASH=$E2E_WINDOW
e2e_expect_centred "$E2E_SPLASH" "the splash"
e2e_wait_window "$E2E_TITLE" "$E2E_SPLASH"
E2E_EDITOR=$E2E_WINDOW
e2e_expect_centred "$E2E_EDITOR" "the editor"
e2e_answer_open "$e2e_games/SAVE1.GAM"
e2e_wait_window_gone "$E2E_SPLASH" "the splash"

e2e_access_key "$E2E_EDITOR" h
e2e_wait_window "$E2E_HELP_TITLE"
e2e_expect_side_by_side "$E2E_EDITOR" "the editor" "$E2E_WINDOW" "the help window"
e2e_expect_centred "$E2E_EDITOR" "the editor"

e2e_click "$E2E_EDITOR" cmdExit2
e2e_expect_program_end 0
e2e_expect_nothing_in_cwd
