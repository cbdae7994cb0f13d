# Shared moves of the end-to-end scenarios: a private X server, the real program started in
# it, and what a person does and sees there. A scenario sources this file, calls e2e_begin,
# then drives the editor with the e2e_* steps below.
#
# The environment names the programs under test: VORLUND (the editor), E2E_GAME (the fixture
# maker and checker). Set E2E_KEEP=1 to keep the scenario's folder for a look afterwards.
#
# Every step waits for what it expects to see, never for a fixed time. Its deadline (E2E_WAIT
# seconds, 60 unless set) only turns a hang into a clear report; it is generous because a
# sanitizer build on a busy machine can be many times slower than a plain one. The scenario's
# overall limit (120 s unless e2e_begin is given one) is the backstop below CTest's own.

set -euo pipefail

readonly E2E_TITLE='Vorlund! for Master of Orion II'
readonly E2E_HELP_TITLE='Vorlund! Help for Master of Orion II'
readonly E2E_SKIP=77
readonly E2E_STEP_LIMIT=60

# The editor's controls: left, top, width, height in twips inside the client area (15 per pixel).
declare -A E2E_CONTROLS=(
    [CurrDollar]='120 360 1095 255' [List1]='1320 360 1215 1035' [cmdHelp1]='5640 960 735 375'
    [Labelmsg]='120 1560 6255 255' [Ship1]='120 2160 1935 255' [Labeltype]='120 2520 1935 255'
    [Labelcomputer]='120 2760 2295 255' [Labeldrive]='120 3000 2295 255'
    [Labelarmor]='120 3240 2295 255' [Labelshield]='120 3480 2295 255'
    [cmdDevice]='2520 2760 1215 375' [cmdNext1]='2520 3360 1215 375' [Text1]='2880 3840 855 285'
    [List3]='3840 2160 2655 1230' [List2]='3840 3720 2655 2010'
    [cmdSave1]='3960 6000 1095 375' [cmdExit2]='5400 6000 975 375'
)
for e2e_slot in 1 2 3 4 5 6 7 8; do
    E2E_CONTROLS[LabelWpn$e2e_slot]="120 $((3840 + 240 * (e2e_slot - 1))) 2295 255"
    E2E_CONTROLS[lblWpn${e2e_slot}Qty]="2400 $((3840 + 240 * (e2e_slot - 1))) 375 255"
done
unset e2e_slot

# List rows in the editor's font: the first row's middle lies 7 pixels below the list's top.
readonly E2E_LIST_FIRST_ROW=7
readonly E2E_LIST_ROW=13

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_LSAN_SUPPRESSIONS=$E2E_DIR/lsan-suppressions.txt
E2E_NAME=${0##*/}
E2E_NAME=${E2E_NAME%.sh}
E2E_STEP='starting'
E2E_STARTED=$(date +%s%N)
E2E_MOUNTS=()
e2e_work=''
e2e_xvfb_pid=''
e2e_window_manager_pid=''
e2e_program_pid=''
e2e_watchdog_pid=''
E2E_EXIT_CODE=''

e2e_elapsed() {
    local now
    now=$(date +%s%N)
    printf '%d.%03d' $(((now - E2E_STARTED) / 1000000000)) $(((now - E2E_STARTED) / 1000000 % 1000))
}

e2e_log() {
    printf '[%s %6ss] %s\n' "$E2E_NAME" "$(e2e_elapsed)" "$*" >&2
}

# What is on the screen, for a failure report.
e2e_show_windows() {
    [ -n "${DISPLAY:-}" ] || return 0
    local id
    echo "  windows shown now:"
    for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
        local info
        info=$(xwininfo -id "$id" 2>/dev/null)
        case $info in
        *'(the root window)'*) ;;
        *'Override Redirect State: yes'*) echo "    $id (pop-up)" ;;
        *) echo "    $id \"$(xdotool getwindowname "$id" 2>/dev/null)\"" ;;
        esac
    done
}

