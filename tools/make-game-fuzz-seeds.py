#!/usr/bin/python3
"""Makes the seed corpora of the fuzz targets of the game's own loaders from
the files in data/: level files, the game settings, the progression, screen
groups with their layouts, and "LevelData" and "EndlessSave" records as the
game writes them for the data's career and endless levels.
  tools/make-game-fuzz-seeds.py        (writes fuzz/corpus/fuzz_<loader>/)
Running it again writes the same files."""
import os
import shutil
import xml.etree.ElementTree as ElementTree

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "data")
CORPUS = os.path.join(ROOT, "fuzz", "corpus")


def corpus(name):
    folder = os.path.join(CORPUS, name)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    return folder


def copy(target, *names):
    folder = corpus(target)
    for name in names:
        shutil.copyfile(os.path.join(DATA, name), os.path.join(folder, os.path.basename(name)))


def write(folder, name, text):
    with open(os.path.join(folder, name), "w", encoding="utf-8", newline="\n") as file:
        file.write(text)


def departments():
    root = ElementTree.parse(os.path.join(DATA, "LevelProgression.xml")).getroot()
    return [(d.get("name"), len(d.findall("level"))) for d in root.findall("department")]


def level_data(progress):
    """The record for the data's career; progress levels won in running order."""
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<LevelStatus seenPrologue="%d" seenEpilogue="0" seenExpertEpilogue="0">' % (progress > 0)]
    done = 0
    for index, (_, levels) in enumerate(departments()):
        lines.append('  <Department seenIntro="%d" seenOutro="0">' % (done < progress))
        for _ in range(levels):
            won = done < progress
            lines.append('    <Level played="%d" unlocked="%d" highScore="%d" achievedExpertScore="%d"/>'
                         % (won, won or done == progress, 900 + 10 * done if won else 0, won and done % 2))
            done += 1
        lines.append('    <EndlessLevel unlocked="%d" highScore="%d"/>' % (index == 0 and progress > 0,
                                                                          1500 if index == 0 else 0))
        lines.append('  </Department>')
    lines.append('</LevelStatus>')
    return "\n".join(lines) + "\n"


def endless_save(level, department, shift, bought):
    """A run of the endless level at shift, the first goodie of the first bought slots purchased."""
    root = ElementTree.parse(os.path.join(DATA, "levels", level + ".xml")).getroot()
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<EndlessGame deptIndex="%d" shiftNumber="%d" totalDollars="%d" upgradeCash="%d">'
             % (department, shift, 2400 * shift, 75 * shift - 40)]
    for index, position in enumerate(root.iter("position")):
        lines.append('  <EndlessPowerupSlot x="%s" y="%s">' % (position.get("x"), position.get("y")))
        for entry, upgrade in enumerate(position.findall("upgrade")):
            lines.append('    <EndlessPowerup type="%s" state="%s" cost="%s" purchased="%d"/>'
                         % (upgrade.get("name"), upgrade.get("state", "-1"), upgrade.get("cost"),
                            index < bought and entry == 0))
        lines.append('  </EndlessPowerupSlot>')
    lines.append('</EndlessGame>')
    return "\n".join(lines) + "\n"


def main():
    names = [name for name, _ in departments()]
    copy("fuzz_level_file", *(["levels/%s01.xml" % name for name in names] +
                              ["levels/%sEndless.xml" % name for name in names]))
    # The settings target takes a first byte: even under a career level, odd under an endless one.
    folder = corpus("fuzz_game_settings")
    with open(os.path.join(DATA, "GameSettings.xml"), encoding="utf-8") as file:
        settings = file.read()
    write(folder, "career-GameSettings.xml", "0" + settings)
    write(folder, "endless-GameSettings.xml", "1" + settings)
    copy("fuzz_level_progression", "LevelProgression.xml")
    copy("fuzz_layout_factory", "Credits.xml", "MainMenu.xml", "Options.xml", "EndlessLevelBreak.xml",
         "LevelWin.xml")
    folder = corpus("fuzz_level_data_record")
    for progress in (0, 7, 50):
        write(folder, "progress-%d" % progress, level_data(progress))
    folder = corpus("fuzz_endless_save_record")
    write(folder, "first-shift", endless_save("FashionEndless", 0, 0, 0))
    write(folder, "luxury-shift-6", endless_save("LuxuryEndless", names.index("Luxury"), 6, 4))


if __name__ == "__main__":
    main()
