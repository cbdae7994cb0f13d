#!/usr/bin/env bash
# A named pipe chosen as the saved game: the Open dialog takes it like a file, and the editor
# must refuse it with a message rather than wait for a writer that never comes. The same holds
# for a path that is swapped between a game and a pipe while the editor loads it: each try
# either loads the game or refuses the pipe, and never hangs.
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/e2e_faults.sh"

# Each try that loads the game costs a start of the editor; the shards share the tries out.
cases=(1 2 3 4 5 6)

# Answers the Open dialog with a path and sets outcome to what the editor did with it. A
# refusal must give one of the reasons listed after the path.
try_path() {
    local path=$1 dialog limit=${E2E_WAIT:-$E2E_STEP_LIMIT} box reason
    shift
    local reasons=("$@")
    local deadline=$((SECONDS + limit))
    e2e_wait_window Open
    dialog=$E2E_WINDOW
    e2e_type_path "$dialog" "$path"
    e2e_wait_open_dialog_gone "$dialog"
    E2E_STEP="waiting for the editor to load $path or refuse it"
    while :; do
        if xdotool search --onlyvisible --name '^Cannot Open Saved Game$' >/dev/null 2>&1; then
            outcome=refused
            e2e_wait_window 'Cannot Open Saved Game'
            box=$E2E_WINDOW
            e2e_message_text "$box"
            [[ $E2E_MESSAGE == *"$path"* ]] || e2e_fail "the refusal does not name $path; it says: $E2E_MESSAGE"
            for reason in "${reasons[@]}"; do
                if [[ $E2E_MESSAGE == *"$reason"* ]]; then
                    e2e_log "refused: $reason"
                    e2e_keys "$box" Return
                    e2e_wait_window_gone "$box" "the refusal"
                    return 0
                fi
            done
            e2e_fail "the refusal gives none of the reasons (${reasons[*]}); it says: $E2E_MESSAGE"
        fi
        if ! e2e_window_shown "$E2E_SPLASH"; then
            outcome=loaded
            return 0
        fi
        e2e_fail_if_ended
        [ $SECONDS -lt $deadline ] || e2e_fail "the editor neither loaded nor refused it within $limit s"
        sleep 0.05
    done
}

e2e_select_cases
e2e_begin
mkfifo "$e2e_games/PIPE.GAM"
"$E2E_GAME" make "$e2e_games/SAVE1.GAM"
e2e_start_program
e2e_wait_splash_then_editor
try_path "$e2e_games/PIPE.GAM" 'It is not a regular file.'
[ "$outcome" = refused ] || e2e_fail "the editor loaded a named pipe"

# The Open dialog lists the swapped path too, and must not read it to guess its type: a read
# that meets the pipe would block the dialog for good.
mkdir "$e2e_games/swapped"
swapped=$e2e_games/swapped/SAVE2.GAM
"$E2E_GAME" make "$e2e_games/swapped/SAVE1.GAM"
# It swaps for as long as the scenario's X server runs, which the cleanup ends on any failure.
"$E2E_GAME" flip "$e2e_games/swapped/SAVE1.GAM" "$swapped" "$e2e_xvfb_pid" >"$e2e_work/flip.log" &
flipper=$!
loads=0 refusals=0
for try in "${cases[@]}"; do
    # A swap during the read renames the game, which changes its inode's change time.
    try_path "$swapped" 'It is not a regular file.' 'It changed while it was being read.'
    if [ "$outcome" = refused ]; then
        refusals=$((refusals + 1))
        continue
    fi
    loads=$((loads + 1))
    e2e_expect_running "$E2E_EDITOR"
    e2e_click "$E2E_EDITOR" cmdExit2
    e2e_expect_program_end 0
    e2e_start_program
    e2e_wait_splash_then_editor
done
kill "$flipper"
wait "$flipper" || true
e2e_log "the swapped path loaded $loads times and was refused $refusals times"

e2e_answer_open "$e2e_games/SAVE1.GAM"
e2e_expect_running "$E2E_EDITOR"
e2e_click "$E2E_EDITOR" cmdExit2
e2e_expect_program_end 0
e2e_expect_nothing_in_cwd
