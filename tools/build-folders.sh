# Sourced by the tools that build (they set root to the checkout): keeps the build folders
# usable by the checkout's owner whoever runs the tool, also after a run with sudo.

# Stops, saying what to do, when a build folder holds files that this user cannot change.
build_folders_check() {
  [ "$(id -u)" -eq 0 ] && return 0
  local folder foreign
  for folder in "$@"; do
    [ -e "$folder" ] || continue
    foreign=$(find "$folder" ! -user "$(id -u)" -print -quit 2>/dev/null)
    [ -z "$foreign" ] && continue
    echo "${0##*/}: ${folder#"$root"/}/ holds files of $(stat -c %U "$foreign") (such as ${foreign#"$root"/})," >&2
    echo "which $(id -un) cannot change; a run with sudo before this one can leave them. Either give" >&2
    echo "the folder back or remove it (it is rebuilt):" >&2
    echo "  sudo chown -R $(id -un): '$folder'" >&2
    echo "  sudo rm -rf '$folder'" >&2
    exit 1
  done
}

# When root builds in another user's checkout (sudo), hands the build folders to that user
# when the tool ends, however it ends. A tool with an exit trap of its own runs
# build_folders_on_exit there too.
build_folders_on_exit=''
build_folders_give_back() {
  [ "$(id -u)" -eq 0 ] || return 0
  local owner
  owner=$(stat -c '%u:%g' "$root")
  [ "$owner" = 0:0 ] && return 0
  build_folders_on_exit="chown -R $owner $(printf '%q ' "$@") 2>/dev/null || true"
  trap "$build_folders_on_exit" EXIT
}