e2e_fail() {
    trap - USR1
    echo "FAIL [$E2E_NAME] after $(e2e_elapsed) s, while $E2E_STEP: $*" >&2
    e2e_show_windows >&2
    if [ -n "$e2e_work" ] && [ -s "$e2e_work/program.log" ]; then
        echo "  program output:" >&2
        tail -n 20 "$e2e_work/program.log" | sed 's/^/    /' >&2
    fi
    e2e_report_xvfb >&2
    exit 1
}

# Whether the X server still runs, and what it said beyond probing for a free display (with
# -displayfd it tries the displays in turn and complains about each one that is taken).
e2e_report_xvfb() {
    [ -n "$e2e_xvfb_pid" ] || return 0
    if kill -0 "$e2e_xvfb_pid" 2>/dev/null; then
        echo "  Xvfb still serves display ${DISPLAY:-?}"
    else
        echo "  Xvfb has ended"
    fi
    local said
    said=$(grep -vE '^_XSERVTrans(SocketUNIXCreateListener: .*SocketCreateListener\(\) failed|MakeAllCOTSServerListeners: server already running)$' \
        "$e2e_work/xvfb.log" 2>/dev/null | tail -n 20) || true
    if [ -n "$said" ]; then
        echo "  Xvfb output:"
        sed 's/^/    /' <<<"$said"
    fi
}

e2e_skip() {
    echo "SKIP [$E2E_NAME]: $*"
    exit "$E2E_SKIP"
}

e2e_step() {
    E2E_STEP=$*
    e2e_log "$*"
}

# True once the process has ended, false when it still runs after this many seconds.
e2e_reaped_within() {
    local seconds=$1 pid=$2 deadline
    deadline=$((SECONDS + seconds))
    while kill -0 "$pid" 2>/dev/null; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.05
    done
}

e2e_cleanup() {
    local status=$?
    set +e
    trap - EXIT USR1
    [ -n "$e2e_watchdog_pid" ] && kill "$e2e_watchdog_pid" 2>/dev/null
    if [ -n "$e2e_program_pid" ] && kill -0 "$e2e_program_pid" 2>/dev/null; then
        kill "$e2e_program_pid" 2>/dev/null
        e2e_reaped_within 5 "$e2e_program_pid" || kill -KILL "$e2e_program_pid" 2>/dev/null
    fi
    [ -n "$e2e_window_manager_pid" ] && kill "$e2e_window_manager_pid" 2>/dev/null
    [ -n "$e2e_xvfb_pid" ] && kill "$e2e_xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    if [ $status -eq 0 ] && [ -n "$e2e_work" ] && ! e2e_fonts_as_meant >&2; then
        status=1
    fi
    local mount
    for mount in "${E2E_MOUNTS[@]}"; do
        umount "$mount" 2>/dev/null
    done
    if [ "${E2E_KEEP:-}" = 1 ]; then
        echo "kept $e2e_work" >&2
    elif [ -n "$e2e_work" ]; then
        rm -rf "$e2e_work"
    fi
    [ $status -eq 0 ] && e2e_log "passed"
    exit $status
}

