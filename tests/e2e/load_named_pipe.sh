#!/usr/bin/env bash
# A named pipe chosen as the saved game: the Open dialog takes it like a file, and the editor
# must refuse it with a message rather than wait for a writer that never comes.
source "$(dirname "$0")/e2e.sh"

e2e_begin 60
mkfifo "$e2e_games/PIPE.GAM"
"$E2E_GAME" make "$e2e_games/SAVE1.GAM"
e2e_start_program
e2e_wait_splash_then_editor
e2e_wait_window Open
e2e_type_path "$E2E_WINDOW" "$e2e_games/PIPE.GAM"
e2e_dismiss_message 'Cannot Open Saved Game'

e2e_answer_open "$e2e_games/SAVE1.GAM"
e2e_expect_running "$E2E_EDITOR"
e2e_click "$E2E_EDITOR" cmdExit2
e2e_expect_program_end 0
e2e_expect_nothing_in_cwd
