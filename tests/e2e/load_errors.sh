#!/usr/bin/env bash
# Paths that give no saved game: the Open dialog or the editor refuses each with a message and
# asks again, until a good game loads; saving it unchanged then writes the same bytes.
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/e2e_faults.sh"

e2e_begin
"$E2E_GAME" make "$e2e_games/EMPTY.GAM" size=0
"$E2E_GAME" make "$e2e_games/SHORT.GAM" size=206123
mkdir "$e2e_games/FOLDER.GAM"
"$E2E_GAME" make "$e2e_games/SAVE2.GAM" tail=5
e2e_start_program
e2e_wait_splash_then_editor

e2e_wait_window Open
dialog=$E2E_WINDOW

# A path that does not exist: the dialog itself warns, under its own title, and stays open.
e2e_type_path "$dialog" "$e2e_games/MISSING.GAM"
e2e_dismiss_message Open "$dialog"
e2e_window_shown "$dialog" || e2e_fail "the Open dialog closed after the missing path"

# A folder: the dialog opens it and goes on asking. The dialog takes keys in order, so its
# warning about the next missing path shows that it was still asking after the folder.
e2e_type_path "$dialog" "$e2e_games/FOLDER.GAM"
e2e_type_path "$dialog" "$e2e_games/MISSING.GAM"
e2e_dismiss_message Open "$dialog"
e2e_window_shown "$dialog" || e2e_fail "the Open dialog closed on a folder"

# Files too short for a saved game: the editor refuses each and shows the Open dialog again.
for short in EMPTY.GAM:0 SHORT.GAM:206123; do
    e2e_type_path "$dialog" "$e2e_games/${short%:*}"
    e2e_wait_open_dialog_gone "$dialog"
    faults_expect_message 'Cannot Open Saved Game' "$e2e_games/${short%:*}" \
        "it holds ${short#*:} bytes, and a saved game needs at least 206124."
    e2e_wait_window Open
    dialog=$E2E_WINDOW
done

e2e_remember_folder "$e2e_games"
e2e_type_path "$dialog" "$e2e_games/SAVE2.GAM"
e2e_wait_open_dialog_gone "$dialog"
e2e_wait_no_popup
e2e_expect_running "$E2E_EDITOR"

e2e_click "$E2E_EDITOR" cmdSave1
e2e_dismiss_message Goodbye
e2e_expect_program_end 0
e2e_expect_saved "$e2e_games/SAVE2.GAM" "$e2e_games/Save10.gam"
rm "$e2e_games/Save10.gam"
e2e_expect_folder_unchanged "$e2e_games"
e2e_expect_nothing_in_cwd