# The programs read a cache of every font folder: the run's (tools/run-tests.sh), or one of
# the scenario's own where it runs by itself, so that no program start scans fonts and writes a
# cache. E2E_FONTS_UNCACHED=1 undoes that on purpose, as a stale system cache does: the programs
# find a folder of fonts that no cache holds, and the first to start (openbox, where there is
# one) scans it, for a second or more, and writes a cache, with renames of its own.
e2e_fonts() {
    source "$E2E_DIR/../../tools/font-cache.sh"
    if [ -z "${FONTCONFIG_FILE:-}" ]; then
        font_cache_make "$e2e_work/fonts" || e2e_fail "the fonts could not be cached"
    fi
    [ "${E2E_FONTS_UNCACHED:-}" = 1 ] || return 0
    local uncached=$e2e_work/fonts-uncached
    mkdir -p "$uncached"
    # The X server's bitmap fonts, the folder found stale on a fresh system, or else every font.
    if [ -d /usr/share/fonts/X11/misc ]; then
        cp /usr/share/fonts/X11/misc/* "$uncached/"
    else
        fc-list --format '%{file}\n' | sort -u | xargs -r -d '\n' cp -t "$uncached"
    fi
    chmod -R a+rX "$uncached"
    # The scenario's own cache folder comes first, so that root's programs write there too and
    # not into the system's.
    printf '<?xml version="1.0"?>\n<fontconfig>\n  <cachedir>%s</cachedir>\n  <include ignore_missing="no">%s</include>\n  <dir>%s</dir>\n</fontconfig>\n' \
        "$(font_cache_xml_text "$e2e_work/xdg/cache/fontconfig")" "$(font_cache_xml_text "$FONTCONFIG_FILE")" \
        "$(font_cache_xml_text "$uncached")" >"$e2e_work/fonts-uncached.conf"
    export FONTCONFIG_FILE=$e2e_work/fonts-uncached.conf
    e2e_log "$(find "$uncached" -type f | wc -l) fonts are left uncached"
}

# Says what went wrong, if the programs scanned fonts where they should not have, or did not
# where they should.
e2e_fonts_as_meant() {
    local written
    written=$(find "$e2e_work/xdg/cache" -name '*.cache-*' -print -quit 2>/dev/null)
    if [ "${E2E_FONTS_UNCACHED:-}" = 1 ]; then
        [ -n "$written" ] && return 0
        echo "FAIL [$E2E_NAME]: no program scanned the uncached fonts, so the scenario reproduced nothing"
    else
        [ -z "$written" ] && return 0
        echo "FAIL [$E2E_NAME]: a program scanned fonts and wrote a cache of its own, $written:" \
            "FONTCONFIG_FILE ($FONTCONFIG_FILE) does not cache every font folder"
    fi
    return 1
}

# Runs the rest of the scenario in a private mount namespace, where it may mount file systems
# that no one else sees; skips the scenario where this machine does not allow that.
e2e_use_private_mounts() {
    [ -n "${E2E_PRIVATE_MOUNTS:-}" ] && return 0
    local why
    why=$(unshare --mount --propagation private true 2>&1) \
        || e2e_skip "no private mount namespace can be made here (unshare: ${why:-refused})"
    E2E_PRIVATE_MOUNTS=1 exec unshare --mount --propagation private bash "$0" "$@"
}

# Mounts inside the private namespace; skips the scenario where mounting is refused.
e2e_mount() {
    local target=${*: -1} why
    why=$(mount "$@" 2>&1) || e2e_skip "cannot mount here (mount $*: $why)"
    E2E_MOUNTS=("$target" "${E2E_MOUNTS[@]}")
}

# Keeps only this shard's share of the scenario's cases array: with E2E_SHARD=k/n, the
# cases k, k+n, k+2n... (counted from 1). A scenario calls it once its cases are listed.
e2e_select_cases() {
    local shard=${E2E_SHARD:-1/1} part parts i chosen=()
    part=${shard%/*}
    parts=${shard#*/}
    [[ $part =~ ^[1-9][0-9]*$ && $parts =~ ^[1-9][0-9]*$ && $part -le $parts ]] \
        || { echo "E2E_SHARD must read k/n with 1 <= k <= n, not '$shard'" >&2; exit 2; }
    for i in "${!cases[@]}"; do
        [ $((i % parts + 1)) -eq "$part" ] && chosen+=("${cases[$i]}")
    done
    [ ${#chosen[@]} -gt 0 ] || { echo "shard $shard of $E2E_NAME holds no case" >&2; exit 2; }
    cases=("${chosen[@]}")
    [ "$parts" -eq 1 ] || e2e_log "shard $shard: ${#cases[@]} case(s)"
}

# Starts the scenario: its folder, an overall time limit and a private X server of
# E2E_SCREEN pixels (1024x768 unless set).
#   games   where the scenario puts its saved games ($e2e_games)
#   cwd     the program's working directory, which must stay empty
e2e_begin() {
    local limit=${1:-120}
    [ -x "${VORLUND:-}" ] || { echo "VORLUND must name the built editor" >&2; exit 2; }
    [ -x "${E2E_GAME:-}" ] || { echo "E2E_GAME must name the built e2e_game" >&2; exit 2; }
    local tool
    for tool in Xvfb xdotool xwininfo xprop; do
        command -v "$tool" >/dev/null || e2e_fail "$tool is not installed"
    done

    e2e_work=$(mktemp -d "${TMPDIR:-/tmp}/vorlund-e2e.XXXXXX")
    e2e_games=$e2e_work/games
    mkdir -p "$e2e_games" "$e2e_work/cwd" "$e2e_work/xdg/runtime" "$e2e_work/xdg/config" \
        "$e2e_work/xdg/cache" "$e2e_work/xdg/data"
    chmod 700 "$e2e_work/xdg/runtime"
    trap e2e_cleanup EXIT
    e2e_fonts
    trap 'e2e_fail "the overall limit of '"$limit"' s was reached"' USR1
    # The watchdog takes its sleep along when cleanup ends it.
    (
        trap 'kill "$nap" 2>/dev/null; exit 0' TERM
        sleep "$limit" &
        nap=$!
        wait "$nap" && kill -USR1 $$
    ) >/dev/null 2>&1 &
    e2e_watchdog_pid=$!

    e2e_step "starting Xvfb"
    # Without -noreset the server starts over whenever its last client leaves, and a program
    # that connects right then is turned away.
    Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1024x768}x24" -nolisten tcp -noreset 3>"$e2e_work/display" \
        >"$e2e_work/xvfb.log" 2>&1 &
    e2e_xvfb_pid=$!
    local deadline=$((SECONDS + E2E_STEP_LIMIT))
    until [ -s "$e2e_work/display" ]; do
        kill -0 "$e2e_xvfb_pid" 2>/dev/null || e2e_fail "Xvfb ended: $(cat "$e2e_work/xvfb.log")"
        [ $SECONDS -lt $deadline ] || e2e_fail "Xvfb named no display within $E2E_STEP_LIMIT s"
        sleep 0.05
    done
    DISPLAY=:$(head -n 1 "$e2e_work/display")
    export DISPLAY
}

