#!/usr/bin/env bash
# A folder its owner may enter and write but not list (mode d-wx), holding the game and an
# earlier SAVE10.GAM: Save finds SAVE10.GAM by name and replaces it, and no second slot-10
# file appears beside it. Run as nobody, since root may list any folder.
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/e2e_faults.sh"

e2e_begin
faults_editor_as_nobody
folder=$e2e_games/unlisted
mkdir "$folder"
"$E2E_GAME" make "$folder/SAVE1.GAM" tail=100 credits=17,34,51,68
"$E2E_GAME" make "$folder/SAVE10.GAM" size=4000 seed=3
cp "$folder/SAVE1.GAM" "$e2e_work/SAVE1.GAM.before"
chmod 711 "$e2e_games"
chown -R nobody:nogroup "$folder"
chmod 0300 "$folder"

e2e_start_program
e2e_open_game "$folder/SAVE1.GAM"
e2e_click_item "$E2E_EDITOR" List1 4             # "80,000"
e2e_click "$E2E_EDITOR" cmdSave1
faults_expect_message Goodbye 'Game Saved in slot 10'
e2e_expect_program_end 0

chmod 0700 "$folder"
names=$(cd "$folder" && ls -A | LC_ALL=C sort | tr '\n' ' ')
[ "$names" = "SAVE1.GAM SAVE10.GAM " ] || e2e_fail "the folder holds: $names"
e2e_expect_saved "$folder/SAVE1.GAM" "$folder/SAVE10.GAM" credits+0=128 credits+1=56 credits+2=1
cmp "$e2e_work/SAVE1.GAM.before" "$folder/SAVE1.GAM" || e2e_fail "the loaded file changed"
e2e_expect_nothing_in_cwd
