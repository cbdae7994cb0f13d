#!/usr/bin/env bash
# The game lies on a Windows partition or a memory stick (NTFS, FAT, exFAT through FUSE),
# mounted by root for everyone as an administrator mounts a shared partition, or in a folder
# mapped by bindfs as sandboxes and shares map them. Such a file system shows every file with
# the same owner, group and mode, and refuses to change them: root and a player each save
# there ending with Goodbye, the new file no wider than the old, the opened game untouched and
# nothing left beside them, not even the temporary a killed save left. Through a mapped folder
# the real file keeps its real owner and mode.
source "$(dirname "$0")/e2e.sh"
source "$(dirname "$0")/e2e_faults.sh"
e2e_use_private_mounts "$@"

[ "$(id -u)" -eq 0 ] || e2e_skip "only root can mount file systems for everyone"
[ -c /dev/fuse ] || e2e_skip "this machine offers no FUSE (/dev/fuse)"

# Makes an image of the file system and mounts it at the folder, open to everyone.
mount_image() {
    local kind=$1 folder=$2 image=$e2e_work/images/${2##*/}.img
    mkdir -p "$e2e_work/images" "$folder"
    truncate -s 16M "$image"
    case $kind in
    ntfs)
        mkntfs --quiet --fast --force "$image" >/dev/null
        ntfs-3g "$image" "$folder" || e2e_fail "ntfs-3g cannot mount $image"
        ;;
    fat)
        mkfs.fat "$image" >/dev/null
        fusefat -o rw+,allow_other "$image" "$folder" >/dev/null || e2e_fail "fusefat cannot mount $image"
        ;;
    exfat)
        mkfs.exfat "$image" >/dev/null
        local device
        device=$(losetup --find --show "$image")
        mount.exfat-fuse "$device" "$folder" >/dev/null || e2e_fail "exfat-fuse cannot mount $device"
        # Detached as soon as the file system lets go of it.
        losetup --detach "$device"
        ;;
    esac
    E2E_MOUNTS=("$folder" "${E2E_MOUNTS[@]}")
}

# A real folder of root's, shown through bindfs with the options given.
mount_mapped() {
    local folder=$1
    shift
    mkdir -p "$folder" "$folder.real"
    bindfs "$@" "$folder.real" "$folder" || e2e_fail "bindfs $* cannot map $folder.real"
    E2E_MOUNTS=("$folder" "${E2E_MOUNTS[@]}")
}

# kind | who saves (root or player); the mapped cases name bindfs's options instead.
cases=(
    'ntfs|root'
    'fat|root'
    'exfat|root'
    'mapped|--force-user=4242 --force-group=100'
    'ntfs|player'
    'fat|player'
    'exfat|player'
    'mapped|--perms=a+rwX'
)
e2e_select_cases

for tool in mkntfs ntfs-3g mkfs.fat fusefat mkfs.exfat mount.exfat-fuse bindfs losetup; do
    command -v "$tool" >/dev/null || e2e_fail "$tool is not installed (tools/install-deps.sh drills)"
done
e2e_begin
as_root=$VORLUND

# Root's cases first: the player's editor, once set up, runs as nobody.
for pass in root player; do
    for number in "${!cases[@]}"; do
        IFS='|' read -r kind who <<<"${cases[$number]}"
        [ "$kind" = mapped ] && who=root:$who
        [ "${who%%:*}" = "$pass" ] || continue
        folder=$e2e_games/$kind-$number
        e2e_log "case: $kind, saved by $who"
        if [ "$kind" = mapped ]; then
            read -r -a options <<<"${who#root:}"
            mount_mapped "$folder" "${options[@]}"
            real=$folder.real
            "$E2E_GAME" make "$real/SAVE1.GAM" tail=100 credits=17,34,51,68
            "$E2E_GAME" make "$real/Save10.gam" size=4000 seed=3
            chown root:root "$real"/*
            chmod 644 "$real"/*
        else
            mount_image "$kind" "$folder"
            "$E2E_GAME" make "$folder/SAVE1.GAM" tail=100 credits=17,34,51,68
            "$E2E_GAME" make "$folder/Save10.gam" size=4000 seed=3
        fi
        if [ "$pass" = player ]; then
            [ "$VORLUND" != "$as_root" ] || faults_editor_as_nobody
            # What a save killed before its rename leaves; the file system shows it as root's.
            echo "an unfinished save" >"$folder/.Save10.gam.k3v9x"
        fi
        cp "$folder/SAVE1.GAM" "$e2e_work/opened.before"
        old_mode=$(stat -c %a "$folder/Save10.gam")

        faults_save_with_goodbye "$folder"

        e2e_expect_saved "$folder/SAVE1.GAM" "$folder/Save10.gam" credits+0=128 credits+1=56 credits+2=1
        cmp -s "$e2e_work/opened.before" "$folder/SAVE1.GAM" || e2e_fail "the opened game changed"
        new_mode=$(stat -c %a "$folder/Save10.gam")
        (((8#$new_mode & ~8#$old_mode) == 0)) || e2e_fail "the new Save10.gam is $new_mode, wider than the old $old_mode"
        left=$(ls -A "$folder" | tr '\n' ' ')
        [ "$left" = "SAVE1.GAM Save10.gam " ] || e2e_fail "the folder holds $left"
        if [ "$kind" = mapped ]; then
            real_rights=$(stat -c '%u:%g %a' "$real/Save10.gam")
            [ "$real_rights" = "0:0 644" ] || e2e_fail "the real Save10.gam is now $real_rights, not 0:0 644"
            e2e_log "the real Save10.gam is still $real_rights"
        fi
        e2e_log "the new Save10.gam shows $new_mode (the old showed $old_mode)"
    done
done
e2e_expect_nothing_in_cwd
