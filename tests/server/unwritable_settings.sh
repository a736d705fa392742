#!/bin/sh
# When the settings that lead to it cannot be written, the stand-in server must say so and fail, not serve.
# Usage: unwritable_settings.sh SERVER
set -u

said=$(timeout 20 "$1" 2>&1 >/dev/full)
status=$?
echo "Status $status: $said"
[ $status -eq 1 ] && echo "$said" | grep -q 'cannot write the settings'
