#!/usr/bin/env bash
# Edits, then "E&xit": the program ends at once and writes nothing.
source "$(dirname "$0")/e2e.sh"

e2e_begin
"$E2E_GAME" make "$e2e_games/SAVE3.GAM" tail=12 credits=1,2,3,4 design=4000:Nova
e2e_remember_folder "$e2e_games"
e2e_start_program
e2e_open_game "$e2e_games/SAVE3.GAM"
editor=$E2E_EDITOR

e2e_click_item "$editor" List1 2
e2e_find_design "$editor" Nova
e2e_click "$editor" Labelarmor
e2e_click_item "$editor" List2 6
e2e_enter_count "$editor" 1 42
e2e_click "$editor" cmdExit2
e2e_expect_program_end 0

e2e_expect_folder_unchanged "$e2e_games"
e2e_expect_nothing_in_cwd
