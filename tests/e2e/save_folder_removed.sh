#!/usr/bin/env bash
# The game's folder is removed after loading: Save fails with a message, the editor stays
# open, and a following Exit ends it without creating anything.
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/e2e_faults.sh"

e2e_begin
mkdir "$e2e_games/orion"
"$E2E_GAME" make "$e2e_games/orion/SAVE1.GAM" credits=17,34,51,68
e2e_start_program
e2e_open_game "$e2e_games/orion/SAVE1.GAM"

e2e_click_item "$E2E_EDITOR" List1 4
rm -r "$e2e_games/orion"
faults_expect_save_refused "$e2e_games/" "No new file can be made in its folder: No such file or directory"

[ -z "$(ls -A "$e2e_games")" ] || e2e_fail "files appeared: $(ls -AR "$e2e_games")"
e2e_expect_nothing_in_cwd
