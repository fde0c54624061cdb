"""Fails when two minigame folders define a class or struct of the same name in namespace game.

The linker keeps one of two same-named classes and drops the other without a word, so a folder
copied to start a new minigame, with one helper class left under its old name, silently runs the
copy's code in the original minigame. Types inside an unnamed namespace are each file's own and
are not counted.

Run: python3 tools/layering/minigame_names.py [src/minigames]   (exit status 1 names each clash)
"""
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
# A definition at namespace level (clang-format leaves those unindented): a name then ':' or '{'.
DEFINITION = re.compile(r"^(?:class|struct)\s+(\w+)\s*(?:final\s*)?[:{]")
UNNAMED_OPEN = re.compile(r"^namespace\s*\{")
UNNAMED_CLOSE = re.compile(r"^\}\s*//\s*namespace\s*$")


def definitions(path):
    """Names of the classes and structs the file defines outside an unnamed namespace."""
    names, unnamed = [], False
    with open(path, encoding="utf-8") as f:
        for line in f:
            if UNNAMED_OPEN.match(line):
                unnamed = True
            elif unnamed and UNNAMED_CLOSE.match(line):
                unnamed = False
            elif not unnamed:
                m = DEFINITION.match(line)
                if m:
                    names.append(m.group(1))
    return names


def owners(minigames):
    """{class name: [(minigame folder, file), ...]} over every minigame folder."""
    found = {}
    for folder in sorted(os.listdir(minigames)):
        full = os.path.join(minigames, folder)
        if not os.path.isdir(full):
            continue
        for name in sorted(os.listdir(full)):
            if name.endswith((".h", ".cpp")):
                path = os.path.join(full, name)
                for cls in definitions(path):
                    found.setdefault(cls, []).append((folder, os.path.relpath(path, ROOT)))
    return found


def main(argv):
    minigames = argv[1] if len(argv) > 1 else os.path.join(ROOT, "src", "minigames")
    found = owners(minigames)
    if not found:
        print("no class definitions found under %s: has the layout changed?" % minigames)
        return 1
    clashes = {cls: places for cls, places in found.items() if len({folder for folder, _ in places}) > 1}
    for cls, places in sorted(clashes.items()):
        print("class %s is defined in more than one minigame: %s (give each its minigame's name)"
              % (cls, ", ".join(path for _, path in places)))
    if not clashes:
        print("%d classes, each defined by one minigame" % len(found))
    return 1 if clashes else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
