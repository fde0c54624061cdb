#!/usr/bin/env bash
# Builds the preview tool into /tmp/svgpreview, for checking art by hand. (Every build also makes it
# as zr_svgpreview, which renders the PNG icons; see packaging/install.cmake.)
set -euo pipefail
g++ -O2 -o /tmp/svgpreview "$(dirname "$0")/svgpreview.cpp" $(pkg-config --cflags --libs sdl2 SDL2_image)
