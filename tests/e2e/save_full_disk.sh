#!/usr/bin/env bash
# The game lies on a small file system that fills up in the middle of the write: Save fails
# with a message, the old Save10.gam survives byte for byte, and the editor stays open.
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/e2e_faults.sh"
e2e_use_private_mounts "$@"

e2e_begin
e2e_mount -t tmpfs -o size=320k tmpfs "$e2e_games"
"$E2E_GAME" make "$e2e_games/SAVE1.GAM" tail=100 credits=17,34,51,68
"$E2E_GAME" make "$e2e_games/Save10.gam" size=4000 seed=3
e2e_log "free space for the save: $(df -B1 --output=avail "$e2e_games" | tail -n 1) bytes"
e2e_remember_folder "$e2e_games"
e2e_start_program
e2e_open_game "$e2e_games/SAVE1.GAM"

e2e_click_item "$E2E_EDITOR" List1 4
faults_expect_save_refused "$e2e_games/" "bytes could be written: No space left on device"

e2e_expect_folder_unchanged "$e2e_games"
e2e_expect_nothing_in_cwd
