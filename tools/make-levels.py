#!/usr/bin/env python3
"""Writes the game's tuning and level files from the tables below:

  data/GameSettings.xml            timings, limits, goodie prices, station and
                                   storage states, goods values, customer types,
                                   tips
  data/LevelProgression.xml        departments with their levels and endless level
  data/levels/<Level>.xml          one career level ("LevelSettings")
  data/levels/<Dept>Endless.xml    one endless department ("EndlessLevelSettings")

To retune the difficulty curve, edit LEVELS and ENDLESS (one row per level)
and rerun; the script checks every colour and shape against the
department's allow table before writing. Texts are keys of data/text.xml.
Deterministic. Usage:
    tools/make-levels.py [data folder, default data]
"""

import math
import os
import sys
from xml.sax.saxutils import quoteattr

# ---------------------------------------------------------------- game --

# Attributes of "GameSettings", in file order.
GAME_SETTINGS = [
    ("newCustomerTimeMin", 1.5), ("newCustomerTimeMax", 4.0),
    ("powerupUpgradeTimeMin", 1.0), ("powerupUpgradeTimeMax", 2.5),
    ("conveyerUpgradePauseTime", 6.0),
    ("conveyerAlarmPixels", 60),
    ("adFadeoutDelay", 20.0), ("adFadeoutTime", 2.0),
    ("bannerAdFadeoutDelay", 30.0), ("bannerAdFadeoutTime", 2.0),
    ("numberOfMistakesAllowed", 3),
    ("approvalPerDollar", 0.02),
    ("adBarLocX", 640.0), ("adBarLocY", 540.0),
    ("bannerAdBarLocX", 560.0), ("bannerAdBarLocY", 540.0),
    ("warnWhenNumCustomersLeft", 3),
    ("sameColorBonusInUnfilledCarts", False),
    ("shiftEndWarningTimeLeft1", 30.0), ("shiftEndWarningTimeLeft2", 10.0),
    ("clockFreezeLength", 15.0),
    ("mistakeEraserNumMistakesToErase", 1),
]

# Goodie prices in approval thumbs (the meter holds 5), one per purchase.
POWERUP_COSTS = [
    ("Conveyer", [2, 3, 4]),
    ("Gift", [1, 2, 3]),
    ("TripleGift", [3, 4, 5]),
    ("Sweets", [1, 2]),
    ("SuperSweets", [2, 3]),
    ("Returns", [1, 2]),
    ("WrappingPaper", [2, 3]),
    ("Ad", [2, 3, 4]),
    ("BannerAd", [3, 4, 5]),
    ("CartWrapper", [3, 4]),
    ("ClockStop", [3, 4, 5]),
    ("MistakeEraser", [4, 5]),
]

# Cart sizes a customer station grows through, with the thumbs each step costs.
CUSTOMER_STATION_STATES = [  # columns, rows, upgradeCost
    (2, 2, 1), (3, 2, 1), (3, 3, 2), (4, 3, 2), (4, 4, 3), (5, 4, 3), (5, 5, 4), (6, 5, 5),
]

STORAGE_STATION_STATES = [(2, 2, 1), (3, 3, 2), (4, 4, 3), (5, 5, 4)]

COLORS = ["Blue", "Red", "Green", "Yellow", "Purple", "Wild"]

# Shape names with their cell masks (the game's shape table).
SHAPES = [
    ("1x1", "*"), ("1x2", "*\n*"), ("1x3", "*\n*\n*"), ("1x4", "*\n*\n*\n*"), ("2x2", "**\n**"),
    ("2x3", "**\n**\n**"), ("2x4", "**\n**\n**\n**"), ("3x3", "***\n***\n***"),
    ("3x4", "***\n***\n***\n***"), ("4x4", "****\n****\n****\n****"), ("BackwardsL", ".*\n.*\n**"),
    ("BackwardsLBig", ".*\n.*\n.*\n**"), ("C", "**\n*.\n**"), ("Corner", "**\n*."),
    ("CornerBig", "***\n*..\n*.."), ("Cross", ".*.\n***\n.*."), ("Diagonal", "**.\n***\n.**"),
    ("L", "*.\n*.\n**"), ("LBig", "*.\n*.\n*.\n**"), ("S", ".**\n**."), ("T", ".*.\n***"),
    ("TBig", ".*.\n.*.\n***"), ("ThumbL", "**\n**\n*."), ("ThumbLBig", "***\n***\n*.."),
    ("ThumbR", "**\n**\n.*"), ("ThumbRBig", "***\n***\n..*"), ("W", "*..\n**.\n.**"), ("Z", "**.\n.**"),
]

