#!/usr/bin/env python3
"""The monkey: a seeded run of random input across every scene, as an automation script.

Taps anywhere, drags, pinches, the back key, taps on the named objects of docs/automation.md
(only when they are on the screen, `tap-name-if`), short waits and scene changes (the main menu,
the world map, each playable battle). The same seed gives the same script, so a failing run can be
replayed. Run it against a sanitizer build to catch what a player's fingers could break:

    tools/monkey.py --seed 7 --inputs 100000 > /tmp/monkey.txt
    build-asan/cloudkeep --headless --data-dir /tmp/monkey-data --script /tmp/monkey.txt

or let it run the game itself:  tools/monkey.py --seed 7 --inputs 2000 --run build/cloudkeep
"""
import argparse
import os
import random
import re
import subprocess
import sys
import tempfile

WIDTH, HEIGHT = 2048, 1152
SCENES = ["MainMenu", "WorldMap"] + [f"Gameplay {m}" for m in range(10)]


def names_from_docs(root):
    """Object names listed in the automation docs' name tables."""
    path = os.path.join(root, "docs", "automation.md")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    names_part = text[text.find("## Names"):]
    found = sorted(set(re.findall(r"`([A-Za-z][A-Za-z0-9_]*(?:/[A-Za-z0-9_]+)*)`", names_part)))
    return [n for n in found if n not in ("move", "release", "popups", "sell")]


def script(seed, inputs, names):
    rng = random.Random(seed)
    out = [f"# monkey seed {seed}, {inputs} inputs", "scene MainMenu"]
    count = 0
    while count < inputs:
        r = rng.random()
        if r < 0.35:
            out.append(f"tap {rng.randrange(WIDTH)} {rng.randrange(HEIGHT)}")
        elif r < 0.60:
            out.append(f"tap-name-if {rng.choice(names)}")
        elif r < 0.70:
            x, y = rng.randrange(WIDTH), rng.randrange(HEIGHT)
            out.append(f"press {x} {y}")
            for _ in range(rng.randint(1, 4)):
                x = min(WIDTH - 1, max(0, x + rng.randint(-300, 300)))
                y = min(HEIGHT - 1, max(0, y + rng.randint(-200, 200)))
                out.append(f"move {x} {y}")
            out.append("release")
        elif r < 0.76:
            out.append(f"pinch {rng.randrange(WIDTH)} {rng.randrange(HEIGHT)} "
                       f"{rng.randint(20, 900)} {rng.randint(20, 900)}")
        elif r < 0.84:
            out.append("key back")
        elif r < 0.97:
            out.append(f"ticks {rng.randint(1, 90)}")
        else:
            out.append(f"scene {rng.choice(SCENES)}")
        count += 1
    out.append("dump")
    return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--inputs", type=int, default=2000)
    parser.add_argument("--run", metavar="EXE", help="run this executable on the script (headless)")
    args = parser.parse_args()
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    text = script(args.seed, args.inputs, names_from_docs(root))
    if not args.run:
        sys.stdout.write(text)
        return 0
    with tempfile.TemporaryDirectory(prefix="ck-monkey-") as work:
        path = os.path.join(work, "monkey.txt")
        with open(path, "w") as f:
            f.write(text)
        status = subprocess.call([args.run, "--headless", "--quiet", "--seed", str(args.seed),
                                  "--data-dir", os.path.join(work, "data"), "--script", path],
                                 stdout=subprocess.DEVNULL)
    print(f"monkey seed {args.seed}: {args.inputs} inputs, exit {status}")
    return status


if __name__ == "__main__":
    sys.exit(main())
