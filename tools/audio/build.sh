#!/usr/bin/env bash
# Builds the sound dump tool (zr_dump_sounds, in the release preset) and, with --run, runs it:
# /tmp/zoo_sounds/*.wav and *.png, and a table of numbers for every clip.
#
# The loader tests' Ogg file is made by make_test_ogg.cpp here; rebuild it with
#   g++ -std=c++20 -O2 tools/audio/make_test_ogg.cpp $(pkg-config --cflags --libs vorbisenc vorbis ogg) -o /tmp/make_test_ogg
#   /tmp/make_test_ogg tests/platform/audio/data/tone_44k_stereo.ogg
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$top"
cmake --preset release >/dev/null
cmake --build --preset release --target zr_dump_sounds >&2
if [ "${1:-}" = "--run" ]; then shift; exec "$top/build/release/zr_dump_sounds" "$@"; fi
