#!/usr/bin/env bash
# Credits alone, chosen twice (the last choice counts), then Save: only the three credit bytes
# change, the fourth stays, and the loaded file is left as it was.
source "$(dirname "$0")/e2e.sh"

e2e_begin
"$E2E_GAME" make "$e2e_games/SAVE1.GAM" tail=1000 credits=17,34,51,68
e2e_remember_folder "$e2e_games"
e2e_start_program
e2e_open_game "$e2e_games/SAVE1.GAM"

e2e_click_item "$E2E_EDITOR" List1 1             # "10,000"
e2e_click_item "$E2E_EDITOR" List1 3             # "40,000"
e2e_click "$E2E_EDITOR" cmdSave1
e2e_dismiss_message Goodbye
e2e_expect_program_end 0

e2e_expect_saved "$e2e_games/SAVE1.GAM" "$e2e_games/Save10.gam" credits+0=64 credits+1=156 credits+2=0
rm "$e2e_games/Save10.gam"
e2e_expect_folder_unchanged "$e2e_games"
e2e_expect_nothing_in_cwd
