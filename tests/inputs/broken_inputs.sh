#!/usr/bin/env bash
# Broken input files and options, refused at start: each row makes one broken settings file,
# content folder or option, runs the game headless and in the window on it, and expects the
# exit status and the message. Nothing may abort, hang or start.
#   broken_inputs.sh ESCAPE_ROOM SOURCE_DIR
set -u
game=$1
source_dir=$2
shipped="$source_dir/assets/services.json"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# The shipped settings with one sed change; prints the option that reads them.
settings_with() {
    sed "$1" "$shipped" >"$scratch/settings.json"
    echo "--settings $scratch/settings.json"
}
# A content folder of one file holding symbols S0 .. S<count-1>, each placing `fan` of the next.
content_chain() {
    local count=$1 fan=$2 folder="$scratch/content-$1-$2"
    mkdir -p "$folder"
    {
        printf '{"symbols": {'
        for ((i = 0; i < count; i++)); do
            ((i > 0)) && printf ', '
            printf '"S%d": {' "$i"
            if ((i + 1 < count)); then
                printf '"children": ['
                for ((k = 0; k < fan; k++)); do
                    ((k > 0)) && printf ', '
                    printf '{"symbol": "S%d"}' $((i + 1))
                done
                printf ']'
            fi
            printf '}'
        done
        printf '}}\n'
    } >"$folder/chain.json"
    echo "--content $folder"
}

settings_number_beyond_double() { settings_with 's|"123456"|1e400|'; }
settings_folder() { mkdir -p "$scratch/folder.json" && echo "--settings $scratch/folder.json"; }
settings_fifo() { mkfifo "$scratch/fifo.json" && echo "--settings $scratch/fifo.json"; }
settings_too_large() {
    { cat "$shipped"; head -c 70000 /dev/zero | tr '\0' ' '; } >"$scratch/large.json"
    echo "--settings $scratch/large.json"
}
settings_page_with_space() { settings_with 's|apps/developer?|apps/devel oper?|'; }
settings_page_with_line_break() { settings_with 's|/privacy"|/pri\\nvacy"|'; }
settings_page_with_nul() { settings_with 's|/privacy"|/pri\\u0000vacy"|'; }
settings_page_with_escape() { settings_with 's|/store/apps/details"|/store\\u001b[2J"|'; }
settings_prefix_only_a_dot() { settings_with 's|"com.example."|"."|'; }
settings_key_with_control() { settings_with 's|"bannerAdUnit"|"x\\u001b]0;x\\u0007": "", &|'; }
content_nested_too_deep() { content_chain 70 1; }
content_too_many_instances() { content_chain 7 10; }
content_number_beyond_double() {
    mkdir -p "$scratch/big" && echo '{"symbols": {"A": {"frames": 1e400}}}' >"$scratch/big/a.json"
    echo "--content $scratch/big"
}
option_quit_after_beyond_int() { echo "--quit-after 2147483648"; }
option_probe_gl_beside_others() { echo "--probe-gl"; }

# name | status | a text the message holds
cases=(
    "settings_number_beyond_double|2|'rating.storeAppId' is a number beyond the range of a double"
    "settings_folder|2|folder.json: cannot be read: not a regular file"
    "settings_fifo|2|fifo.json: cannot be read: not a regular file"
    "settings_too_large|2|large.json: cannot be read: larger than 65536 bytes"
    "settings_page_with_space|2|'store.developerPage' is not an http or https address"
    "settings_page_with_line_break|2|'privacyPage' is not an http or https address"
    "settings_page_with_nul|2|'privacyPage' is not an http or https address"
    "settings_page_with_escape|2|'store.appPage' is not an http or https address"
    "settings_prefix_only_a_dot|2|'store.packagePrefix' is not package names each ending in a dot"
    "settings_key_with_control|2|'ads.x\\x1b]0;x\\x07' is not a known setting"
    "content_nested_too_deep|2|symbol S63: children[0].symbol: \"S64\" nests symbols more than 64 levels deep"
    "content_too_many_instances|2|symbol S1: children: makes more than 100000 instances"
    "content_number_beyond_double|2|a.json: symbol -: -: not valid JSON"
    "option_quit_after_beyond_int|2|--quit-after needs a number of milliseconds"
    "option_probe_gl_beside_others|2|--probe-gl takes no other option"
)

printf 'wait 100\n' >"$scratch/wait.scn"
failures=0
for row in "${cases[@]}"; do
    IFS='|' read -r name status message <<<"$row"
    read -r -a args <<<"$($name)"
    for mode in headless window; do
        if [[ $mode == headless ]]; then
            run=("$game" --headless --script "$scratch/wait.scn" "${args[@]}")
        else
            run=("$game" --store "$scratch/store" --quit-after 1 "${args[@]}")
        fi
        timeout 60 "${run[@]}" >"$scratch/out" 2>&1
        got=$?
        if [[ $got != "$status" ]] || ! grep -qF -- "$message" "$scratch/out"; then
            echo "FAIL $name ($mode): status $got, expected $status with: $message"
            sed 's/^/    /' "$scratch/out" | head -5
            failures=$((failures + 1))
        else
            echo "ok   $name ($mode)"
        fi
    done
done
# The game never reached the store while refusing.
if [[ -e $scratch/store/Zanthrop.json ]]; then
    echo "FAIL a refused start wrote the store"
    failures=$((failures + 1))
fi
((failures == 0))
