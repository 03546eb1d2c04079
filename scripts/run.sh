#!/usr/bin/env bash
# The first command: installs what the build needs (only what is missing), builds the whole
# program in $RELEASE_TREE (the desktop program with the batch front), runs its main job (example
# design 1 analysed, the results export written to standard output) and ends by saying how to
# start the desktop program it built.
source "$(dirname "$0")/common.sh"

ensure_packages "${BUILD_PACKAGES[@]}" "${DESKTOP_PACKAGES[@]}"
build_tree "$KORDEL_ROOT/$RELEASE_TREE" "${RELEASE_OPTIONS[@]}"
"$KORDEL_ROOT/$RELEASE_TREE/kordel" --batch --example 1 --export -

program=$RELEASE_TREE/kordel
[ "$(pwd -P)" = "$(cd "$KORDEL_ROOT" && pwd -P)" ] || program=$KORDEL_ROOT/$RELEASE_TREE/kordel
echo
echo "== the desktop program is $program; start it with:"
echo "   $program"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "   (this session has no display: start it from a desktop session, or on a virtual"
    echo "   display with: xvfb-run -a $program)"
fi
