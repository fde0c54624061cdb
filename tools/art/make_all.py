"""Runs every drawing script, so every SVG the game ships comes from one of them.

Run: python3 tools/art/make_all.py           (writes every picture in place)
     python3 tools/art/make_all.py --check   (writes them into a scratch copy and fails, naming the
                                              file, when an SVG under assets/ is made by no script
                                              or differs from what its script writes)
"""
import concurrent.futures
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))

# Every script that writes pictures; a new one goes here, or --check reports its pictures as made by none.
DRAWING_SCRIPTS = [
    "app_icon.py",
    "minigame_bird.py", "minigame_buttons.py", "minigame_crab.py", "minigame_croco.py", "minigame_egg.py",
    "minigame_flipper.py", "minigame_owl.py", "minigame_panda.py", "minigame_snake.py", "minigame_turtle.py",
    "minigame_ui.py",
    "scene_art.py",
]
# The folders whose SVGs must all come from a script (the installed icon is one of the scripts' too).
SHIPPED = ["assets", "packaging"]


def run(script, root):
    """Runs one script with its pictures going under root; returns (script, error text or None)."""
    done = subprocess.run([sys.executable, os.path.join(root, "tools", "art", script)], cwd=root,
                          capture_output=True, text=True)
    return script, (done.stderr.strip() or "exit status %d" % done.returncode) if done.returncode else None


def svgs_under(root):
    found = {}
    for top in SHIPPED:
        for folder, _, names in os.walk(os.path.join(root, top)):
            for name in names:
                if name.endswith(".svg"):
                    full = os.path.join(folder, name)
                    found[os.path.relpath(full, root)] = full
    return found


def read(path):
    with open(path, "rb") as f:
        return f.read()


def made_in_scratch(scratch):
    """Runs each script in its own scratch copy of the art folder; returns ({svg: [(script, bytes)]}, errors)."""
    roots = {}
    for script in DRAWING_SCRIPTS:
        roots[script] = os.path.join(scratch, os.path.splitext(script)[0])
        shutil.copytree(HERE, os.path.join(roots[script], "tools", "art"),
                        ignore=shutil.ignore_patterns("__pycache__"))
    made, errors = {}, []
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        for script, error in pool.map(lambda s: run(s, roots[s]), DRAWING_SCRIPTS):
            if error:
                errors.append("%s failed: %s" % (script, error))
                continue
            for rel, full in svgs_under(roots[script]).items():
                made.setdefault(rel, []).append((script, read(full)))
    return made, errors


def problems(shipped, made):
    out = []
    for rel in sorted(shipped):
        writers = made.get(rel)
        if not writers:
            out.append("%s is made by no art script (add its lines to one, or the script to DRAWING_SCRIPTS)" % rel)
            continue
        want = read(shipped[rel])
        for script, text in writers:
            if text != want:
                out.append("%s differs from what %s writes (run: python3 tools/art/%s)" % (rel, script, script))
    return out


def check():
    shipped = svgs_under(ROOT)
    if not shipped:
        print("no SVGs found under %s: is this the game's tree?" % ", ".join(SHIPPED))
        return 1
    with tempfile.TemporaryDirectory(prefix="zr-art-") as scratch:
        made, errors = made_in_scratch(scratch)
    found = errors + problems(shipped, made)
    for line in found:
        print(line)
    if not found:
        print("all %d shipped SVGs come out of the art scripts as they are" % len(shipped))
    return 1 if found else 0


def main(argv):
    if argv[1:] == ["--check"]:
        return check()
    if argv[1:]:
        print(__doc__)
        return 2
    errors = ["%s failed: %s" % (script, error) for script, error in (run(s, ROOT) for s in DRAWING_SCRIPTS) if error]
    for line in errors:
        print(line)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
