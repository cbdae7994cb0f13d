#!/usr/bin/env bash
# One change of every kind, each made as a person makes it, then Save: the saved file is the
# loaded one with exactly those bytes changed, then 13, 10.
source "$(dirname "$0")/e2e.sh"

e2e_begin
ship=600
"$E2E_GAME" make "$e2e_games/SAVE4.GAM" tail=37 credits=17,34,51,68 design=$ship:Warbird design=2000:Warbirds
e2e_remember_folder "$e2e_games"
e2e_start_program
e2e_open_game "$e2e_games/SAVE4.GAM"
editor=$E2E_EDITOR

e2e_click_item "$editor" List1 4                 # "80,000"
e2e_find_design "$editor" Warbird

e2e_click "$editor" Labelcomputer
e2e_click_item "$editor" List2 3                 # "+75 Beam Attack"
e2e_click "$editor" Labeldrive
e2e_click_item "$editor" List2 2                 # "3 Parsec"
e2e_click "$editor" Labelarmor
e2e_click_item "$editor" List2 3                 # "Zortrium 4x"
e2e_click "$editor" Labelshield
e2e_click_item "$editor" List2 4                 # "Class VII 35x"
e2e_click "$editor" LabelWpn2
e2e_click_item "$editor" List2 4                 # "Fusion Beam" into the empty slot 2
e2e_enter_count "$editor" 1 7
e2e_click "$editor" cmdDevice
e2e_click_item "$editor" List2 4                 # "Battle Pods"

# Help opens beside the editor and its Close button hides it again; nothing changes.
e2e_access_key "$editor" h
e2e_wait_window "$E2E_HELP_TITLE"
help=$E2E_WINDOW
e2e_step "clicking the help window's Close button"
e2e_click_pixel "$help" $(((2640 + 1215 / 2) / 15)) $(((4560 + 375 / 2) / 15))
e2e_wait_window_gone "$help" "the help window"

e2e_access_key "$editor" s
e2e_dismiss_message Goodbye
e2e_expect_program_end 0

e2e_expect_saved "$e2e_games/SAVE4.GAM" "$e2e_games/Save10.gam" \
    credits+0=128 credits+1=56 credits+2=1 \
    ships+$ship+21=3 ships+$ship+19=2 ships+$ship+22=3 ships+$ship+18=4 \
    ships+$ship+36=5 ships+$ship+38=1 ships+$ship+39=1 \
    ships+$ship+40=1 ships+$ship+41=18 ships+$ship+42=1 ships+$ship+43=0 \
    ships+$ship+30=7 ships+$ship+31=7 \
    ships+$ship+23=18
rm "$e2e_games/Save10.gam"
e2e_expect_folder_unchanged "$e2e_games"
e2e_expect_nothing_in_cwd
