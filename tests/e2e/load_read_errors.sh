#!/usr/bin/env bash
# Reads that fail partway through a game (a bad sector, a share or a stick that drops): the
# editor refuses each file with how far it came and the system's reason, asks again, and
# writes nothing. The faults are injected into the editor's reads of those files alone.
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/e2e_faults.sh"

readonly game_length=300000
# file | offset where its reads fail | errno | the system's words for it
cases=(
    'PAST.GAM|250000|EIO|Input/output error'         # past the fixed pieces, inside the tail
    'INSIDE.GAM|100000|EIO|Input/output error'       # inside the first piece
    'FIRST.GAM|0|116|Stale file handle'              # the very first read, as a share gone away says
)

e2e_begin
rules=''
for case in "${cases[@]}"; do
    IFS='|' read -r name offset error reason <<<"$case"
    "$E2E_GAME" make "$e2e_games/$name" tail=$((game_length - 206124))
    rules+="read:/$name:$offset:$error;"
done
"$E2E_GAME" make "$e2e_games/SOUND.GAM" tail=5
e2e_remember_folder "$e2e_games"
faults_inject "$rules"
e2e_start_program
e2e_wait_splash_then_editor

for case in "${cases[@]}"; do
    IFS='|' read -r name offset error reason <<<"$case"
    e2e_wait_window Open
    dialog=$E2E_WINDOW
    e2e_type_path "$dialog" "$e2e_games/$name"
    e2e_wait_open_dialog_gone "$dialog"
    faults_expect_message 'Cannot Open Saved Game' "$e2e_games/$name" \
        "Could read only $offset of $game_length bytes: $reason"
done

# A file without faults still loads after the refusals.
e2e_answer_open "$e2e_games/SOUND.GAM"
e2e_wait_window_gone "$E2E_SPLASH" "the splash"
e2e_expect_running "$E2E_EDITOR"
e2e_click "$E2E_EDITOR" cmdExit2
e2e_expect_program_end 0
e2e_expect_folder_unchanged "$e2e_games"
e2e_expect_nothing_in_cwd
