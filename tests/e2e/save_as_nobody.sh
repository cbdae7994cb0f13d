#!/usr/bin/env bash
# The editor run by a user whom the folder lets write a Save10.gam but not replace it: Save
# fails with the system's reason and every file stays as it was, the old Save10.gam included.
# Writing into the old file in place, where no new file may be made, would not be safe either.
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/e2e_faults.sh"

# Anyone may add files to a sticky folder, but only a file's owner may replace it: the new
# file is made and written, and only its rename over root's Save10.gam is refused.
sticky_folder() {
    "$E2E_GAME" make "$1/Save10.gam" size=4000 seed=3
    chmod 0666 "$1/Save10.gam"
    chmod 1777 "$1"
}

# Save10.gam is the user's own, but no new file may be made beside it.
folder_not_writable() {
    "$E2E_GAME" make "$1/Save10.gam" size=4000 seed=3
    chown nobody:nogroup "$1/Save10.gam"
    chmod 0755 "$1"
}

# the fixture | the system's words the box must give
cases=(
    'sticky_folder|Operation not permitted'
    'folder_not_writable|Permission denied'
)

e2e_begin
faults_editor_as_nobody
for case in "${cases[@]}"; do
    IFS='|' read -r fixture reason <<<"$case"
    faults_save_refused_case "$e2e_games/$fixture" "$fixture" "{}/Save10.gam" ": $reason"
done
e2e_expect_nothing_in_cwd
