#!/usr/bin/env bash
# Builds the sound dump tool into /tmp/dump_sounds (not part of the game build) and, with --run,
# runs it: /tmp/zoo_sounds/*.wav and *.png, and a table of numbers for every clip.
#
# The loader tests' Ogg file is made by make_test_ogg.cpp here; rebuild it with
#   g++ -std=c++20 -O2 tools/audio/make_test_ogg.cpp $(pkg-config --cflags --libs vorbisenc vorbis ogg) -o /tmp/make_test_ogg
#   /tmp/make_test_ogg tests/platform/audio/data/tone_44k_stereo.ogg
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
audio="$top/src/platform/audio"
g++ -std=c++20 -O2 -Wall -Wextra -I"$top/src" -I"$top/assets" -o /tmp/dump_sounds \
    "$top/tools/audio/dump_sounds.cpp" "$top"/assets/audio/*.cpp \
    "$audio/audio_clip.cpp" "$audio/synth.cpp" "$audio/clip_stats.cpp" "$top/src/platform/core/log.cpp" \
    $(pkg-config --cflags --libs sdl2 SDL2_image vorbisfile)
if [ "${1:-}" = "--run" ]; then shift; exec /tmp/dump_sounds "$@"; fi
