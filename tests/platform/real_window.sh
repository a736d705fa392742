#!/bin/sh
# Installs the game into an empty prefix and starts it from there, on a display of its own: it must show a
# picture, follow the window's size, and close cleanly.
# Usage: real_window.sh CMAKE BUILD_DIRECTORY
set -eu

export LSAN_OPTIONS="suppressions=$(realpath "$(dirname "$0")")/leaks.supp"

scratch=$(mktemp -d)
server=
game=
trap 'kill $game $server 2>/dev/null || :; wait; rm -rf "$scratch"' EXIT

fail() {
    echo "$1" >&2
    exit 1
}

# Tries a command ten times a second, for up to a minute.
eventually() {
    for _ in $(seq 600); do
        if "$@"; then return; fi
        [ -z "$game" ] || kill -0 "$game" || fail "The game ended early."
        sleep 0.1
    done
    fail "Never came true: $*"
}

width=1200
height=800

# Whether the last $1 rows of the display hold at least $2 colours.
shows_picture_in_last_rows() {
    colours=$(tail -c $(($1 * width * 4)) "$scratch/Xvfb_screen0" | od -An -v -tx4 -w4 | uniq | sort -u | wc -l)
    [ "$colours" -ge "$2" ]
}

"$1" --install "$2" --prefix "$scratch/prefix" >/dev/null
cd "$scratch"

Xvfb -screen 0 ${width}x${height}x24 -br -nocursor -nolisten tcp -noreset -fbdir . -displayfd 1 >display &
server=$!
eventually test -s display
export DISPLAY=":$(cat display)" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

prefix/bin/ombrevale --data saves &
game=$!
eventually shows_picture_in_last_rows $height 16

# The window opens in the middle of the display, and so reaches the last rows only once it has grown.
xdotool search --name '^Ombrevale$' windowmove 0 0 windowsize $width $height
eventually shows_picture_in_last_rows 60 3

kill -TERM $game
wait $game || fail "The game closed with status $?."
game=