DEPARTMENTS = ["Fashion", "Toys", "Housewares", "Garden", "Luxury"]

# Which colours and shapes each department may sell (Fashion, Toys,
# Housewares, Garden, Luxury).
ALLOWED_COLORS = {
    "Blue": "11111", "Red": "11111", "Green": "11111", "Yellow": "01111", "Purple": "00011",
    "Wild": "11111",
}
ALLOWED_SHAPES = {
    "1x1": "11111", "1x2": "11111", "1x3": "11111", "1x4": "11111", "2x2": "11111", "2x3": "11111",
    "2x4": "01111", "3x3": "10100", "3x4": "11101", "4x4": "01011", "BackwardsL": "11111",
    "BackwardsLBig": "10011", "C": "11001", "Corner": "11111", "CornerBig": "01011", "Cross": "11100",
    "Diagonal": "10000", "L": "11011", "LBig": "10110", "S": "11111", "T": "10100", "TBig": "11011",
    "ThumbL": "11111", "ThumbLBig": "11100", "ThumbR": "11111", "ThumbRBig": "10111", "W": "10000",
    "Z": "11111",
}

CUSTOMER_TYPES = ["SoccerMom1", "SoccerMom2", "BackstreetBoy", "TeenGirl", "ImpatientOldLady",
                  "OverweightDad", "SalaryMan", "BrattyKid", "SocietyLady", "RichMan", "CEO"]

# Customer behaviour: one row per group of types. Times in seconds; the
# request chances are for 0, 1 and 2 ads on the floor.
CUSTOMERS = [
    dict(types="SoccerMom1, SoccerMom2", patient=(45, 60), impatient=(12, 16), panic=8,
         ready=1.2, full=1.5, request=(5, 8), gap=(6, 10), object_chance=0.3, dollars=(10, 15),
         full_cart=False, same_color=False, unique=False, max_appearances=0, chances=(0.3, 0.5, 0.7)),
    dict(types="BackstreetBoy, TeenGirl", patient=(35, 45), impatient=(10, 14), panic=7,
         ready=1.2, full=1.4, request=(4, 7), gap=(5, 9), object_chance=0.5, dollars=(10, 20),
         full_cart=False, same_color=False, unique=False, max_appearances=0, chances=(0.4, 0.6, 0.8)),
    dict(types="ImpatientOldLady", patient=(22, 30), impatient=(8, 10), panic=6,
         ready=1.1, full=1.3, request=(4, 6), gap=(6, 10), object_chance=0.2, dollars=(15, 20),
         full_cart=False, same_color=False, unique=False, max_appearances=0, chances=(0.2, 0.4, 0.6)),
    dict(types="OverweightDad", patient=(50, 65), impatient=(14, 18), panic=8,
         ready=1.2, full=1.5, request=(5, 8), gap=(8, 12), object_chance=0.4, dollars=(10, 15),
         full_cart=True, same_color=False, unique=False, max_appearances=0, chances=(0.2, 0.4, 0.6)),
    dict(types="SalaryMan", patient=(28, 36), impatient=(8, 12), panic=6,
         ready=1.2, full=1.4, request=(4, 6), gap=(5, 8), object_chance=0.5, dollars=(15, 25),
         full_cart=False, same_color=False, unique=False, max_appearances=0, chances=(0.3, 0.5, 0.7)),
    dict(types="BrattyKid", patient=(20, 28), impatient=(8, 10), panic=5,
         ready=1.3, full=1.5, request=(3, 5), gap=(4, 7), object_chance=0.6, dollars=(5, 10),
         full_cart=False, same_color=False, unique=False, max_appearances=0, chances=(0.5, 0.7, 0.9)),
    dict(types="SocietyLady", patient=(40, 50), impatient=(10, 14), panic=7,
         ready=1.1, full=1.6, request=(5, 8), gap=(6, 10), object_chance=0.4, dollars=(20, 30),
         full_cart=False, same_color=True, unique=False, max_appearances=0, chances=(0.3, 0.5, 0.7)),
    dict(types="RichMan", patient=(35, 45), impatient=(10, 14), panic=7,
         ready=1.1, full=1.6, request=(5, 8), gap=(6, 10), object_chance=0.5, dollars=(25, 35),
         full_cart=True, same_color=False, unique=False, max_appearances=0, chances=(0.3, 0.5, 0.7)),
    dict(types="CEO", patient=(30, 40), impatient=(8, 12), panic=6,
         ready=1.1, full=1.8, request=(4, 6), gap=(5, 8), object_chance=0.6, dollars=(40, 60),
         full_cart=True, same_color=True, unique=True, max_appearances=0, chances=(0.4, 0.6, 0.8)),
]

