#!/usr/bin/env bash
# Root saves over a player's Save10.gam: a new file takes its place (no write in place, which
# a failure could leave half done), keeps the old one's owner, group and permission bits, so
# the player can still read it, and holds the edited game.
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/e2e_faults.sh"

[ "$(id -u)" -eq 0 ] || e2e_skip "only root can save over another user's file"

# mode | owner:group of the old Save10.gam, which the new one must keep
cases=(
    '640|nobody:nogroup'
    '2660|nobody:nogroup'     # the set-group-id bit, which a change of owner clears
)

e2e_begin
for case in "${cases[@]}"; do
    IFS='|' read -r mode owner <<<"$case"
    folder=$e2e_games/$mode
    e2e_log "case: $mode $owner"
    mkdir "$folder"
    "$E2E_GAME" make "$folder/SAVE7.GAM" tail=300 seed=7 credits=9,9,9,9
    "$E2E_GAME" make "$folder/Save10.gam" tail=5000 seed=8
    chown "$owner" "$folder/Save10.gam"
    chmod "$mode" "$folder/Save10.gam"
    old_inode=$(stat -c %i "$folder/Save10.gam")
    e2e_start_program
    e2e_open_game "$folder/SAVE7.GAM"
    e2e_click_item "$E2E_EDITOR" List1 0             # "5,000"
    e2e_click "$E2E_EDITOR" cmdSave1
    e2e_dismiss_message Goodbye
    e2e_expect_program_end 0
    e2e_expect_saved "$folder/SAVE7.GAM" "$folder/Save10.gam" credits+0=136 credits+1=19 credits+2=0
    [ "$(stat -c %i "$folder/Save10.gam")" != "$old_inode" ] || e2e_fail "the old Save10.gam was written in place"
    kept=$(stat -c '%a %U:%G' "$folder/Save10.gam")
    [ "$kept" = "$mode $owner" ] || e2e_fail "the new Save10.gam is $kept, not $mode $owner"
    e2e_log "the new Save10.gam is $kept"
    rm -rf "$folder"
done
e2e_expect_nothing_in_cwd
