#!/usr/bin/env bash
# Installs what is missing, builds, and starts the application with its shipped content.
# Without a display it runs on a virtual X display (use --screenshot FILE to see it).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${PELMORA_BUILD_DIR:-$root/build}"
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$build/pelmora" "$@"
fi
exec "$build/pelmora" "$@"
