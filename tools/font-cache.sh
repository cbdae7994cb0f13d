# Fonts cached for the tests, so that no program they start scans font folders and writes a
# font cache of its own. A machine's font cache is stale where fonts came after it was built
# (on a freshly installed Debian 12 the X server's fonts do): every program start then scans
# those folders, for seconds, and writes a cache with renames of its own. Sourced by
# tools/run-tests.sh and tests/e2e/e2e.sh; needs fontconfig's fc-cache, and no root.

font_cache_xml_text() {
    sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g' <<<"$1"
}

# The configuration in force: FONTCONFIG_FILE, or the system's.
font_cache_base_config() {
    local base=${FONTCONFIG_FILE:-fonts.conf}
    case $base in
    /*) printf '%s\n' "$base" ;;
    *) printf '%s\n' "${FONTCONFIG_PATH:-/etc/fonts}/$base" ;;
    esac
}

# font_cache_make FOLDER: builds, in FOLDER, the caches of every font folder of the
# configuration in force whose cache is missing or stale, and exports FONTCONFIG_FILE as
# that configuration reading those caches as well. fc-cache writes into the first cache folder
# it may write, so it is given FOLDER first; the programs get it last, so that one that still
# finds a folder uncached writes where it would have written anyway (XDG_CACHE_HOME), where a
# test can see it.
font_cache_make() {
    local folder=$1 base cache
    base=$(font_cache_xml_text "$(font_cache_base_config)")
    mkdir -p "$folder/cache"
    cache=$(font_cache_xml_text "$folder/cache")
    local head='<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
    printf '%s\n<fontconfig>\n  <cachedir>%s</cachedir>\n  <include ignore_missing="no">%s</include>\n</fontconfig>\n' \
        "$head" "$cache" "$base" >"$folder/build.conf"
    printf '%s\n<fontconfig>\n  <include ignore_missing="no">%s</include>\n  <cachedir>%s</cachedir>\n</fontconfig>\n' \
        "$head" "$base" "$cache" >"$folder/fonts.conf"
    FONTCONFIG_FILE=$folder/build.conf fc-cache || {
        echo "font-cache: fc-cache could not cache the fonts in $folder/cache" >&2
        return 1
    }
    # The drills that run the editor as another user read it too.
    chmod -R a+rX "$folder"
    export FONTCONFIG_FILE=$folder/fonts.conf
}
