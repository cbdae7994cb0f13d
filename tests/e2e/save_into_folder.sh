#!/usr/bin/env bash
# A folder named Save10.gam stands where the file goes: Save fails with a message, the editor
# stays open, and a following Exit ends it with every file as it was.
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/e2e_faults.sh"

e2e_begin
"$E2E_GAME" make "$e2e_games/SAVE1.GAM" credits=17,34,51,68
mkdir "$e2e_games/Save10.gam"
"$E2E_GAME" make "$e2e_games/Save10.gam/SAVE2.GAM" size=1000
e2e_remember_folder "$e2e_games"
e2e_start_program
e2e_open_game "$e2e_games/SAVE1.GAM"

e2e_click_item "$E2E_EDITOR" List1 4
faults_expect_save_refused "$e2e_games/" "It is not a regular file."

e2e_expect_folder_unchanged "$e2e_games"
e2e_expect_nothing_in_cwd
