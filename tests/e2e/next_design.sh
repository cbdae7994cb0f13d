#!/usr/bin/env bash
# "&Next Ship" steps through the designs of one name in order: an edit after each step lands
# in the design shown then, and a step past the last one leaves nothing to edit.
source "$(dirname "$0")/e2e.sh"

e2e_begin
"$E2E_GAME" make "$e2e_games/SAVE5.GAM" design=300:Scout design=700:Scout design=1500:Scout design=1000:Scouter
e2e_remember_folder "$e2e_games"
e2e_start_program
e2e_open_game "$e2e_games/SAVE5.GAM"
editor=$E2E_EDITOR

e2e_find_design "$editor" Scout                  # the first Scout, at 300
e2e_click "$editor" cmdNext1                     # the second, at 700
e2e_click "$editor" Labelarmor
e2e_click_item "$editor" List2 3                 # "Zortrium 4x"
e2e_click "$editor" cmdNext1                     # "Scouter" at 1000, which starts with the name
e2e_click "$editor" Labelcomputer
e2e_click_item "$editor" List2 5                 # "+125 Beam Attack"
e2e_click "$editor" cmdNext1                     # the third Scout, at 1500
e2e_click "$editor" Labeldrive
e2e_click_item "$editor" List2 6                 # "7 Parsec"
e2e_click "$editor" cmdNext1                     # nothing further: the display goes idle
e2e_click "$editor" Labelshield                  # refused, so the list stays empty
e2e_click_item "$editor" List2 3
e2e_click "$editor" cmdSave1
e2e_dismiss_message Goodbye
e2e_expect_program_end 0

e2e_expect_saved "$e2e_games/SAVE5.GAM" "$e2e_games/Save10.gam" \
    ships+700+22=3 ships+1000+21=5 ships+1500+19=6
rm "$e2e_games/Save10.gam"
e2e_expect_folder_unchanged "$e2e_games"
