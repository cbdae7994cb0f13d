#!/usr/bin/env bash
# Errors that a disk or a network share reports only when the new file is synced, closed or
# put in place (a bad sector, a full disk, a quota): Save fails with the system's reason, the
# old Save10.gam stays as it was, byte for byte and inode for inode, and no temporary is left.
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/e2e_faults.sh"

old_slot_ten_file() {
    "$E2E_GAME" make "$1/Save10.gam" size=4000 seed=3
}

# rules for the editor's calls on the case's folder, {} | the system's words the box must give
# (the new file is made without a name, and the system shows it as <folder>/#<inode>); only the
# save's own calls fail, not those of the settings or font files the libraries write
cases=(
    'fdatasync:{}/:0:EIO|Input/output error'
    'close:{}/#:0:EIO|Input/output error'
    'close:{}/#:0:EDQUOT|Disk quota exceeded'
    'rename:{}/Save10.gam:0:EROFS|Read-only file system'
)

e2e_select_cases
e2e_begin
for case in "${cases[@]}"; do
    IFS='|' read -r rules reason <<<"$case"
    folder=$e2e_games/${rules%%:*}-${rules##*:}
    faults_inject "${rules//\{\}/$folder}"
    faults_save_refused_case "$folder" old_slot_ten_file "{}/Save10.gam" ": $reason"
done
e2e_expect_nothing_in_cwd
