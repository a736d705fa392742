#!/bin/sh
# Without a display the game must say so in one line, and fail.
# Usage: no_display.sh GAME
set -u

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

unset WAYLAND_DISPLAY XDG_RUNTIME_DIR DISPLAY SDL_VIDEODRIVER
said=$(timeout 60 "$1" --data "$scratch" 2>&1)
status=$?
echo "Status $status: $said"
[ $status -eq 1 ] && [ "$(echo "$said" | wc -l)" -eq 1 ] && echo "$said" | grep -q 'no display'
