#!/bin/sh
# A second game on a data folder that a running game holds must say so in one line, fail, and leave the
# folder as it was. The running one here is the drive tool, which holds the folder in the same way.
# Usage: second_game.sh GAME DRIVE
set -u

scratch=$(mktemp -d)
holder=
trap 'kill $holder 2>/dev/null; wait; rm -rf "$scratch"' EXIT

mkfifo "$scratch/input"
"$2" --data "$scratch/saves" --offline <"$scratch/input" >"$scratch/answers" &
holder=$!
exec 3>"$scratch/input"
echo "step 1" >&3
for _ in $(seq 600); do
    [ -s "$scratch/answers" ] && break
    sleep 0.1
done

listing() {
    cd "$scratch/saves" && find . -exec stat -c '%n %s %y' {} + | sort && find . -type f -exec md5sum {} + | sort
}
before=$(listing)

unset WAYLAND_DISPLAY XDG_RUNTIME_DIR DISPLAY SDL_VIDEODRIVER
said=$(timeout 60 "$1" --data "$scratch/saves" 2>&1)
status=$?
echo "Status $status: $said"
[ $status -eq 1 ] && [ "$(echo "$said" | wc -l)" -eq 1 ] &&
    echo "$said" | grep -qF "already using the data folder $scratch/saves" && [ "$(listing)" = "$before" ] &&
    kill -0 $holder
