#!/usr/bin/env bash
# A 100 MB file loads like any other (nothing but its first three pieces is examined), and
# saving it writes every one of its bytes back.
source "$(dirname "$0")/e2e.sh"

e2e_begin 90
"$E2E_GAME" make "$e2e_games/SAVE9.GAM" tail=$((100000000 - 206124)) credits=17,34,51,68
e2e_start_program
e2e_open_game "$e2e_games/SAVE9.GAM"

e2e_click_item "$E2E_EDITOR" List1 2             # "20,000"
e2e_click "$E2E_EDITOR" cmdSave1
E2E_WAIT=30 e2e_dismiss_message Goodbye
e2e_expect_program_end 0

e2e_expect_saved "$e2e_games/SAVE9.GAM" "$e2e_games/Save10.gam" credits+0=32 credits+1=78 credits+2=0
e2e_expect_nothing_in_cwd
