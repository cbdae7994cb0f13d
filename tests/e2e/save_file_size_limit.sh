#!/usr/bin/env bash
# A file-size limit on the program that cuts the very last write: the game's bytes fit and
# only one byte of the closing CR LF does. Save must notice the short count, fail with the
# system's reason, leave the old Save10.gam as it was and no partial file; the editor stays open.
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/e2e_faults.sh"

readonly limit_kb=202
readonly game_length=$((limit_kb * 1024 - 1))    # the CR fits under the limit, the LF does not

e2e_begin
"$E2E_GAME" make "$e2e_games/SAVE1.GAM" tail=$((game_length - 206124)) credits=17,34,51,68
"$E2E_GAME" make "$e2e_games/Save10.gam" size=4000 seed=3
faults_remember_folder "$e2e_games"
E2E_FILE_SIZE_LIMIT_KB=$limit_kb e2e_start_program
e2e_open_game "$e2e_games/SAVE1.GAM"

e2e_click_item "$E2E_EDITOR" List1 4
faults_expect_save_refused "Only $((game_length + 1)) of $((game_length + 2)) bytes could be written: File too large"

faults_expect_folder_untouched "$e2e_games"
e2e_expect_nothing_in_cwd
