#!/usr/bin/env bash
# One game per store: while another game holds the store's lock, the window says so and exits
# with status 1 without touching the store; once the holder is gone, however it ended, the
# store opens as usual.
#   one_game_per_store.sh ESCAPE_ROOM
set -u
game=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
store="$scratch/store"
lock="$store/Zanthrop.lock"
mkdir -p "$store"
printf '{"lastFrame": 4}\n' >"$store/Zanthrop.json"
printf 'half a record' >"$store/Zanthrop.json.cut-short.tmp"
: >"$lock"
failures=0
fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}
snapshot() { (cd "$store" && find . -type f -exec sha256sum {} + | sort); }

# `flock` holds the same kind of lock the game takes, for as long as the command runs.
before=$(snapshot)
flock --nonblock "$lock" timeout 60 "$game" --store "$store" --quit-after 1 >"$scratch/out" 2>&1
status=$?
[[ $status == 1 ]] || fail "a second game on a locked store exited with $status, not 1"
grep -qF "the game is already running on the store in $store" "$scratch/out" ||
    fail "a second game did not say that the game is already running: $(cat "$scratch/out")"
[[ $(snapshot) == "$before" ]] || fail "a second game touched the store"

# A holder killed outright leaves no lock behind. The subshell locks and becomes `sleep`, so
# the process killed is the one that holds the lock.
(
    exec 9>"$lock"
    flock 9
    exec sleep 600
) &
holder=$!
while flock --nonblock "$lock" true; do :; done  # until the holder has it
kill -KILL "$holder"
wait "$holder" 2>/dev/null
timeout 60 "$game" --store "$store" --quit-after 1 >"$scratch/out" 2>&1
status=$?
[[ $status == 0 ]] || fail "the game did not start after the holder was killed: $status $(cat "$scratch/out")"
[[ -e $store/Zanthrop.json.cut-short.tmp ]] && fail "opening the store left a stale temporary file"
[[ -e $store/Zanthrop.json ]] || fail "the record is gone"

((failures == 0)) && echo "one game per store: ok"
((failures == 0))
