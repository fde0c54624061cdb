#!/usr/bin/env bash
# Builds the preview tool into /tmp/svgpreview (not part of the game build).
set -euo pipefail
g++ -O2 -o /tmp/svgpreview "$(dirname "$0")/svgpreview.cpp" $(pkg-config --cflags --libs sdl2 SDL2_image)
