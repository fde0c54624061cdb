"""Writes every scene-side picture: logo layers, menu, launchers, UI, story and the main menu scene.

Run from anywhere: python3 tools/art/scene_art.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import scene_launchers  # noqa: E402
import scene_logo  # noqa: E402
import scene_mainmenu  # noqa: E402
import scene_menu  # noqa: E402
import scene_sleep  # noqa: E402
import scene_story  # noqa: E402
import scene_ui  # noqa: E402
import scene_zoo  # noqa: E402


def main():
    count = 0
    for module in (scene_logo, scene_menu, scene_launchers, scene_ui, scene_story, scene_mainmenu, scene_zoo,
                   scene_sleep):
        count += len(module.build())
    print("wrote %d pictures" % count)


if __name__ == "__main__":
    main()
