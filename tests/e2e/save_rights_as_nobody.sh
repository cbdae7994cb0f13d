#!/usr/bin/env bash
# A player (nobody) saves where other users share the folder or the file: a Save10.gam link
# that another user planted in a sticky folder anyone may write is not followed, a file whose
# group the player may not keep is not replaced, an access list stays with the file, and a
# folder the player may write but not list still takes the save.
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/e2e_faults.sh"

stranger=(setpriv --reuid=12345 --regid=12345 --clear-groups)

# The player's own file, and another user's link to it in a folder anyone may write.
planted_link() {
    echo "the player's notes" >"$1/notes.txt"
    chown nobody:nogroup "$1/notes.txt"
    chmod 1777 "$1"
    "${stranger[@]}" ln -s "$1/notes.txt" "$1/Save10.gam"
}

# The same link to a file that does not exist yet, which saving would create.
planted_link_to_nothing() {
    chmod 1777 "$1"
    "${stranger[@]}" ln -s "$1/authorized_keys" "$1/Save10.gam"
}

# The player's Save10.gam in a group the player is not in, which a new file cannot keep.
foreign_group() {
    "$E2E_GAME" make "$1/Save10.gam" size=4000 seed=3
    chown nobody:daemon "$1/Save10.gam"
    chmod 0660 "$1/Save10.gam"
    chmod 0777 "$1"
}

# Saves the game in folder as a player would, ending with Goodbye.
save_ends_with_goodbye() {
    local folder=$1
    faults_save_with_goodbye "$folder"
    e2e_expect_saved "$folder/SAVE1.GAM" "$folder/Save10.gam" credits+0=128 credits+1=56 credits+2=1
}

kept_access_list() {
    e2e_log "case: an access list on the old Save10.gam"
    local folder=$e2e_games/access_list
    mkdir "$folder"
    chmod 0777 "$folder"
    "$E2E_GAME" make "$folder/SAVE1.GAM" tail=100 credits=17,34,51,68
    "$E2E_GAME" make "$folder/Save10.gam" size=4000 seed=3
    chown nobody:nogroup "$folder/Save10.gam"
    chmod 0640 "$folder/Save10.gam"
    setfacl -m u:12345:rw- "$folder/Save10.gam" || e2e_skip "the file system keeps no access lists"
    local acl_before acl_after mode_before
    acl_before=$(getfacl -cn "$folder/Save10.gam")
    mode_before=$(stat -c '%a %U:%G' "$folder/Save10.gam")
    save_ends_with_goodbye "$folder"
    acl_after=$(getfacl -cn "$folder/Save10.gam")
    [ "$acl_after" = "$acl_before" ] || e2e_fail "the access list was $acl_before, it is now $acl_after"
    [ "$(stat -c '%a %U:%G' "$folder/Save10.gam")" = "$mode_before" ] \
        || e2e_fail "the new Save10.gam is $(stat -c '%a %U:%G' "$folder/Save10.gam"), not $mode_before"
    e2e_log "the new Save10.gam keeps ${acl_after//$'\n'/ } and $mode_before"
}

saved_in_write_only_folder() {
    e2e_log "case: a folder the player may write but not list"
    local folder=$e2e_games/write_only
    mkdir "$folder"
    "$E2E_GAME" make "$folder/SAVE1.GAM" tail=100 credits=17,34,51,68
    chmod 0333 "$folder"
    save_ends_with_goodbye "$folder"
}

# refused | the fixture | what the box must say, piece by piece ({} stands for the folder);
# or the name of a case that saves
cases=(
    'refused|planted_link|{}/Save10.gam|12345|anyone may write|No file was changed'
    'refused|planted_link_to_nothing|{}/Save10.gam|12345|anyone may write'
    'refused|foreign_group|daemon|Operation not permitted|No file was changed'
    'kept_access_list'
    'saved_in_write_only_folder'
)
e2e_select_cases

e2e_begin
command -v setfacl >/dev/null || e2e_fail "setfacl is not installed (the acl package)"
faults_editor_as_nobody
for case in "${cases[@]}"; do
    IFS='|' read -r -a fields <<<"$case"
    if [ "${fields[0]}" = refused ]; then
        faults_save_refused_case "$e2e_games/${fields[1]}" "${fields[@]:1}"
    else
        "${fields[0]}"
    fi
done
e2e_expect_nothing_in_cwd