# Starts openbox on the scenario's X server, as a desktop would run it, with its stock
# settings, and waits until it manages the screen.
e2e_start_window_manager() {
    command -v openbox >/dev/null || e2e_fail "openbox is not installed"
    e2e_step "starting openbox"
    XDG_CONFIG_HOME=$e2e_work/xdg/config XDG_CACHE_HOME=$e2e_work/xdg/cache XDG_DATA_HOME=$e2e_work/xdg/data \
        openbox --sm-disable >"$e2e_work/openbox.log" 2>&1 &
    e2e_window_manager_pid=$!
    local deadline=$((SECONDS + E2E_STEP_LIMIT))
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        kill -0 "$e2e_window_manager_pid" 2>/dev/null || e2e_fail "openbox ended: $(cat "$e2e_work/openbox.log")"
        [ $SECONDS -lt $deadline ] || e2e_fail "openbox did not take the screen within $E2E_STEP_LIMIT s"
        sleep 0.05
    done
}

# Starts the editor as a person would, with nothing of this machine's desktop settings:
# Qt's own Open dialog, and a fresh memory of folders. E2E_FILE_SIZE_LIMIT_KB, when set,
# limits the size of any file the program writes. E2E_WAYLAND_DESKTOP=1 starts it as from a
# Wayland desktop that offers X11 through XWayland, without naming a Qt platform.
e2e_start_program() {
    e2e_step "starting the editor"
    (
        cd "$e2e_work/cwd"
        export XDG_RUNTIME_DIR=$e2e_work/xdg/runtime XDG_CONFIG_HOME=$e2e_work/xdg/config \
            XDG_CACHE_HOME=$e2e_work/xdg/cache XDG_DATA_HOME=$e2e_work/xdg/data QT_QPA_PLATFORM=xcb
        unset QT_QPA_PLATFORMTHEME XDG_CURRENT_DESKTOP
        if [ "${E2E_WAYLAND_DESKTOP:-}" = 1 ]; then
            export XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-vorlund-e2e
            unset QT_QPA_PLATFORM
        fi
        export LSAN_OPTIONS=suppressions=$E2E_LSAN_SUPPRESSIONS${LSAN_OPTIONS:+:$LSAN_OPTIONS}
        [ -n "${E2E_FILE_SIZE_LIMIT_KB:-}" ] && ulimit -f "$E2E_FILE_SIZE_LIMIT_KB"
        exec "$VORLUND"
    ) >"$e2e_work/program.log" 2>&1 &
    e2e_program_pid=$!
}

