#!/usr/bin/env bash
# Files above the editor's bound of 64 MiB (saved games are a few hundred KB) are refused
# with a message that gives the size and the bound, before any byte is read: a 64 GB file
# must not end the program for want of memory. A game of exactly 64 MiB still loads, and
# saving it writes every one of its bytes back.
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/e2e_faults.sh"

readonly bound=$((64 * 1024 * 1024))
# One byte over the bound, and far over it. Sparse files: their size costs no disk space.
sizes=($((bound + 1)) $((64 * 1024 * 1024 * 1024)))

# The 64 MiB game is written, synced and compared here; in memory that costs no disk time,
# which on a busy machine would be most of the scenario's.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
e2e_begin
for size in "${sizes[@]}"; do
    truncate -s "$size" "$e2e_games/HUGE$size.GAM"
done
"$E2E_GAME" make "$e2e_games/SAVE9.GAM" tail=$((bound - 206124)) credits=17,34,51,68
e2e_start_program
e2e_wait_splash_then_editor

for size in "${sizes[@]}"; do
    e2e_wait_window Open
    dialog=$E2E_WINDOW
    e2e_type_path "$dialog" "$e2e_games/HUGE$size.GAM"
    e2e_wait_open_dialog_gone "$dialog"
    faults_expect_message 'Cannot Open Saved Game' "$e2e_games/HUGE$size.GAM" "it holds $size bytes" \
        "no file above 64 MiB"
done

e2e_answer_open "$e2e_games/SAVE9.GAM"
e2e_wait_window_gone "$E2E_SPLASH" "the splash"
e2e_click_item "$E2E_EDITOR" List1 2             # "20,000"
e2e_click "$E2E_EDITOR" cmdSave1
e2e_dismiss_message Goodbye
e2e_expect_program_end 0

e2e_expect_saved "$e2e_games/SAVE9.GAM" "$e2e_games/Save10.gam" credits+0=32 credits+1=78 credits+2=0
e2e_expect_nothing_in_cwd
