# Moves of the scenarios on the safety of loading and saving: the editor run under injected
# file faults or as another user, message texts checked for the system's reason, folders
# proved untouched. Sourced after e2e.sh. E2E_FAULT_LIBRARY names the built faultinject.

faults_program=$VORLUND

# Makes e2e_start_program run the editor through a command that ends by starting it.
faults_editor_through() {
    local wrapper=$e2e_work/through
    {
        echo '#!/usr/bin/env bash'
        printf 'exec'
        printf ' %q' "$@" "$faults_program"
        echo
    } >"$wrapper"
    chmod 755 "$wrapper"
    VORLUND=$wrapper
}

# The editor alone gets the library and the rules (see tests/support/faultinject.c); a
# sanitized editor must accept a library loaded before its runtime.
faults_inject() {
    local rules=$1
    [ -r "${E2E_FAULT_LIBRARY:-}" ] || { echo "E2E_FAULT_LIBRARY must name the built faultinject" >&2; exit 2; }
    faults_editor_through env LD_PRELOAD="$E2E_FAULT_LIBRARY" VORLUND_FAULTS="$rules" \
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
}

faults_nobody=(setpriv --reuid=nobody --regid=nogroup --clear-groups)

# Runs the editor as nobody. Skips the scenario unless root runs it. The checkout may lie in
# a home folder that nobody may not enter (sudo from a 0700 home, or /root), so nobody runs
# copies of the program, the fault library and the leak suppressions from the scenario's
# folder, which is opened to nobody (the X server lets any local user in).
faults_editor_as_nobody() {
    [ "$(id -u)" -eq 0 ] || e2e_skip "only root can run the editor as nobody"
    local copies=$e2e_work/for-nobody
    mkdir -p "$copies"
    cp "$faults_program" "$copies/vorlund"
    cp "$E2E_LSAN_SUPPRESSIONS" "$copies/lsan-suppressions.txt"
    faults_program=$copies/vorlund
    E2E_LSAN_SUPPRESSIONS=$copies/lsan-suppressions.txt
    if [ -r "${E2E_FAULT_LIBRARY:-}" ]; then
        cp "$E2E_FAULT_LIBRARY" "$copies/libfaultinject.so"
        E2E_FAULT_LIBRARY=$copies/libfaultinject.so
    fi
    chmod -R a+rX "$copies"
    chmod 711 "$e2e_work"
    chown -R nobody:nogroup "$e2e_work/xdg"
    "${faults_nobody[@]}" test -x "$faults_program" || e2e_fail "nobody may not run $faults_program"
    faults_editor_through "${faults_nobody[@]}"
}

# Waits for a message box, checks that its text holds every piece given, and dismisses it.
faults_expect_message() {
    local title=$1 box piece
    shift
    e2e_wait_window "$title"
    box=$E2E_WINDOW
    e2e_message_text "$box"
    for piece in "$@"; do
        [[ $E2E_MESSAGE == *"$piece"* ]] || e2e_fail "the \"$title\" box does not say \"$piece\"; it says: $E2E_MESSAGE"
    done
    e2e_log "the \"$title\" box says: ${E2E_MESSAGE//$'\n'/ | }"
    e2e_keys "$box" Return
    e2e_wait_window_gone "$box" "the \"$title\" message box"
}

# Save fails with a box that says all the pieces given, the editor stays open, and Exit ends it.
faults_expect_save_refused() {
    e2e_click "$E2E_EDITOR" cmdSave1
    faults_expect_message 'Save Failed' "$@"
    e2e_expect_running "$E2E_EDITOR"
    e2e_click "$E2E_EDITOR" cmdExit2
    e2e_expect_program_end 0
}

# Opens folder/SAVE1.GAM, sets the credits to "80,000" and saves, ending with Goodbye.
faults_save_with_goodbye() {
    local folder=$1
    e2e_start_program
    e2e_open_game "$folder/SAVE1.GAM"
    e2e_click_item "$E2E_EDITOR" List1 4             # "80,000"
    e2e_click "$E2E_EDITOR" cmdSave1
    e2e_dismiss_message Goodbye
    e2e_expect_program_end 0
}

# One case of a save that must fail, in a folder of its own: SAVE1.GAM and whatever the
# fixture function adds, the game opened and edited, Save refused with every piece given
# ({} in a piece stands for the folder), and the folder then exactly as before, which the
# case finally removes.
faults_save_refused_case() {
    local folder=$1 fixture=$2
    shift 2
    local pieces=("$@")
    e2e_log "case: ${folder##*/}"
    mkdir "$folder"
    "$E2E_GAME" make "$folder/SAVE1.GAM" tail=100 credits=17,34,51,68
    "$fixture" "$folder"
    faults_remember_folder "$folder"
    e2e_start_program
    e2e_open_game "$folder/SAVE1.GAM"
    e2e_click_item "$E2E_EDITOR" List1 4
    faults_expect_save_refused "${pieces[@]//\{\}/$folder}"
    faults_expect_folder_untouched "$folder"
    rm -rf "$folder"
}

# Every entry with its inode, type, mode, owner, size, time and link target: a file replaced
# by an equal copy shows here, where a comparison of contents would miss it.
faults_listing() {
    find "$1" -mindepth 1 -printf '%P inode %i %M %u:%g %s bytes %T@ %l\n' | LC_ALL=C sort
}

faults_remember_folder() {
    faults_listing "$1" >"$e2e_work/listing.before"
    e2e_remember_folder "$1"
}

faults_expect_folder_untouched() {
    e2e_expect_folder_unchanged "$1"
    faults_listing "$1" >"$e2e_work/listing.after"
    diff "$e2e_work/listing.before" "$e2e_work/listing.after" >"$e2e_work/listing.diff" \
        || e2e_fail "entries in $1 were replaced or changed: $(cat "$e2e_work/listing.diff")"
}
