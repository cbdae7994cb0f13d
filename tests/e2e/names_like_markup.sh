#!/usr/bin/env bash
# Folder and file names that look like markup, with a picture whose path leads to a named pipe
# or to a big file: resting the mouse on the file line shows its tip, and the Open dialog's
# warning for such a name that names nothing shows the name as typed. Neither reads the
# "picture" (the pipe would block the program for good, the big file fill its memory), and the
# editor keeps answering.
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/e2e_faults.sh"

E2E_CONTROLS[Label7]='120 5880 3495 255'
# Far below the big file's size, far above what showing a tip or a box takes.
readonly memory_growth_limit_kb=$((128 * 1024))

# A path written so that it fits in one name: a picture's source with every / as %2F.
url_path() {
    local path=${1//%/%25}
    path=${path//\//%2F}
    printf '%s' "${path// /%20}"
}

peak_memory_kb() {
    local peak
    peak=$(awk '$1 == "VmHWM:" { print $2 }' "/proc/$e2e_program_pid/status")
    [ -n "$peak" ] || e2e_fail "the editor's peak memory cannot be read"
    printf '%s' "$peak"
}

expect_small_memory() {
    local before=$1 now
    now=$(peak_memory_kb)
    [ $((now - before)) -le $memory_growth_limit_kb ] \
        || e2e_fail "the editor's peak memory grew from $before KiB to $now KiB"
    e2e_log "the editor's peak memory went from $before KiB to $now KiB"
}

# A tip is a pop-up window of the program's own.
wait_tip() {
    E2E_STEP="waiting for the file line's tip"
    local deadline=$((SECONDS + ${E2E_WAIT:-$E2E_STEP_LIMIT})) id
    while :; do
        for id in $(xdotool search --onlyvisible --pid "$e2e_program_pid" 2>/dev/null); do
            xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' && return 0
        done
        e2e_fail_if_ended
        [ $SECONDS -lt $deadline ] || e2e_fail "no tip shows"
        sleep 0.05
    done
}

e2e_begin
mkfifo "$e2e_work/pipe"
truncate -s 512M "$e2e_work/big"
folder="$e2e_games/<img src=file:$(url_path "$e2e_work/pipe")>"
mkdir "$folder"
"$E2E_GAME" make "$folder/SAVE1.GAM"
"$E2E_GAME" make "$e2e_games/SAVE2.GAM"

e2e_start_program
e2e_open_game "$folder/SAVE1.GAM"
before=$(peak_memory_kb)
e2e_focus "$E2E_EDITOR"
read -r left top width height <<<"${E2E_CONTROLS[Label7]}"
e2e_step "resting the mouse on the file line"
xdotool mousemove --window "$E2E_EDITOR" $(((left + width / 2) / 15)) $(((top + height / 2) / 15))
wait_tip
expect_small_memory "$before"
e2e_expect_running "$E2E_EDITOR"
e2e_click "$E2E_EDITOR" cmdExit2
e2e_expect_program_end 0

e2e_start_program
e2e_wait_splash_then_editor
e2e_wait_window Open
dialog=$E2E_WINDOW
before=$(peak_memory_kb)
missing="<img src=file:$(url_path "$e2e_work/big")>.GAM"
e2e_type_path "$dialog" "$e2e_games/$missing"
e2e_wait_window Open "$dialog"
box=$E2E_WINDOW
expect_small_memory "$before"
e2e_message_text "$box"
wanted="$missing"$'\n''File not found.'$'\n''Please verify the correct file name was given.'
[ "$E2E_MESSAGE" = "$wanted" ] || e2e_fail "the warning says: $E2E_MESSAGE"
e2e_log "the warning names $missing as typed"
e2e_keys "$box" Return
e2e_wait_window_gone "$box" "the warning"
e2e_window_shown "$dialog" || e2e_fail "the Open dialog closed after the warning"

e2e_type_path "$dialog" "$e2e_games/SAVE2.GAM"
e2e_wait_open_dialog_gone "$dialog"
e2e_wait_no_popup
e2e_wait_window_gone "$E2E_SPLASH" "the splash"
e2e_expect_running "$E2E_EDITOR"
e2e_click "$E2E_EDITOR" cmdExit2
e2e_expect_program_end 0
e2e_expect_nothing_in_cwd