# Lose-screen tips: text key, first level, last level.
TIPS = [
    ("gametext.Tip01", 1, 50), ("gametext.Tip02", 1, 50), ("gametext.Tip03", 1, 50),
    ("gametext.Tip04", 1, 50), ("gametext.Tip05", 1, 50), ("gametext.Tip06", 3, 50),
    ("gametext.Tip07", 1, 50), ("gametext.Tip08", 1, 10),
]

# -------------------------------------------------------------- levels --

# One row per career level, in play order within each department.
#   goal, expert    dollars to win, dollars for the expert rating
#   belt            (speed px/s, smallest gap, largest gap, sped-up speed)
#   stations        number of customer stations and their starting state
LEVELS = [
    dict(name="Fashion01", department="Fashion", intro="gametext.Fashion01Intro",
         goal=150, expert=240, customers=8, helper=(0.0, 0), good_piece=(0.6, 1.1),
         belt=(28, 30, 70, 90), stations=(3, 3), storage=None,
         customer_ratios={"SoccerMom1": 1.0, "SoccerMom2": 1.0, "TeenGirl": 0.5},
         colors={"Blue": 1.0, "Red": 1.0, "Green": 1.0},
         shapes={"1x1": 0.5, "1x2": 1.0, "1x3": 0.6, "2x2": 1.0, "2x3": 0.3, "Corner": 0.8, "L": 0.5}),
]

# One row per endless department.
ENDLESS = [
    dict(name="FashionEndless", department="Fashion", shift_length=120, goal_start=120,
         goal_increases=[0, 40, 60, 80, 100], belt_speed_multiplier=1.05, helper=(0.02, 1),
         wait_for_last_customer=True, good_piece=(0.6, 1.1), belt=(30, 30, 70, 90), stations=(2, 3),
         storage=None,
         ratio_sets={
             "Easy": {"SoccerMom1": 1.0, "SoccerMom2": 1.0, "TeenGirl": 0.5},
             "Mixed": {"SoccerMom1": 1.0, "TeenGirl": 1.0, "ImpatientOldLady": 0.5, "SalaryMan": 0.5},
             "Busy": {"TeenGirl": 1.0, "SalaryMan": 1.0, "BrattyKid": 0.6, "SocietyLady": 0.4, "CEO": 0.1},
         },
         ratio_progression=["Easy", "Easy, Mixed", "Mixed", "Mixed, Busy", "Busy"],
         # colour or shape: (ratio, multiplier per shift)
         colors={"Blue": (1.0, 1.0), "Red": (1.0, 1.0), "Green": (1.0, 1.0), "Wild": (0.02, 1.15)},
         shapes={"1x1": (0.5, 0.95), "1x2": (1.0, 1.0), "1x3": (0.6, 1.0), "2x2": (1.0, 1.0),
                 "2x3": (0.3, 1.1), "Corner": (0.8, 1.0), "L": (0.5, 1.05), "S": (0.2, 1.1),
                 "T": (0.2, 1.1)},
         # Goodie slots: position and the goodies offered there, cheapest first
         # (name, station/storage state or None, cost in dollars).
         upgrades=[
             ((560, 214), [("CustomerStation", 1, 100), ("CustomerStation", 2, 150),
                           ("CustomerStation", 3, 200)]),
             ((150, 370), [("StorageStation", 1, 120), ("StorageStation", 2, 180)]),
             ((150, 300), [("Sweets", None, 80), ("SuperSweets", None, 160)]),
             ((700, 300), [("GiftBox", None, 100), ("TripleGiftBox", None, 220)]),
             ((700, 370), [("ClockStop", None, 150)]),
             ((150, 230), [("MistakeEraser", None, 200)]),
             ((700, 230), [("BeltStopper", None, 120)]),
             ((640, 540), [("AdBar", None, 100), ("BannerAdBar", None, 250)]),
         ]),
]

