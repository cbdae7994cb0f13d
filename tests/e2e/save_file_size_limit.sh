#!/usr/bin/env bash
# A file-size limit on the program cuts the write in the middle: Save fails with a message,
# the old Save10.gam survives byte for byte, no partial file is left, and the editor stays open.
source "$(dirname "$0")/e2e.sh"

e2e_begin
"$E2E_GAME" make "$e2e_games/SAVE1.GAM" tail=100 credits=17,34,51,68
"$E2E_GAME" make "$e2e_games/Save10.gam" size=4000 seed=3
e2e_remember_folder "$e2e_games"
E2E_FILE_SIZE_LIMIT_KB=100 e2e_start_program     # half of the 206,226 bytes to write
e2e_open_game "$e2e_games/SAVE1.GAM"

e2e_click_item "$E2E_EDITOR" List1 4
e2e_expect_save_to_fail_and_exit

e2e_expect_folder_unchanged "$e2e_games"
e2e_expect_nothing_in_cwd
