#!/usr/bin/env bash
# Save over an existing slot-10 file: it is replaced whole by the edited game, without a
# question, and the loaded file stays as it was.
source "$(dirname "$0")/e2e.sh"

e2e_begin
"$E2E_GAME" make "$e2e_games/SAVE7.GAM" tail=300 seed=7 credits=9,9,9,9
"$E2E_GAME" make "$e2e_games/Save10.gam" tail=5000 seed=8
cp "$e2e_games/SAVE7.GAM" "$e2e_work/SAVE7.GAM.before"
e2e_start_program
e2e_open_game "$e2e_games/SAVE7.GAM"

e2e_click_item "$E2E_EDITOR" List1 0             # "5,000"
e2e_click "$E2E_EDITOR" cmdSave1
e2e_dismiss_message Goodbye
e2e_expect_program_end 0

e2e_expect_saved "$e2e_games/SAVE7.GAM" "$e2e_games/Save10.gam" credits+0=136 credits+1=19 credits+2=0
cmp "$e2e_work/SAVE7.GAM.before" "$e2e_games/SAVE7.GAM" || e2e_fail "the loaded file changed"
[ "$(find "$e2e_games" -mindepth 1 | wc -l)" -eq 2 ] || e2e_fail "unexpected files: $(ls -A "$e2e_games")"
e2e_expect_nothing_in_cwd
