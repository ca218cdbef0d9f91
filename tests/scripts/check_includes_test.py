"""Runs scripts/check-includes over small trees, to show that it holds the game's folders to their layers."""

import contextlib
import importlib.machinery
import importlib.util
import io
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SCRIPT = ROOT / "scripts" / "check-includes"


def load_script():
    loader = importlib.machinery.SourceFileLoader("check_includes", str(SCRIPT))
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
    loader.exec_module(module)
    return module


class GameLayersTest(unittest.TestCase):
    def setUp(self):
        self.script = load_script()
        self.script.GAME_EXCEPTIONS = {}
        self.tree = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def write(self, path, *includes):
        file = self.tree / path
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text("".join(f'#include "{target}"\n' for target in includes), encoding="utf-8")

    def write_text(self, path, text):
        file = self.tree / path
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text, encoding="utf-8")

    def breaches(self):
        report = io.StringIO()
        with contextlib.redirect_stderr(report):
            failed = self.script.main([str(self.tree)])
        lines = report.getvalue().splitlines()
        self.assertEqual(failed, 1 if lines else 0)
        return lines

    def test_each_include_is_judged_by_the_layers_of_its_two_folders(self):
        cases = [
            ("game/player/hero.h", "game/core/pools/pool.h", []),
            ("game/player/hero.h", "game/prelude.h", []),
            ("game/npc/body/npc.cpp", "game/npc/body/npc.h", []),
            ("game/core/pools/pool.h", "game/player/hero.h",
             ["game/core/pools/pool.h:1: game/player/hero.h is in game/player/, above game/core/"]),
            ("game/actors/damage/hit.cpp", "game/npc/body/npc.h",
             ["game/actors/damage/hit.cpp:1: game/npc/body/npc.h is in game/npc/, above game/actors/"]),
            ("game/core/pools/pool.h", "game/extras/thing.h",
             ["game/core/pools/pool.h:1: game/extras/thing.h joins game/extras/, which is not in the game's layers"]),
            ("game/prelude.h", "game/core/pools/pool.h",
             ["game/prelude.h:1: game/core/pools/pool.h is in a folder, above the files at the top of game/"]),
        ]
        for source, target, expected in cases:
            with self.subTest(source=source, target=target):
                self.tree = Path(self.enterContext(tempfile.TemporaryDirectory()))
                self.write(source, target)
                self.assertEqual(self.breaches(), expected)

    def test_an_exception_lets_only_the_folders_that_it_names_include_upwards(self):
        self.script.GAME_EXCEPTIONS = {"game/player/hero.h": (("npc",), "the reason")}
        self.write("game/npc/body/npc.cpp", "game/player/hero.h")
        self.assertEqual(self.breaches(), [])

        self.write("game/weapons/gun.cpp", "game/player/hero.h")
        self.assertEqual(
            self.breaches(), ["game/weapons/gun.cpp:1: game/player/hero.h is in game/player/, above game/weapons/"]
        )

    def test_an_exception_that_nothing_uses_is_reported_so_that_the_list_shrinks(self):
        self.script.GAME_EXCEPTIONS = {"game/player/hero.h": (("npc", "vehicles"), "the reason")}
        self.write("game/npc/body/npc.cpp", "game/player/hero.h")
        self.assertEqual(
            self.breaches(),
            [
                "scripts/check-includes: game/vehicles/ no longer includes game/player/hero.h; "
                "drop it from GAME_EXCEPTIONS"
            ],
        )

    def test_a_forward_declaration_of_a_higher_folders_type_is_refused_unless_excepted(self):
        self.write_text("game/player/hero.h", "namespace game {\n\nclass Hero : public Component {\n};\n\n}\n")
        self.write_text("game/npc/body/npc.h", "namespace game {\nstruct Seat {\n    class Hero;\n};\n}\n")
        self.write_text(
            "game/weapons/gun.h",
            "namespace engine {\nclass Hero;\n}\n\n"
            "namespace game {\n\nclass Hero;\nclass Gun;\n\n}  // namespace game\n",
        )
        self.write_text("game/ui/hud.h", "namespace game {\nclass Hero;\n}\n")
        self.assertEqual(
            self.breaches(), ["game/weapons/gun.h:7: Hero is defined in game/player/hero.h, above game/weapons/"]
        )

        self.script.GAME_EXCEPTIONS = {"game/player/hero.h": (("weapons",), "the reason")}
        self.assertEqual(self.breaches(), [])

    def test_the_tree_keeps_the_rules(self):
        run = subprocess.run([sys.executable, str(SCRIPT)], capture_output=True, text=True, check=False)
        self.assertEqual(run.returncode, 0, run.stderr)


if __name__ == "__main__":
    unittest.main()
