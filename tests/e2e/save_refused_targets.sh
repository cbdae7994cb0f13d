#!/usr/bin/env bash
# Slot-10 files that must not be replaced: Save fails with a box that says why, the editor
# stays open, and every file in the folder stays as it was.
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/e2e_faults.sh"

# A link at Save10.gam to the opened game: replacing it would overwrite the game itself.
link_to_the_game() {
    ln -s SAVE1.GAM "$1/Save10.gam"
}

# No one may write it; root, who could, is refused as well.
read_only() {
    "$E2E_GAME" make "$1/Save10.gam" size=4000 seed=3
    chmod 0444 "$1/Save10.gam"
}

# The game may read either, so replacing one would leave the other stale.
two_case_variants() {
    "$E2E_GAME" make "$1/save10.gam" size=4000 seed=3
    "$E2E_GAME" make "$1/SAVE10.GAM" size=5000 seed=4
}

# the fixture | what the box must say, piece by piece ({} stands for the folder)
cases=(
    'link_to_the_game|It is a link to the game you opened, {}/SAVE1.GAM'
    'read_only|{}/Save10.gam|read-only'
    'two_case_variants|save10.gam|SAVE10.GAM|Remove all but one'
)
e2e_select_cases

e2e_begin
for case in "${cases[@]}"; do
    IFS='|' read -r -a fields <<<"$case"
    faults_save_refused_case "$e2e_games/${fields[0]}" "${fields[@]}"
done
e2e_expect_nothing_in_cwd