# Where things stand on the floor (first values; tuned with the floor's objects).
STATION_Y = 214
STATION_X0 = 200
STATION_STEP = 180
BELT = dict(x=140, y=470, length=620)


# -------------------------------------------------------------- writing --

def value(v):
    if isinstance(v, bool):
        return "1" if v else "0"
    if isinstance(v, float):
        return ("%.4f" % v).rstrip("0").rstrip(".") if v != int(v) else "%d.0" % v
    return str(v)


def element(name, attrs, indent, children=None):
    pad = "  " * indent
    text = " ".join("%s=%s" % (k, quoteattr(value(v))) for k, v in attrs)
    head = pad + "<" + name + (" " + text if text else "")
    if not children:
        return [head + "/>"]
    return [head + ">"] + children + [pad + "</" + name + ">"]


def write(path, lines, comment):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write('<?xml version="1.0" encoding="UTF-8"?>\n')
        out.write("<!-- " + comment + " Written by tools/make-levels.py: edit its tables, not this file. -->\n")
        out.write("\n".join(lines) + "\n")
    print("wrote " + path)


def cells(mask):
    return mask.count("*")


def game_settings():
    body = []
    states = []
    for k, (cols, rows, cost) in enumerate(CUSTOMER_STATION_STATES):
        n = cols * rows
        states += element("state", [
            ("id", k + 1), ("columns", cols), ("rows", rows), ("baseDollars", 5 * n), ("upgradeCost", cost),
            ("fullContainerDollars", 2 * n), ("sameColorDollars", 3 * n),
            ("readyStateSquares", int(math.ceil(n * 0.5))), ("ringUpApprovalBase", 0.2),
            ("ringUpApprovalPerDollar", 0.005), ("ringUpApprovalFullCartBonus", 0.3),
            ("ringUpApprovalFullCartSameColorBonus", 0.5)], 3)
    body += element("CustomerStationStates", [], 2, states)
    states = []
    for k, (cols, rows, cost) in enumerate(STORAGE_STATION_STATES):
        states += element("state", [("id", k + 1), ("columns", cols), ("rows", rows), ("upgradeCost", cost)], 3)
    body += element("StorageStationStates", [], 2, states)
    values = []
    for color in COLORS:
        values += element("color", [("name", color), ("value", 5), ("tipValue", 1),
                                    ("approval", 0.1 if color == "Wild" else 0.05)], 3)
    for shape, mask in SHAPES:
        n = cells(mask)
        values += element("shape", [("name", shape), ("value", 2 * n), ("tipValue", n // 2),
                                    ("approval", round(0.01 * n, 2))], 3)
    body += element("CommodityValues", [], 2, values)
    body += element("GameTips", [], 2, [line for key, first, last in TIPS for line in element(
        "tip", [("textId", key), ("firstLevel", first), ("lastLevel", last)], 3)])
    for name, costs in POWERUP_COSTS:
        body += element(name + "PowerupCostScale", [], 2,
                        [line for c in costs for line in element("powerup", [("cost", c)], 3)])
    customers = []
    for c in CUSTOMERS:
        chances = [line for level, chance in enumerate(c["chances"])
                   for line in element("ads", [("level", level), ("requestChance", chance)], 5)]
        customers += element("Customer", [
            ("type", c["types"]),
            ("patientTimeMin", float(c["patient"][0])), ("patientTimeMax", float(c["patient"][1])),
            ("impatientTimeMin", float(c["impatient"][0])), ("impatientTimeMax", float(c["impatient"][1])),
            ("veryImpatientTime", float(c["panic"])),
            ("sweetPatientTimeMultiplier", 1.5), ("superSweetPatientTimeMultiplier", 2.0),
            ("requestPatientTimeMultiplier", 1.25),
            ("readyCartPatientTimeMultiplier", c["ready"]), ("fullCartPatientTimeMultiplier", c["full"]),
            ("requestTimeMin", float(c["request"][0])), ("requestTimeMax", float(c["request"][1])),
            ("requestTimeFade", 1.0),
            ("requestGapMin", float(c["gap"][0])), ("requestGapMax", float(c["gap"][1])),
            ("oneTimeRequestFlag", False),
            ("approvalPerColorRequestFulfilled", 0.3), ("approvalPerObjectRequestFulfilled", 0.5),
            ("cartDollarIncreasePerColorRequestFulfilled", c["dollars"][0]),
            ("cartDollarIncreasePerObjectRequestFulfilled", c["dollars"][1]),
            ("objectRequestChance", c["object_chance"]),
            ("fullCartRingupRequirement", c["full_cart"]), ("sameColorRingupRequirement", c["same_color"]),
            ("uniqueFlag", c["unique"]), ("maxLevelAppearances", c["max_appearances"])], 3,
            element("CustomerRequestChance", [], 4, chances))
    body += element("Customers", [], 2, customers)
    named = {n for c in CUSTOMERS for n in (t.strip() for t in c["types"].split(","))}
    assert named == set(CUSTOMER_TYPES), "every customer type needs a row"
    return ["<Settings>"] + element("GameSettings", GAME_SETTINGS, 1, body) + ["</Settings>"]


def check_allowed(department, colors, shapes):
    column = DEPARTMENTS.index(department)
    for name, ratio in colors.items():
        assert name in ALLOWED_COLORS, name
        assert ratio == 0 or ALLOWED_COLORS[name][column] == "1", "%s may not sell %s" % (department, name)
    for name, ratio in shapes.items():
        assert name in ALLOWED_SHAPES, name
        assert ratio == 0 or ALLOWED_SHAPES[name][column] == "1", "%s may not sell %s" % (department, name)


def customer_lines(ratios, indent):
    lines = []
    for name, ratio in ratios.items():
        assert name in CUSTOMER_TYPES, name
        lines += element("customer", [("type", name), ("ratio", float(ratio))], indent)
    return lines


def layout(level, indent, endless):
    speed, gap_min, gap_max, fast = level["belt"]
    lines = element("Conveyer", [
        ("x", float(BELT["x"])), ("y", float(BELT["y"])), ("length", BELT["length"]), ("vertical", False),
        ("reversed", False), ("speed", float(speed)), ("pixelsBetweenShapesMin", gap_min),
        ("pixelsBetweenShapesMax", gap_max), ("speedUpWhen", 120), ("speedUpUntil", 360),
        ("speedUpSpeed", float(fast)), ("upgradable", False)], indent)
    count, state = level["stations"]
    assert 0 <= state <= len(CUSTOMER_STATION_STATES)
    for k in range(count):
        lines += element("CustomerStation", [("x", float(STATION_X0 + k * STATION_STEP)), ("y", float(STATION_Y)),
                                             ("state", state), ("hasCustomer", k == 0)], indent)
    if level["storage"] is not None:
        lines += element("StorageStation", [("x", 150.0), ("y", 300.0), ("state", level["storage"])], indent)
    return element("LevelLayout", [], indent - 1, lines)


def level_file(level):
    check_allowed(level["department"], level["colors"], level["shapes"])
    attrs = [("dollarGoal", level["goal"]), ("expertDollarGoal", level["expert"]),
             ("numCustomers", level["customers"]), ("rondoAppearanceChance", float(level["helper"][0])),
             ("maxRondoAppearances", level["helper"][1]),
             ("conveyerGoodPieceChance", level["good_piece"][0]),
             ("conveyerGoodPieceChanceMultiplier", level["good_piece"][1])]
    if level.get("intro"):
        attrs.append(("introTextId", level["intro"]))
    ratios = [line for name in COLORS if name in level["colors"]
              for line in element("color", [("name", name), ("ratio", float(level["colors"][name]))], 3)]
    ratios += [line for name, _ in SHAPES if name in level["shapes"]
               for line in element("shape", [("name", name), ("ratio", float(level["shapes"][name]))], 3)]
    children = element("CustomerRatios", [], 2, customer_lines(level["customer_ratios"], 3))
    children += element("CommodityRatios", [], 2, ratios)
    children += layout(level, 3, False)
    return ["<Level>"] + element("LevelSettings", attrs, 1, children) + ["</Level>"]


def endless_file(level):
    check_allowed(level["department"], {k: v[0] for k, v in level["colors"].items()},
                  {k: v[0] for k, v in level["shapes"].items()})
    attrs = [("shiftLength", level["shift_length"]), ("shiftDollarGoalStart", level["goal_start"]),
             ("beltSpeedMultiplier", level["belt_speed_multiplier"]),
             ("rondoAppearanceChance", float(level["helper"][0])), ("maxRondoAppearances", level["helper"][1]),
             ("waitForLastCustomerToEndShift", level["wait_for_last_customer"]),
             ("conveyerGoodPieceChance", level["good_piece"][0]),
             ("conveyerGoodPieceChanceMultiplier", level["good_piece"][1])]
    children = element("ShiftGoalIncreaseProgression", [], 2, [
        line for k, increase in enumerate(level["goal_increases"])
        for line in element("shift", [("number", k + 1), ("goalIncrease", increase)], 3)])
    slots = []
    for (x, y), offers in level["upgrades"]:
        entries = []
        for name, state, cost in offers:
            attrs_u = [("name", name)]
            if state is not None:
                limit = len(CUSTOMER_STATION_STATES if name == "CustomerStation" else STORAGE_STATION_STATES)
                assert 0 <= state <= limit
                attrs_u.append(("state", state))
            attrs_u.append(("cost", cost))
            entries += element("upgrade", attrs_u, 4)
        slots += element("position", [("x", float(x)), ("y", float(y))], 3, entries)
    children += element("AvailableUpgrades", [], 2, slots)
    sets = level["ratio_sets"]
    progression = []
    for k, names in enumerate(level["ratio_progression"]):
        for name in names.split(","):
            assert name.strip() in sets, name
        progression += element("shift", [("number", k + 1), ("customerRatioSets", names)], 3)
    children += element("CustomerRatioSetProgression", [], 2, progression)
    children += element("CustomerRatioSets", [], 2, [
        line for name, ratios in sets.items()
        for line in element("CustomerRatioSet", [("name", name)], 3, customer_lines(ratios, 4))])
    ratios = [line for name in COLORS if name in level["colors"]
              for line in element("color", [("name", name), ("ratio", float(level["colors"][name][0])),
                                            ("ratioMultiplier", float(level["colors"][name][1]))], 3)]
    ratios += [line for name, _ in SHAPES if name in level["shapes"]
               for line in element("shape", [("name", name), ("ratio", float(level["shapes"][name][0])),
                                             ("ratioMultiplier", float(level["shapes"][name][1]))], 3)]
    children += element("CommodityRatios", [], 2, ratios)
    children += layout(level, 3, True)
    return ["<Level>"] + element("EndlessLevelSettings", attrs, 1, children) + ["</Level>"]


def progression():
    lines = []
    for department in DEPARTMENTS:
        levels = [lv for lv in LEVELS if lv["department"] == department]
        endless = [e for e in ENDLESS if e["department"] == department]
        if not levels:
            continue
        assert len(endless) == 1, department
        body = element("endlesslevel", [("name", endless[0]["name"])], 2)
        for lv in levels:
            body += element("level", [("name", lv["name"])], 2)
        # Unlocking a department's first level opens its endless store too.
        lines += element("department", [("name", department), ("endlessUnlocks", department)], 1, body)
    return ["<LevelProgression>"] + lines + ["</LevelProgression>"]


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else "data"
    write(os.path.join(data, "GameSettings.xml"), game_settings(),
          "The game's tuning, read each time a level or an endless shift loads.")
    write(os.path.join(data, "LevelProgression.xml"), progression(),
          "The career: departments in play order, their levels and endless level.")
    for level in LEVELS:
        write(os.path.join(data, "levels", level["name"] + ".xml"), level_file(level),
              "Career level " + level["name"] + ".")
    for level in ENDLESS:
        write(os.path.join(data, "levels", level["name"] + ".xml"), endless_file(level),
              "Endless shifts of the " + level["department"] + " department.")


if __name__ == "__main__":
    main()
