#!/usr/bin/env bash
# A save cut off by a kill (out of memory, kill -9; a power cut leaves the disk the same way)
# leaves the old Save10.gam whole and no temporary beside it: the new file has no name while
# it is written, and one named just before the rename is removed by the next save. A new
# file that cannot be removed after a failed save is named in the box, which then does not
# claim that no file was changed.
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/e2e_faults.sh"

# Runs the editor under strace; a sanitized editor skips its leak check, which cannot run
# under a tracer.
traced_editor() {
    faults_editor_through env "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" strace -f "$@"
}

# Ends the editor with SIGKILL at the first call of a kind on a path that holds the piece
# given (the fault library's KILL), so that the save's own call is the one killed whatever
# the libraries write first (fonts, settings).
kill_at() {
    faults_inject "$1:$2:0:KILL"
}

expect_killed_at() {
    local call=$1 folder=$2
    grep -qF "faultinject: killed at $call of $folder/" "$e2e_work/program.log" \
        || e2e_fail "the editor was not killed at its $call in $folder"
}

# Opens the game in folder, picks a credit amount and presses Save.
edit_and_save() {
    e2e_start_program
    e2e_open_game "$1/SAVE1.GAM"
    e2e_click_item "$E2E_EDITOR" List1 4             # "80,000"
    e2e_click "$E2E_EDITOR" cmdSave1
}

new_folder() {
    mkdir "$1"
    "$E2E_GAME" make "$1/SAVE1.GAM" tail=100 credits=17,34,51,68
    "$E2E_GAME" make "$1/Save10.gam" size=4000 seed=3
}

# Kills the save at its call, in a folder of its own, and checks what is left there: nothing
# at the sync of the new file, the named new file just before the rename onto Save10.gam.
killed_at() {
    local call=$1
    folder=$e2e_games/killed_at_$call
    e2e_log "case: killed at $call"
    new_folder "$folder"
    faults_remember_folder "$folder"
    if [ "$call" = fdatasync ]; then
        kill_at fdatasync "$folder/"
    else
        kill_at rename "$folder/Save10.gam"
    fi
    edit_and_save "$folder"
    e2e_expect_program_end 137
    expect_killed_at "$call" "$folder"
    left=$(find "$folder" -mindepth 1 -name '.*')
    if [ "$call" = fdatasync ]; then
        [ -z "$left" ] || e2e_fail "the kill left $left"
        faults_expect_folder_untouched "$folder"
    else
        # Killed between naming the new file and the rename: the one moment a kill leaves a file.
        [ -n "$left" ] || e2e_fail "no named new file before the rename"
        e2e_log "the kill left $left"
    fi
}

# After a kill just before the rename, the next save removes what the kill left.
killed_then_saved_again() {
    killed_at rename
    e2e_log "case: the next save removes what the kill left"
    VORLUND=$faults_program
    edit_and_save "$folder"
    e2e_dismiss_message Goodbye
    e2e_expect_program_end 0
    e2e_expect_saved "$folder/SAVE1.GAM" "$folder/Save10.gam" credits+0=128 credits+1=56 credits+2=1
    left=$(find "$folder" -mindepth 1 -name '.*')
    [ -z "$left" ] || e2e_fail "the save after the kill left $left"
}

# The new file can neither take its place nor be removed: the box names it.
left_behind() {
    e2e_log "case: the new file cannot take its place, nor be removed"
    folder=$e2e_games/left_behind
    new_folder "$folder"
    faults_remember_folder "$folder"
    traced_editor -o /dev/null -e inject=rename,renameat,renameat2:error=EROFS -e inject=unlink,unlinkat:error=EIO
    edit_and_save "$folder"
    faults_expect_message 'Save Failed' "$folder/.Save10.gam." 'Read-only file system' 'could not be removed' \
        'Input/output error'
    [[ $E2E_MESSAGE != *"No file was changed"* ]] || e2e_fail "the box claims that no file was changed"
    e2e_click "$E2E_EDITOR" cmdExit2
    e2e_expect_program_end 0
    left=$(find "$folder" -mindepth 1 -name '.Save10.gam.*')
    [ -n "$left" ] && [[ $E2E_MESSAGE == *"$left"* ]] || e2e_fail "the box names not the file left, $left"
    rm "$left"
    faults_expect_folder_untouched "$folder"
    VORLUND=$faults_program
}

cases=('killed_at fdatasync' 'killed_then_saved_again' 'left_behind')
e2e_select_cases

e2e_begin
command -v strace >/dev/null || e2e_fail "strace is not installed"
strace -f -o /dev/null -e inject=getppid:error=EPERM true 2>/dev/null || e2e_skip "strace may not trace here"
for case in "${cases[@]}"; do
    $case
done
e2e_expect_nothing_in_cwd