e2e_program_running() {
    kill -0 "$e2e_program_pid" 2>/dev/null
}

e2e_regex() {
    printf '^%s$' "$(printf '%s' "$1" | sed 's/[][\.*^$+?(){}|]/\\&/g')"
}

# Waits until a window with exactly this title is shown, other than the ones listed, and
# sets E2E_WINDOW to its id.
e2e_wait_window() {
    local title=$1 limit=${E2E_WAIT:-$E2E_STEP_LIMIT}
    shift
    E2E_STEP="waiting for a window titled \"$title\""
    local deadline=$((SECONDS + limit)) id known
    while :; do
        for id in $(xdotool search --onlyvisible --name "$(e2e_regex "$title")" 2>/dev/null); do
            for known in "$@"; do
                [ "$id" = "$known" ] && continue 2
            done
            E2E_WINDOW=$id
            e2e_log "window \"$title\" is shown ($id)"
            return 0
        done
        e2e_fail_if_ended
        [ $SECONDS -lt $deadline ] || e2e_fail "no such window within $limit s"
        sleep 0.05
    done
}

e2e_window_shown() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

# Sets E2E_OUTER to the window's outer rectangle on the screen, frame and title bar included:
# left, top, width, height. Without a window manager there is no frame.
e2e_outer_rect() {
    local id=$1 info extents left=0 right=0 top=0 bottom=0
    info=$(xwininfo -id "$id" 2>/dev/null) || e2e_fail "window $id is gone"
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null) || e2e_fail "window $id is gone"
    if [[ $extents == *=* ]]; then
        IFS=', ' read -r left right top bottom <<<"${extents#*= }"
    fi
    E2E_OUTER=(
        $(($(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info") - left))
        $(($(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info") - top))
        $(($(sed -n 's/^ *Width: *//p' <<<"$info") + left + right))
        $(($(sed -n 's/^ *Height: *//p' <<<"$info") + top + bottom))
    )
}

e2e_screen_size() {
    local info
    info=$(xwininfo -root)
    E2E_SCREEN_SIZE=("$(sed -n 's/^ *Width: *//p' <<<"$info")" "$(sed -n 's/^ *Height: *//p' <<<"$info")")
}

# The window's outer rectangle lies at (screen width - its width) / 2, (screen height - its height) / 2.
e2e_expect_centred() {
    local id=$1 what=$2
    E2E_STEP="checking that $what is centred"
    e2e_outer_rect "$id"
    e2e_screen_size
    local left=${E2E_OUTER[0]} top=${E2E_OUTER[1]} width=${E2E_OUTER[2]} height=${E2E_OUTER[3]}
    local centred_left=$(((E2E_SCREEN_SIZE[0] - width) / 2)) centred_top=$(((E2E_SCREEN_SIZE[1] - height) / 2))
    [ "$left $top" = "$centred_left $centred_top" ] \
        || e2e_fail "its outer ${width}x$height lies at $left,$top, not at $centred_left,$centred_top"
    e2e_log "$what is centred: outer ${width}x$height at $left,$top"
}

# Two windows, frames included, lie whole on the screen and do not overlap.
e2e_expect_side_by_side() {
    local first=$1 first_what=$2 second=$3 second_what=$4
    E2E_STEP="checking that $first_what and $second_what lie side by side"
    e2e_screen_size
    e2e_outer_rect "$first"
    local a=("${E2E_OUTER[@]}")
    e2e_outer_rect "$second"
    local b=("${E2E_OUTER[@]}") rect left top width height
    for rect in "${a[*]}" "${b[*]}"; do
        read -r left top width height <<<"$rect"
        [ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ $((left + width)) -le "${E2E_SCREEN_SIZE[0]}" ] \
            && [ $((top + height)) -le "${E2E_SCREEN_SIZE[1]}" ] \
            || e2e_fail "outer ${width}x$height at $left,$top leaves the ${E2E_SCREEN_SIZE[0]}x${E2E_SCREEN_SIZE[1]} screen"
    done
    [ $((a[0] + a[2])) -le "${b[0]}" ] || [ $((b[0] + b[2])) -le "${a[0]}" ] \
        || [ $((a[1] + a[3])) -le "${b[1]}" ] || [ $((b[1] + b[3])) -le "${a[1]}" ] \
        || e2e_fail "$second_what (outer ${b[2]}x${b[3]} at ${b[0]},${b[1]}) covers part of $first_what (outer ${a[2]}x${a[3]} at ${a[0]},${a[1]})"
    e2e_log "$second_what (at ${b[0]},${b[1]}) lies beside $first_what (at ${a[0]},${a[1]})"
}

e2e_wait_window_gone() {
    local id=$1 what=$2 limit=${E2E_WAIT:-$E2E_STEP_LIMIT}
    E2E_STEP="waiting for $what ($id) to close"
    local deadline=$((SECONDS + limit))
    while e2e_window_shown "$id"; do
        [ $SECONDS -lt $deadline ] || e2e_fail "it is still shown after $limit s"
        sleep 0.05
    done
}

# Whether the editor shows a pop-up (a completion list, a menu); E2E_POPUP names it.
e2e_popup_shown() {
    local id
    E2E_POPUP=''
    for id in $(xdotool search --onlyvisible --pid "$e2e_program_pid" 2>/dev/null); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' && E2E_POPUP=$id
    done
    [ -n "$E2E_POPUP" ]
}

# The Open dialog's completion list outlives the dialog by a few milliseconds and would
# swallow the next click; wait until the program shows no pop-up (a window manager's own
# pop-ups are not the program's).
e2e_wait_no_popup() {
    E2E_STEP="waiting for every pop-up to close"
    local deadline=$((SECONDS + ${E2E_WAIT:-$E2E_STEP_LIMIT}))
    while e2e_popup_shown; do
        [ $SECONDS -lt $deadline ] || e2e_fail "pop-up $E2E_POPUP is still shown"
        sleep 0.05
    done
}

# Waits for the Open dialog to close after Return. Qt's completion list can open over the
# file-name box while the path is typed or read back; Return then only closes the list and
# the dialog stays, so a person presses Return again. So does this step, while the dialog is
# still shown under a pop-up some seconds later.
e2e_wait_open_dialog_gone() {
    local dialog=$1 limit=${E2E_WAIT:-$E2E_STEP_LIMIT} presses=1
    E2E_STEP="waiting for the Open dialog ($dialog) to close"
    local deadline=$((SECONDS + limit)) again=$((SECONDS + 3))
    while e2e_window_shown "$dialog"; do
        [ $SECONDS -lt $deadline ] || e2e_fail "it is still shown after $limit s"
        if [ $SECONDS -ge $again ] && [ $presses -lt 3 ] && e2e_popup_shown && e2e_window_shown "$dialog"; then
            e2e_log "pop-up $E2E_POPUP stands over the Open dialog: pressing Return again"
            xdotool key Return
            presses=$((presses + 1))
            again=$((SECONDS + 3))
        fi
        sleep 0.05
    done
}

e2e_focus() {
    timeout "${E2E_WAIT:-$E2E_STEP_LIMIT}" xdotool windowfocus --sync "$1" \
        || e2e_fail "window $1 did not take the keyboard focus"
}

# Types text into the window (which gets the keyboard focus first), then presses Enter.
e2e_type_line() {
    local id=$1 text=$2
    e2e_step "typing \"$text\" into window $id"
    e2e_focus "$id"
    xdotool type --delay 4 -- "$text"
    xdotool key Return
}

e2e_keys() {
    local id=$1
    shift
    e2e_step "pressing $* in window $id"
    e2e_focus "$id"
    xdotool key "$@"
}

# Presses a button by its access key. Qt shows the button pressed for 100 ms before it clicks,
# and a click sent meanwhile would overtake it: so the caller's next move must be to wait for
# what the button opens (a window), never to click or type.
e2e_access_key() {
    local id=$1 letter=$2
    e2e_keys "$id" "alt+$letter"
}

e2e_click_pixel() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Clicks the middle of one of the editor's controls.
e2e_click() {
    local editor=$1 control=$2
    [ -n "${E2E_CONTROLS[$control]:-}" ] || e2e_fail "no place known for control $control"
    local left top width height
    read -r left top width height <<<"${E2E_CONTROLS[$control]}"
    e2e_step "clicking $control"
    e2e_click_pixel "$editor" $(((left + width / 2) / 15)) $(((top + height / 2) / 15))
}

# Clicks the item at a 0-based position of a list, which must be visible without scrolling.
e2e_click_item() {
    local editor=$1 list=$2 position=$3
    local left top width height
    read -r left top width height <<<"${E2E_CONTROLS[$list]}"
    local y=$((top / 15 + E2E_LIST_FIRST_ROW + E2E_LIST_ROW * position))
    [ $((y + E2E_LIST_ROW / 2)) -lt $(((top + height) / 15)) ] || e2e_fail "item $position of $list is not visible"
    e2e_step "clicking item $position of $list"
    e2e_click_pixel "$editor" $(((left + width / 2) / 15)) "$y"
}

# The splash is the first window with the program's title; the editor the second (E2E_SPLASH,
# E2E_EDITOR). Both show while the Open dialog waits for an answer.
e2e_wait_splash_then_editor() {
    e2e_wait_window "$E2E_TITLE"
    E2E_SPLASH=$E2E_WINDOW
    e2e_wait_window "$E2E_TITLE" "$E2E_SPLASH"
    E2E_EDITOR=$E2E_WINDOW
}

# Replaces whatever the Open dialog's file-name box holds with a path, then presses Enter.
# On a busy machine a typed key can go astray, and a path cut short may name a folder that
# the dialog would open and wait in: the box is read back (copied) before the Enter.
e2e_type_path() {
    local dialog=$1 path=$2 attempt
    for attempt in 1 2 3; do
        e2e_keys "$dialog" ctrl+a
        e2e_step "typing \"$path\" into window $dialog"
        xdotool type --delay 4 -- "$path"
        e2e_copy_text "$dialog"
        [ "$E2E_COPIED" = "$path" ] && break
        e2e_log "the file-name box holds \"$E2E_COPIED\" instead: typing the path again"
    done
    [ "$E2E_COPIED" = "$path" ] || e2e_fail "the file-name box holds \"$E2E_COPIED\", not the path typed"
    xdotool key Return
}

# Answers the Open dialog with a path and waits until the dialog and its pop-ups are gone.
e2e_answer_open() {
    local path=$1 dialog
    e2e_wait_window Open
    dialog=$E2E_WINDOW
    e2e_type_path "$dialog" "$path"
    e2e_wait_open_dialog_gone "$dialog"
    e2e_wait_no_popup
}

# Opens a game the way every run starts; once it has loaded, the splash goes away.
e2e_open_game() {
    e2e_wait_splash_then_editor
    e2e_answer_open "$1"
    e2e_wait_window_gone "$E2E_SPLASH" "the splash"
}

# Finds a design through the name box and its "Find Ship" input box.
e2e_find_design() {
    local editor=$1 name=$2 box
    e2e_click "$editor" Ship1
    e2e_wait_window 'Find Ship'
    box=$E2E_WINDOW
    e2e_type_line "$box" "$name"
    e2e_wait_window_gone "$box" "the Find Ship box"
}

# Enters a weapon count through a count label and its input box.
e2e_enter_count() {
    local editor=$1 slot=$2 count=$3 box
    e2e_click "$editor" "lblWpn${slot}Qty"
    e2e_wait_window 'Enter Weapon Quantity'
    box=$E2E_WINDOW
    e2e_type_line "$box" "$count"
    e2e_wait_window_gone "$box" "the weapon count box"
}

# Waits for a message box and dismisses it with Enter (its only button is OK).
e2e_dismiss_message() {
    local title=$1
    shift
    local box
    e2e_wait_window "$title" "$@"
    box=$E2E_WINDOW
    e2e_keys "$box" Return
    e2e_wait_window_gone "$box" "the \"$title\" message box"
}

# Reaps the ended program and keeps its exit code in E2E_EXIT_CODE.
e2e_reap_program() {
    E2E_EXIT_CODE=0
    wait "$e2e_program_pid" || E2E_EXIT_CODE=$?
    e2e_program_pid=''
}

e2e_fail_if_ended() {
    if ! e2e_program_running; then
        e2e_reap_program
        e2e_fail "the editor ended with exit code $E2E_EXIT_CODE"
    fi
}

# Waits for the program to end and checks its exit code.
e2e_expect_program_end() {
    local wanted=${1:-0} limit=${E2E_WAIT:-$E2E_STEP_LIMIT}
    E2E_STEP="waiting for the editor to end"
    local deadline=$((SECONDS + limit))
    while e2e_program_running; do
        [ $SECONDS -lt $deadline ] || e2e_fail "the editor is still running after $limit s"
        sleep 0.05
    done
    e2e_reap_program
    [ "$E2E_EXIT_CODE" -eq "$wanted" ] || e2e_fail "the editor ended with exit code $E2E_EXIT_CODE, not $wanted"
    e2e_log "the editor ended with exit code $E2E_EXIT_CODE"
}

e2e_expect_running() {
    e2e_fail_if_ended
    e2e_window_shown "$1" || e2e_fail "the editor window is no longer shown"
}

# The saved file must be the input with exactly these bytes changed, then 13, 10.
e2e_expect_saved() {
    local input=$1 output=$2
    shift 2
    E2E_STEP="comparing $output with $input"
    "$E2E_GAME" expect "$input" "$output" "$@" || e2e_fail "the saved file is not what was meant"
}

# Keeps a copy of a folder, to prove later that nothing in it changed.
e2e_remember_folder() {
    rm -rf "$e2e_work/before"
    cp -a "$1" "$e2e_work/before"
}

e2e_expect_folder_unchanged() {
    E2E_STEP="comparing $1 with its copy from before"
    diff -r --no-dereference "$e2e_work/before" "$1" >"$e2e_work/folder.diff" 2>&1 \
        || e2e_fail "files changed: $(cat "$e2e_work/folder.diff")"
    e2e_log "every file in $1 is as it was"
}

e2e_expect_nothing_in_cwd() {
    [ -z "$(ls -A "$e2e_work/cwd")" ] || e2e_fail "the editor wrote into its working folder: $(ls -A "$e2e_work/cwd")"
}

# Sets E2E_COPIED to what ctrl+a and ctrl+c copy from the focused part of a window. Something
# else goes on the clipboard first, so that an older text cannot pass for this one.
e2e_copy_text() {
    local window=$1 token="nothing copied yet $$ $RANDOM"
    command -v xclip >/dev/null || e2e_fail "xclip is not installed"
    printf '%s' "$token" | xclip -selection clipboard -i >/dev/null 2>&1
    e2e_focus "$window"
    xdotool key ctrl+a ctrl+c
    local deadline=$((SECONDS + ${E2E_WAIT:-$E2E_STEP_LIMIT}))
    while :; do
        E2E_COPIED=$(timeout 5 xclip -selection clipboard -o 2>/dev/null) || E2E_COPIED=''
        [ -n "$E2E_COPIED" ] && [ "$E2E_COPIED" != "$token" ] && return 0
        [ $SECONDS -lt $deadline ] || e2e_fail "window $window put no text on the clipboard"
        sleep 0.05
    done
}

# Sets E2E_MESSAGE to the text of a message box, copied as a person would: a click on the
# text, then ctrl+a and ctrl+c (outside Windows a Qt message box copies nothing by itself).
e2e_message_text() {
    local box=$1 width
    width=$(xwininfo -id "$box" 2>/dev/null | sed -n 's/^ *Width: *//p')
    [ -n "$width" ] || e2e_fail "message box $box is gone"
    e2e_focus "$box"
    e2e_step "copying the text of message box $box"
    e2e_click_pixel "$box" $((width / 2)) 16
    e2e_copy_text "$box"
    E2E_MESSAGE=$E2E_COPIED
}
