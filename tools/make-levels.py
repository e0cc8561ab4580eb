#!/usr/bin/env python3
"""Writes the game's tuning, the career and its texts from the tables below:

  data/GameSettings.xml            timings, limits, goodie prices, station and
                                   storage states, goods values, customer types,
                                   tips
  data/LevelProgression.xml        the departments in play order with their
                                   movies, levels, merit badges and endless level
  data/levels/<Level>.xml          one career level ("LevelSettings")
  data/levels/<Dept>Endless.xml    one endless department ("EndlessLevelSettings")
  data/text.xml                    the block of level texts (nameplates, intro
                                   lines, feature screens); the rest is kept

To retune the difficulty curve, edit CAREER (one row per level) and ENDLESS
(one row per department); FEATURES says which level brings which customer
group or goodie and carries which merit badge. The script checks every colour
and shape against the department's allow table and every name against the
game's tables before writing. Deterministic. Usage:
    tools/make-levels.py [data folder, default data]
"""

import math
import os
import re
import sys
from xml.sax.saxutils import escape, quoteattr

# ---------------------------------------------------------------- game --

# ---------------------------------------------------------------- adverts --
# The advert rail ("AdSign", 70 x 96) hangs on the wall right of the customer
# line, the banner stand ("BannerAdSign", 78 x 128) stands beside the belt's
# far end. Their goodie boxes (97 x 99) stand on the wall either side of the
# customer line; an endless run sells both goodies from the advert box's
# place, one sign at a time.
AD_SIGN_AT, AD_SIGN_SIZE = (624.0, 3.0), (70, 96)
BANNER_SIGN_AT, BANNER_SIGN_SIZE = (721.0, 470.0), (78, 128)
AD_BOX_AT = (98.0, 1.0)
BANNER_BOX_AT = (526.0, 1.0)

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
    ("adBarLocX", AD_SIGN_AT[0]), ("adBarLocY", AD_SIGN_AT[1]),
    ("bannerAdBarLocX", BANNER_SIGN_AT[0]), ("bannerAdBarLocY", BANNER_SIGN_AT[1]),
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

# The goodies and merit badges as the game's tables name them.
POWERUP_TYPES = ["CustomerStation", "BeltStopper", "AdBar", "Sweets", "StorageStation", "GiftBox", "Returns",
                 "WrappingPaper", "SuperSweets", "TripleGiftBox", "BannerAdBar", "CartWrapper", "ClockStop",
                 "MistakeEraser"]
MERIT_BADGES = ["Ad", "BeltStopper", "BiggerCart", "Rondo", "Gift", "BiggerStorage", "SuperAd", "SuperSweets",
                "SuperWrapper", "Sweets", "TripleGift", "WrappingPaper", "BusinessMen", "Ceo", "Kids", "Seniors",
                "SoccerMoms", "SuburbanDads", "Teens", "UpperCrust"]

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
         full_cart=False, same_color=True, unique=False, max_appearances=1, chances=(0.3, 0.5, 0.7)),
    dict(types="RichMan", patient=(35, 45), impatient=(10, 14), panic=7,
         ready=1.1, full=1.6, request=(5, 8), gap=(6, 10), object_chance=0.5, dollars=(25, 35),
         full_cart=True, same_color=False, unique=False, max_appearances=0, chances=(0.3, 0.5, 0.7)),
    dict(types="CEO", patient=(30, 40), impatient=(8, 12), panic=6,
         ready=1.1, full=1.8, request=(4, 6), gap=(5, 8), object_chance=0.6, dollars=(40, 60),
         full_cart=True, same_color=True, unique=True, max_appearances=1, chances=(0.4, 0.6, 0.8)),
]

# Lose-screen tips: text key, first level, last level.
TIPS = [
    ("gametext.Tip01", 1, 50), ("gametext.Tip02", 1, 50), ("gametext.Tip03", 1, 50),
    ("gametext.Tip04", 1, 50), ("gametext.Tip05", 1, 50), ("gametext.Tip06", 3, 50),
    ("gametext.Tip07", 1, 50), ("gametext.Tip08", 1, 10),
]

# -------------------------------------------------------------- levels --

# The career's difficulty curve: one row per level, in play order; each
# department has ten (the level map's floor). Columns:
#   goal, expert    dollars to win, dollars for the expert rating; the goal is
#                   a whole number of dollars per customer that never falls
#                   within a department (tests/Game/Level/DifficultyCurveTest),
#                   the expert about a third more. tools/check-curve.sh has
#                   the level bot play them all.
#   cust            customers in the level
#   pace            seconds between customers (min, max): the level's override
#                   of the game settings
#   belt            belt speed (px/s); the belt speeds up to 3x when empty
#   gap             smallest and largest gap between goods (px)
#   st, state       customer stations and their starting state
#   shapes, colors  how many of the department's goods (SHAPE_ORDER,
#                   COLOR_ORDER) the level sells, easiest first
#   belts           belts on the floor: a second one runs down the right side,
#                   where it leaves room for three stations (with bigger carts)
CAREER_COLUMNS = ("name", "goal", "expert", "cust", "pace", "belt", "gap", "st", "state", "shapes", "colors",
                  "belts")
CAREER = [
    # Fashion: three colours, small goods, a gentle belt.
    ("Fashion01", 160, 220, 8, (2.5, 5.0), 28, (30, 70), 2, 3, 6, 3, 1),
    ("Fashion02", 189, 260, 9, (2.4, 4.8), 29, (30, 70), 2, 3, 7, 3, 1),
    ("Fashion03", 220, 300, 10, (2.3, 4.6), 30, (30, 68), 3, 3, 7, 3, 1),
    ("Fashion04", 220, 300, 10, (2.2, 4.5), 30, (28, 66), 3, 2, 8, 3, 1),
    ("Fashion05", 253, 340, 11, (2.2, 4.4), 31, (28, 64), 3, 2, 9, 3, 1),
    ("Fashion06", 288, 390, 12, (2.1, 4.3), 32, (28, 62), 3, 2, 9, 3, 1),
    ("Fashion07", 312, 420, 12, (2.0, 4.2), 33, (26, 60), 3, 3, 10, 3, 1),
    ("Fashion08", 351, 470, 13, (2.0, 4.1), 34, (26, 60), 3, 3, 11, 3, 1),
    ("Fashion09", 392, 530, 14, (1.9, 4.0), 35, (26, 58), 3, 3, 12, 3, 1),
    ("Fashion10", 435, 590, 15, (1.9, 3.9), 36, (24, 56), 3, 3, 13, 3, 1),
    # Toys: yellow joins, bulkier boxes.
    ("Toys01", 360, 490, 12, (2.0, 4.0), 32, (28, 62), 3, 3, 8, 4, 1),
    ("Toys02", 390, 530, 13, (2.0, 4.0), 33, (28, 60), 3, 3, 9, 4, 1),
    ("Toys03", 403, 540, 13, (1.9, 3.9), 34, (26, 60), 3, 3, 10, 4, 1),
    ("Toys04", 448, 600, 14, (1.9, 3.8), 35, (26, 58), 3, 3, 10, 4, 1),
    ("Toys05", 462, 620, 14, (1.8, 3.8), 36, (26, 58), 3, 3, 11, 4, 1),
    ("Toys06", 510, 690, 15, (1.8, 3.7), 37, (24, 56), 3, 3, 12, 4, 1),
    ("Toys07", 525, 710, 15, (1.8, 3.6), 38, (24, 56), 3, 3, 12, 4, 1),
    ("Toys08", 576, 780, 16, (1.7, 3.6), 39, (24, 54), 3, 3, 13, 4, 1),
    ("Toys09", 592, 800, 16, (1.7, 3.5), 40, (22, 54), 3, 3, 14, 4, 1),
    ("Toys10", 646, 870, 17, (1.7, 3.4), 41, (22, 52), 3, 4, 15, 4, 1),
    # Housewares: business people and bulkier goods.
    ("Housewares01", 525, 710, 15, (1.8, 3.6), 36, (26, 58), 3, 3, 9, 4, 1),
    ("Housewares02", 576, 780, 16, (1.8, 3.5), 37, (26, 56), 3, 3, 10, 4, 1),
    ("Housewares03", 592, 800, 16, (1.7, 3.5), 38, (24, 56), 3, 3, 11, 4, 1),
    ("Housewares04", 629, 850, 17, (1.7, 3.4), 39, (24, 54), 3, 3, 12, 4, 1),
    ("Housewares05", 646, 870, 17, (1.7, 3.3), 40, (24, 54), 3, 3, 12, 4, 1),
    ("Housewares06", 702, 950, 18, (1.6, 3.3), 41, (22, 52), 3, 3, 13, 4, 1),
    ("Housewares07", 702, 950, 18, (1.6, 3.2), 42, (22, 52), 3, 3, 14, 4, 1),
    ("Housewares08", 760, 1030, 19, (1.6, 3.1), 43, (22, 50), 3, 3, 15, 4, 1),
    ("Housewares09", 760, 1030, 19, (1.5, 3.1), 44, (20, 50), 3, 3, 15, 4, 1),
    ("Housewares10", 860, 1160, 20, (1.5, 3.0), 45, (20, 48), 3, 4, 16, 4, 1),
    # Garden: purple joins, big planters.
    ("Garden01", 684, 920, 18, (1.6, 3.2), 40, (24, 54), 3, 3, 10, 5, 1),
    ("Garden02", 702, 950, 18, (1.6, 3.2), 41, (24, 54), 3, 3, 11, 5, 1),
    ("Garden03", 760, 1030, 19, (1.6, 3.1), 42, (22, 52), 3, 3, 12, 5, 1),
    ("Garden04", 760, 1030, 19, (1.5, 3.1), 43, (22, 52), 3, 3, 13, 5, 1),
    ("Garden05", 820, 1110, 20, (1.5, 3.0), 44, (22, 50), 3, 3, 13, 5, 1),
    ("Garden06", 840, 1130, 20, (1.5, 3.0), 45, (22, 50), 3, 3, 14, 5, 1),
    ("Garden07", 882, 1190, 21, (1.4, 2.9), 46, (20, 48), 3, 3, 15, 5, 1),
    ("Garden08", 903, 1220, 21, (1.4, 2.9), 47, (20, 48), 3, 3, 15, 5, 1),
    ("Garden09", 946, 1280, 22, (1.4, 2.8), 48, (20, 46), 3, 3, 16, 5, 1),
    ("Garden10", 1012, 1370, 22, (1.3, 2.8), 49, (20, 46), 3, 4, 17, 5, 1),
    # Luxury: everything at once, and a second belt near the end.
    ("Luxury01", 800, 1080, 20, (1.5, 3.0), 44, (22, 50), 3, 3, 11, 5, 1),
    ("Luxury02", 820, 1110, 20, (1.5, 2.9), 45, (22, 50), 3, 3, 12, 5, 1),
    ("Luxury03", 882, 1190, 21, (1.4, 2.9), 46, (22, 48), 3, 3, 13, 5, 1),
    ("Luxury04", 882, 1190, 21, (1.4, 2.8), 47, (20, 48), 3, 3, 14, 5, 1),
    ("Luxury05", 946, 1280, 22, (1.4, 2.8), 48, (20, 46), 3, 3, 15, 5, 1),
    ("Luxury06", 968, 1310, 22, (1.3, 2.7), 49, (20, 46), 3, 3, 16, 5, 1),
    ("Luxury07", 1012, 1370, 23, (1.3, 2.7), 50, (20, 44), 2, 4, 17, 5, 2),
    ("Luxury08", 1035, 1400, 23, (1.3, 2.6), 51, (18, 44), 2, 4, 18, 5, 2),
    ("Luxury09", 1080, 1460, 24, (1.2, 2.6), 52, (18, 42), 2, 5, 19, 5, 2),
    ("Luxury10", 1200, 1620, 25, (1.2, 2.5), 54, (18, 40), 2, 5, 20, 5, 2),
]

# Each department's goods, easiest first: a level sells the first n of them.
# The shapes are weighted so that the newest ones stay rarer.
COLOR_ORDER = ["Blue", "Red", "Green", "Yellow", "Purple"]
SHAPE_ORDER = {
    "Fashion": ["1x2", "2x2", "Corner", "1x1", "1x3", "L", "2x3", "BackwardsL", "S", "Z", "T", "ThumbL",
                "ThumbR", "1x4", "C", "Cross", "LBig", "TBig", "3x3", "W", "Diagonal"],
    "Toys": ["1x2", "2x2", "1x1", "Corner", "1x3", "2x3", "L", "S", "BackwardsL", "Z", "ThumbL", "ThumbR",
             "1x4", "2x4", "C", "TBig", "Cross", "ThumbLBig", "CornerBig", "3x4", "4x4"],
    "Housewares": ["1x2", "2x2", "1x1", "1x3", "Corner", "2x3", "BackwardsL", "T", "S", "Z", "ThumbL", "ThumbR",
                   "1x4", "2x4", "LBig", "Cross", "ThumbLBig", "ThumbRBig", "3x3", "3x4"],
    "Garden": ["1x2", "2x2", "1x1", "Corner", "1x3", "2x3", "L", "BackwardsL", "S", "Z", "ThumbL", "ThumbR",
               "1x4", "2x4", "LBig", "BackwardsLBig", "TBig", "CornerBig", "ThumbRBig", "4x4"],
    "Luxury": ["1x2", "2x2", "1x1", "Corner", "1x3", "2x3", "L", "BackwardsL", "S", "Z", "ThumbL", "ThumbR",
               "C", "1x4", "2x4", "TBig", "BackwardsLBig", "CornerBig", "ThumbRBig", "3x4", "4x4"],
}

# The first level from which Wild goods come, and their ratio by department:
# the later stores, with their one-colour customers, bring a few more.
WILD_FROM = 5
WILD_RATIO = {"Fashion": 0.05, "Toys": 0.05, "Housewares": 0.06, "Garden": 0.08, "Luxury": 0.1}

# Customer groups: the new-feature label that brings them, their types and
# their ratio once they shop.
CUSTOMER_GROUPS = {
    "SoccerMoms": (["SoccerMom1", "SoccerMom2"], 1.0),
    "Teens": (["BackstreetBoy", "TeenGirl"], 0.8),
    "OldLadies": (["ImpatientOldLady"], 0.6),
    "Kids": (["BrattyKid"], 0.7),
    "Dads": (["OverweightDad"], 0.5),
    "BizMen": (["SalaryMan"], 0.7),
    # Customers who pay only for a full cart in one colour hold their station
    # for long: few of them, or they take every station at once.
    "RichLadies": (["SocietyLady"], 0.08),
    "RichMen": (["RichMan"], 0.3),
    "CEO": (["CEO"], 0.1),
}
# At its first level a new group comes this much more often, to show it off.
NEW_GROUP_BOOST = 2.0

# What each career level brings, by running number from 1: the new-feature
# label ("gameintrotext." + label; the table of the feature screen), and the
# merit badge the level carries: the badge of its customer group or goodie
# is earned by winning the level that first brings it. Storage and the second
# upper-crust group have no badge of their own.
FEATURES = [
    # level, label, badge
    (1, "SoccerMoms", "SoccerMoms"),
    (2, "Teens", "Teens"),
    (3, "Gift", "Gift"),
    (4, "BiggerCart", "BiggerCart"),
    (6, "OldLadies", "Seniors"),
    (7, "Sweets", "Sweets"),
    (9, "Storage", None),
    (11, "Kids", "Kids"),
    (12, "Dads", "SuburbanDads"),
    (14, "BeltStopper", "BeltStopper"),
    (16, "Advertisements", "Ad"),
    (18, "WrappingPaper", "WrappingPaper"),
    (19, "Rondo", "Rondo"),
    (21, "BizMen", "BusinessMen"),
    (23, "BiggerStorage", "BiggerStorage"),
    (25, "SuperSweets", "SuperSweets"),
    (27, "RichLadies", "UpperCrust"),
    (29, "TripleGifts", "TripleGift"),
    (32, "BigAds", "SuperAd"),
    (34, "RichMen", None),
    (37, "SuperWrapper", "SuperWrapper"),
    (41, "CEO", "Ceo"),
]

# Tutorial events: name, first and last career level, shown in endless
# shifts, and the message. Each shows the first time its subject matters,
# from the level that brings it (FEATURES, WILD_FROM) for a few levels.
TUTORIALS = [
    ("ImpatientCustomerLeaves", 1, 10, False,
     "Too slow! That customer walked out. Fill carts before patience runs out."),
    ("TrashWarning", 1, 5, False,
     "Goods at the end of the belt fall off! Grab this one and put it in a cart."),
    ("ItemTrashed", 1, 5, False,
     "Goods fell off the end of the belt. Each one lost is a mistake."),
    ("TwoMistakes", 1, 10, True,
     "Careful: two mistakes! One more and the store owner sends you home."),
    ("ObjectAppears", 1, 1, False,
     "Here come the goods! Drag one into a customer's cart. Right-click to turn it."),
    ("ObjectPlacedInCart", 1, 2, False,
     "Nice fit! Fill the cart, then ring it up for cash."),
    ("CartReady", 1, 2, False,
     "This cart can be rung up now. Click the register button to get paid."),
    ("CartRungUp", 1, 2, False,
     "Cha-ching! Fuller carts pay more, and one colour pays best."),
    ("CartFull", 1, 3, False,
     "A full cart! Ring it up for a big bonus."),
    ("GoalReached", 1, 3, False,
     "Sales goal reached! Keep selling to hit the super goal."),
    ("CustomerImpatient", 1, 5, False,
     "This customer is getting impatient. Ring up their cart soon!"),
    ("GiftReadyForPurchase", 3, 5, False,
     "Enough approval for a gift! Click the gift box to bring in an extra customer."),
    ("GiftNotPurchased20CustomersLeft", 3, 6, False,
     "Gifts bring extra customers. Buy one while you still can!"),
    ("ObjectRequest", 16, 20, True,
     "This customer wants what the bubble shows. Bring exactly that for extra cash."),
    ("CartUpgradeReadyForPurchase", 4, 6, False,
     "A bigger cart is ready! Click it to upgrade this checkout."),
    ("SweetsReadyForPurchase", 7, 9, False,
     "Sweets for sale! Drop them on a customer to make them wait longer."),
    ("WrappingPaperReadyForPurchase", 18, 20, False,
     "Wrapping paper is ready! Wrapped goods match any colour."),
    ("BeltStopperReadyForPurchase", 14, 16, False,
     "The belt stopper is ready! Buy it, then press it to pause the belt."),
    ("AdReadyForPurchase", 16, 18, False,
     "You can hang an advert! Adverts make customers ask for special goods."),
    ("AdPurchased", 16, 18, False,
     "Your advert is up. Watch for customers asking for what it shows."),
    ("WildObjectAppears", WILD_FROM, WILD_FROM + 2, False,
     "Rainbow goods match every colour in a cart. Grab this one!"),
    ("CartWrapperReadyForPurchase", 37, 39, False,
     "The cart wrapper is ready! Drop it on a cart to make all its goods one colour."),
    ("CeoAppears", 41, 43, False,
     "The big boss is here! A full cart in one colour, and make it snappy."),
    ("RondoAppears", 19, 22, False,
     "Rondo is on the belt! Drop him in a cart and he fills the gaps himself."),
    ("EndlessQuotaReached", 0, 0, True,
     "Sales goal made! Everything you sell from now on is extra cash for goodies."),
    ("BuyGoodiesAppears", 0, 0, True,
     "Spend your extra cash on goodies for the next shift."),
    ("CustomerStationNotUpgraded1", 4, 10, False,
     "This checkout still has a small cart. Upgrade it when you have the approval."),
    ("CustomerStationNotUpgraded2", 4, 10, False,
     "Bigger carts hold more and pay more. Upgrade this checkout!"),
    ("CustomerStationNotUpgraded3", 11, 20, False,
     "This checkout could use a bigger cart too."),
    ("CustomerStationNotUpgraded4", 21, 30, False,
     "Don't forget this checkout: a bigger cart is waiting."),
    ("ItemHitSensor", 1, 3, False,
     "The belt speeds up when it runs empty. Keep the goods moving!"),
    ("StorageAppears", 9, 11, False,
     "A storage shelf! Park goods here until the right cart comes along."),
    ("MistakeEraserReadyForPurchase", 0, 0, True,
     "The mistake eraser is ready! Click it to take back a mistake."),
    ("ClockStopReadyForPurchase", 0, 0, True,
     "The clock stop is ready! Click it to freeze the shift clock for a while."),
]


def tutorial_key(name):
    return "gametext.Tutorial" + name


# Feature screens shown later than the feature first counts: the first level
# already opens with the welcome line and the help screen, so the first
# regulars are introduced once the player knows the belt.
LATE_INTROS = {"SoccerMoms": 5}

# Layout elements of the goodie features: from its feature level on, a level
# has the box (the first time blinking as new). BiggerCart, BiggerStorage,
# Storage, BeltStopper and Rondo change the stations, belts and helper instead.
FEATURE_BOXES = {
    "Gift": "GiftBox", "Sweets": "SweetsBox", "Advertisements": "AdBarDonationBox",
    "WrappingPaper": "WrappingPaperBox", "SuperSweets": "SuperSweetsBox", "TripleGifts": "TripleGiftBox",
    "BigAds": "BannerAdBarDonationBox", "SuperWrapper": "CartWrapperBox",
}

# The helper piece once it is on the floor: chance per new good and most
# appearances per level, growing by department.
RONDO = {"Toys": (0.02, 1), "Housewares": (0.025, 1), "Garden": (0.03, 2), "Luxury": (0.035, 2)}

# Chance of a good that fits an open cart (start, factor per ordinary good),
# by department: the later stores help less.
GOOD_PIECE = {"Fashion": (0.6, 1.1), "Toys": (0.55, 1.1), "Housewares": (0.5, 1.12), "Garden": (0.45, 1.12),
              "Luxury": (0.4, 1.15)}

# Movies (names of SWF files in data/movies, written by tools/make-movies.py).
PROLOGUE = "Prologue"
EPILOGUE = "Epilogue"
EXPERT_EPILOGUE = "ExpertEpilogue"

# Opening a department unlocks the endless run of the one before it; the last
# department has none after it, so it opens its own together with the one
# before (a run is unlocked only when some department opens).
ENDLESS_UNLOCKS = {"Fashion": [], "Toys": ["Fashion"], "Housewares": ["Toys"], "Garden": ["Housewares"],
                   "Luxury": ["Garden", "Luxury"]}

# One row per endless department.
#   shift       seconds per shift; goal        quota of the first shift
#   increases   the quota's increase per shift (the last repeats)
#   speedup     belt speed factor per shift
#   belt, gap, st, state, shapes, colors   as in CAREER (the shapes grow per shift
#               with SHAPE_GROWTH, the easiest shrink)
#   goodies     the goodie slots (ENDLESS_SLOTS) on offer
ENDLESS = [
    dict(department="Fashion", shift=120, goal=120, increases=[0, 40, 60, 80, 100], speedup=1.05,
         belt=30, gap=(30, 70), st=2, state=3, shapes=10, colors=3,
         goodies=["Station", "Storage", "Sweets", "Gift", "ClockStop", "MistakeEraser"]),
    dict(department="Toys", shift=120, goal=200, increases=[0, 50, 70, 90, 110], speedup=1.05,
         belt=34, gap=(28, 64), st=2, state=3, shapes=12, colors=4,
         goodies=["Station", "Storage", "Sweets", "Gift", "BeltStopper", "Ads", "Wrapping", "ClockStop",
                  "MistakeEraser"]),
    dict(department="Housewares", shift=135, goal=280, increases=[0, 60, 80, 100, 120], speedup=1.06,
         belt=38, gap=(26, 60), st=3, state=3, shapes=13, colors=4,
         goodies=["Station", "Storage", "Sweets", "Gift", "BeltStopper", "Ads", "Wrapping", "ClockStop",
                  "MistakeEraser"]),
    dict(department="Garden", shift=135, goal=360, increases=[0, 70, 90, 110, 130], speedup=1.06,
         belt=42, gap=(24, 56), st=3, state=3, shapes=14, colors=5,
         goodies=["Station", "Storage", "Sweets", "Gift", "BeltStopper", "Ads", "Wrapping", "ClockStop",
                  "MistakeEraser"]),
    dict(department="Luxury", shift=150, goal=450, increases=[0, 80, 100, 120, 150], speedup=1.07,
         belt=46, gap=(22, 52), st=3, state=3, shapes=16, colors=5,
         goodies=["Station", "Storage", "Sweets", "Gift", "BeltStopper", "Ads", "Wrapping", "Returns",
                  "ClockStop", "MistakeEraser"]),
]

# Endless goodie slots: where each stands and what it offers, cheapest first
# (goodie name, station state or None, dollars). A slot's later entries are
# the super versions of the department's features, when it has them.
ENDLESS_SLOTS = {
    "Station": ((None, None), [("CustomerStation", 1, 100), ("CustomerStation", 2, 150),
                               ("CustomerStation", 3, 200)]),
    "Storage": ((20.0, 360.0), [("StorageStation", 1, 120), ("StorageStation", 2, 180),
                                ("StorageStation", 3, 240)]),
    "Sweets": ((20.0, 100.0), [("Sweets", None, 80), ("SuperSweets", None, 160)]),
    "Gift": ((20.0, 170.0), [("GiftBox", None, 100), ("TripleGiftBox", None, 220)]),
    "Wrapping": ((20.0, 240.0), [("WrappingPaper", None, 120), ("CartWrapper", None, 260)]),
    "Returns": ((20.0, 310.0), [("Returns", None, 140)]),
    "ClockStop": ((730.0, 100.0), [("ClockStop", None, 150)]),
    "MistakeEraser": ((730.0, 170.0), [("MistakeEraser", None, 200)]),
    "BeltStopper": ((730.0, 240.0), [("BeltStopper", None, 120)]),
    "Ads": (AD_BOX_AT, [("AdBar", None, 100), ("BannerAdBar", None, 250)]),
}
# Super goodies a department's endless run offers only once the career has
# brought them (by its last level).
SUPER_GOODIES = {"SuperSweets": "SuperSweets", "TripleGiftBox": "TripleGifts", "CartWrapper": "SuperWrapper",
                 "BannerAdBar": "BigAds", "StorageStation": "BiggerStorage"}
# Endless commodity growth per shift: the newest shapes and Wild come more
# often, the easiest ones less.
SHAPE_GROWTH = (0.95, 1.1)
WILD_GROWTH = 1.15

# ---------------------------------------------------------- store floor --
# The play screen is 800 x 600; rectangles are (x, y, width, height). The
# HUD keeps its places: the pause button, the dollar meter and the store
# owner with the approval and mistake meters down the left, the waiting stand
# and customer line (the shift clock in endless play) along the top, the
# nameplate at the top right.
HUD = {
    False: [(0, 0, 48, 44), (0, 40, 96, 322), (0, 426, 152, 174), (200, 8, 324, 84), (694, 0, 106, 62)],
    True: [(0, 0, 48, 44), (0, 40, 96, 322), (0, 426, 152, 174), (196, 0, 408, 84), (694, 0, 106, 62)],
}
SCREEN = (0, 0, 800, 600)

# A belt is 84 px thick; its covers start 2 px above it and its skirt with
# the speed-up button reaches 114 px below its top. A vertical belt's button
# sits 30 px left of it.
BELT_THICKNESS = 84
BELT_REACH = 114
BELT_X = 160                        # clear of the approval meter (its right edge is at 149)
BELT_Y = 470
BELT_LENGTH = 556                   # ends before the corner piece of the floor picture
# The second belt of the last Luxury levels runs down the right side, into
# the main belt's far end. It is short and feeds the same two stations, so it
# runs at a third of the main belt's speed with wider gaps.
SIDE_BELT = dict(x=712, y=104, length=352, speedUpWhen=80, speedUpUntil=200, pace=0.35)

# Customer stations: the station picture is its cart's (136 wide, 101 to 161
# high by cart size), its cart's top is the station's top, the customer
# stands 86 px higher with her request bubble 22 px above her and 133 px to
# the right of her left edge; a station that can still grow has its 150 x 40
# upgrade box under its bottom.
STATION_W = 136
STATION_H = {0: 101, 1: 121, 2: 141, 3: 161, 4: 161}   # by cart kind
UPGRADE_BOX_H = 40
CUSTOMER_RISE = 86
CUSTOMER_HEAD = 25                  # transparent rows above her head
STATION_GAP = 24
STATION_BOTTOM = 463                # stations with their boxes end 5 px above the belt's covers
STATION_SPAN = (152, 798)           # left of the first, right of the last
SIDE_BELT_STATION_SPAN = (152, 680)

# Goodie boxes (97 x 99) line the back of the floor, between the wall and
# the customers' heads; the storage shelf and the ad bars are placed with
# their own elements.
BOX_SLOTS = [(100.0 + 97 * k, 101.0) for k in range(7)]   # the seventh only beside one belt

# Decorations: the department's "DecorationImages" (tools/make-decoration-
# images.py), type n = image n - 1, with the pictures' sizes (the fourth,
# the department's own piece, differs by department).
PLANT, RACK, SIGN, SPECIAL, MAT, BASKETS = 1, 2, 3, 4, 5, 6
DECORATION_SIZES = {PLANT: (64, 104), RACK: (104, 96), SIGN: (60, 92), MAT: (132, 46), BASKETS: (60, 66)}
SPECIAL_SIZES = {"Fashion": (60, 108), "Toys": (80, 104), "Housewares": (52, 108), "Garden": (76, 76),
                 "Luxury": (100, 72)}
# Where decorations may stand: the floor beside the stations (their bottom
# on a line just above the belt) and the back of the floor (bottom just above
# the customers' heads, never above BACK_ROW_BOTTOM), each tried in steps of
# ROW_STEP.
SIDE_ROW_BOTTOM = 456
BACK_ROW_BOTTOM = 198
ROW_STEP = 8
FLOOR_LEFT = 152                    # the floor's rug begins here, right of the HUD column
ROW_DECORATIONS = 3
DECORATION_MARGIN = 16
# The kinds tried in each row, turned by the level number so floors differ.
SIDE_KINDS = [PLANT, SIGN, SPECIAL, BASKETS, RACK]
BACK_KINDS = [RACK, MAT, PLANT, SPECIAL]

# ------------------------------------------------- goodies and storage --
# The storage shelf (120 x 128, its grid ending 110 px down) stands at the
# left end of the station row, its bottom in line with the stations'; while
# it can grow, its 150 x 40 upgrade box hangs centred under it. The stations
# share what is left of the row, one place fewer when it is too narrow.
STORAGE_W, STORAGE_H = 120, 128
STORAGE_BOX_W, STORAGE_BOX_H = 150, 40
STORAGE_Y = STATION_BOTTOM - STORAGE_H - STORAGE_BOX_H
# The endless goodie boxes take the back row's places in this order; the
# belt stopper builds nothing of its own.
ENDLESS_BOX_ORDER = ["Sweets", "Gift", "Wrapping", "Returns", "ClockStop", "MistakeEraser", "BeltStopper"]


# ------------------------------------------------------- belt stopper --
# An upgradable belt carries its stopper box by its start cover: the price
# strip stands 31 px above a horizontal belt's start (above a vertical belt's
# start, past its right edge, cut by the screen), the shutter over the cover.
# A shelf that can still grow hangs its box where that strip goes, so beside
# a stopper it stands higher.
STOPPER_BOX_W = 97
STOPPER_LIFT = 28


def stopper_rect(belt):
    """The part of a belt's stopper box outside the belt's own rectangle."""
    if belt["vertical"]:
        x, y = belt["x"] - 2, belt["y"] - 32
        return (x, y, min(STOPPER_BOX_W, SCREEN[2] - x), 29)
    return (belt["x"] + 4, belt["y"] - 33, STOPPER_BOX_W, 31)


def storage_y(beside_stopper):
    return STORAGE_Y - (STOPPER_LIFT if beside_stopper else 0)


def storage_x(span):
    return float(span[0] + (STORAGE_BOX_W - STORAGE_W) // 2)


def storage_rects(span, growable, y=STORAGE_Y):
    x = storage_x(span)
    rects = [(x, y, STORAGE_W, STORAGE_H)]
    if growable:
        rects.append((x - (STORAGE_BOX_W - STORAGE_W) // 2, y + STORAGE_H, STORAGE_BOX_W, STORAGE_BOX_H))
    return rects


def span_beside_storage(span):
    return (span[0] + STORAGE_BOX_W + STATION_GAP, span[1])


def places_fitting(count, span):
    """count station places, fewer when they do not fit side by side in span."""
    while count > 1 and count * STATION_W + (count - 1) * STATION_GAP > span[1] - span[0]:
        count -= 1
    return count


def endless_slot_at(slot, goodies):
    """Where an endless goodie slot stands: storage at the row's left end,
    boxes in the back row."""
    if slot == "Storage":
        return storage_x(STATION_SPAN), float(storage_y("BeltStopper" in goodies))
    if slot in ENDLESS_BOX_ORDER:
        boxes = [name for name in ENDLESS_BOX_ORDER if name in goodies]
        return BOX_SLOTS[boxes.index(slot)]
    return ENDLESS_SLOTS[slot][0]


# ---------------------------------------------------------------- text --

# The career levels' names on the level intro's nameplate ("nameplate.level<n>").
NAMEPLATES = [
    "Opening Day", "Window Shopping", "Gift Wrap Rush", "Bigger Baskets", "Sale Rack Scramble",
    "Early Birds", "Sweet Talk", "Fitting Room Frenzy", "Stock Room", "Runway Rush",
    "Toy Box Tuesday", "Dads' Day Out", "Building Blocks", "Stop the Belt!", "Puzzle Panic",
    "Ads Up", "Teddy Bear Picnic", "All Wrapped Up", "Meet Rondo", "Playtime's Over",
    "Kitchen Rush", "Pots and Pans", "Room to Spare", "Spring Cleaning", "Sugar Rush",
    "Dish Duty", "Fine China", "Linen Sale", "Triple Treat", "House Warming",
    "Green Thumbs", "Big Billboards", "Seed Sale", "Garden Party", "Potting Shed",
    "Hose Down", "Wrapped to Go", "Bloom Boom", "Rake It In", "Harvest Time",
    "Red Carpet", "Velvet Rope", "Golden Hour", "Diamond Deals", "Penthouse Pickup",
    "Silk and Satin", "Crystal Clear", "Gilded Aisles", "Last Call", "Employee of the Year",
]

# The line each career level opens with ("gametext.<Level>Intro").
INTRO_LINES = [
    # Fashion
    "Welcome to your first day! Drop goods from the belt into carts; the right button turns them. "
    "Ring up each cart when it is ready and reach the sales goal!",
    "Word is out: the teens have found our store. Keep those carts moving!",
    "Something special today: a box of free gifts. Buy it with approval and hand out the goods it makes.",
    "Carts too small? Spend approval on a bigger cart and fit in more.",
    "Everything on the sale rack must go. Fill the carts right to the edges!",
    "The early birds are here, and they do not like to wait.",
    "A sweet treat keeps any customer patient a little longer.",
    "The fitting rooms are full and the line is long. Stay calm and pack neatly.",
    "A storage shelf! Park awkward goods there until a cart can take them.",
    "Last day in Fashion. Show the boss what a star cashier looks like!",
    # Toys
    "Welcome to Toys! Bright yellow goods and bouncy little shoppers.",
    "The dads are in, and they fill their carts to the brim.",
    "Stack them like building blocks: every cell counts.",
    "Belt running away from you? Buy the belt stopper and press pause.",
    "Odd shapes all around today. Turn them until they click into place.",
    "Hang an advert and customers start asking for things.",
    "Soft toys, soft prices, busy belt.",
    "Wrapping paper makes goods match whatever colour a cart needs.",
    "Meet Rondo, the helpful little fellow who fills gaps all by himself.",
    "Last shift in Toys. Bring it home!",
    # Housewares
    "Welcome to Housewares! Busy business people and bulkier goods to keep moving.",
    "Pots, pans and plenty of customers. Use every checkout.",
    "Storage can grow too. Buy a bigger shelf and keep more goods handy.",
    "Spring cleaning sale: the shelves are emptying fast.",
    "Super sweets keep even the grumpiest customer smiling.",
    "Dish duty: lots of small goods, lots of small gaps.",
    "The upper crust has arrived. They only pay for carts in one colour.",
    "Linen sale! Long goods all along the belt.",
    "Three gifts for the price of one: try the triple gift box.",
    "Last day in Housewares. Make the house proud!",
    # Garden
    "Welcome to Garden! Purple blooms join the belt.",
    "Banner ads are bigger and bolder, and customers ask for more.",
    "Seed sale: small goods, quick hands.",
    "Rich gentlemen stroll in for the garden party. Full carts only, please.",
    "Big planters need big carts. Plan ahead.",
    "The belt is running hot today. Keep up!",
    "The cart wrapper turns a whole cart one colour. Use it wisely.",
    "Everything is in bloom and everyone is shopping.",
    "Rake in the money before the shift ends.",
    "Last day in Garden. Harvest time!",
    # Luxury
    "Welcome to Luxury! Even the company boss shops here. Do not keep the boss waiting.",
    "Only the finest goods, only the pickiest customers.",
    "Golden hour: the store is packed.",
    "Diamond deals on the belt. Handle with care.",
    "The penthouse crowd wants it all, and fast.",
    "Silk and satin, stacked neatly please.",
    "A second belt is open. Watch both!",
    "Gilded aisles, golden carts, busy hands.",
    "One more day before the big one. Stay sharp.",
    "This is it: the busiest shift of the year. Become Employee of the Year!",
]

# The feature screen's texts: label key suffix, title, explanation
# ("gameintrotext.<label>" and "gameintrotext.<label>Text").
FEATURE_TEXTS = {
    "SoccerMoms": ("Busy Moms", "Busy moms are your most loyal regulars. They are patient, but fill their carts before they run out of time."),
    "Teens": ("Teens", "Teens shop in a hurry and often ask for something. Fill their wishes for extra money."),
    "Kids": ("Kids", "Kids want it now! They run out of patience quickly, so serve them first."),
    "Dads": ("Dads", "Dads will only pay for a full cart. Fill every cell before you ring them up."),
    "BizMen": ("Business People", "Business people are always on the clock. Serve them quickly."),
    "CEO": ("The Boss", "The company boss shops here too: a full cart in one colour, and make it snappy."),
    "OldLadies": ("Seniors", "Seniors do not like to wait. Keep an eye on their patience."),
    "RichLadies": ("Society Ladies", "Society ladies pay well, but only for a cart of one colour."),
    "RichMen": ("Rich Gentlemen", "Rich gentlemen pay handsomely for a full cart."),
    "Rondo": ("Rondo", "Rondo rides the belt and jumps into the first gap he fits. Let him help!"),
    "Gift": ("Gift Box", "Buy a gift with approval: the box makes a free gift you can drop into any cart."),
    "BiggerCart": ("Bigger Cart", "Spend approval on a bigger cart. Bigger carts hold more and pay more."),
    "Sweets": ("Sweets", "Give a customer a sweet and they will wait longer."),
    "Storage": ("Storage", "Park goods on the storage shelf and take them back when a cart needs them."),
    "BeltStopper": ("Belt Stopper", "Buy the belt stopper, then click its button to pause the belt for a moment."),
    "Advertisements": ("Adverts", "Hang an advert and customers ask for more things. Every wish you fill pays extra."),
    "WrappingPaper": ("Wrapping Paper", "Drop wrapping paper on goods to make them Wild: they match every colour."),
    "BiggerStorage": ("Bigger Storage", "Buy more shelf space and keep more goods at hand."),
    "SuperSweets": ("Super Sweets", "Give one customer a super sweet and every customer at the checkouts stays happy for much longer."),
    "TripleGifts": ("Triple Gifts", "Three free gifts at once from the triple gift box!"),
    "BigAds": ("Banner Ads", "A banner ad makes customers ask for even more."),
    "SuperWrapper": ("Cart Wrapper", "Drop the cart wrapper on a cart to make all its goods one colour."),
}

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
    body = element("CustomerStationStates", [], 2, state_lines(CUSTOMER_STATION_STATES, 3, True))
    body += element("StorageStationStates", [], 2, state_lines(STORAGE_STATION_STATES, 3, False))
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
    body += element("TutorialEvents", [], 2, [line for name, first, last, endless, _ in TUTORIALS for line in element(
        "event", [("name", name), ("textId", tutorial_key(name)), ("firstLevel", first), ("lastLevel", last),
                  ("endlessMode", endless)], 3)])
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


def career_levels():
    """The CAREER rows as dicts, with department and running number (from 1)."""
    levels = []
    for number, row in enumerate(CAREER, 1):
        level = dict(zip(CAREER_COLUMNS, row))
        level["number"] = number
        level["department"] = next(d for d in DEPARTMENTS if level["name"].startswith(d))
        levels.append(level)
    for department in DEPARTMENTS:
        names = [lv["name"] for lv in levels if lv["department"] == department]
        assert names == ["%s%02d" % (department, k) for k in range(1, 11)], department
    return levels


def feature_level(label):
    return next(number for number, name, _ in FEATURES if name == label)


def has_feature(label, number):
    return feature_level(label) <= number


def goods(department, shape_count, color_count, number):
    """Colour and shape ratios: the department's first goods, newest rarest."""
    colors = {name: 1.0 for name in COLOR_ORDER[:color_count]}
    if number >= WILD_FROM:
        colors["Wild"] = WILD_RATIO[department]
    order = SHAPE_ORDER[department]
    assert shape_count <= len(order), department
    shapes = {}
    for k, name in enumerate(order[:shape_count]):
        age = shape_count - k  # 1 for the newest
        shapes[name] = 0.3 if age == 1 else 0.6 if age <= 3 else 1.0
    check_allowed(department, colors, shapes)
    return colors, shapes


def customer_ratios(number, boost):
    ratios = {}
    for level, label, _ in FEATURES:
        if label in CUSTOMER_GROUPS and level <= number:
            types, ratio = CUSTOMER_GROUPS[label]
            for name in types:
                ratios[name] = ratio * (NEW_GROUP_BOOST if boost and level == number else 1.0)
    assert ratios, number
    return ratios


def overlaps(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def inside(a, b):
    return b[0] <= a[0] and b[1] <= a[1] and a[0] + a[2] <= b[0] + b[2] and a[1] + a[3] <= b[1] + b[3]


def cart_kind(state):
    cols, rows, _ = CUSTOMER_STATION_STATES[state - 1]
    return {4: 0, 6: 0, 9: 1, 12: 1, 16: 2, 20: 2, 25: 3, 30: 4}[cols * rows]


def station_xs(count, span):
    """count stations side by side, centred in span."""
    width = count * STATION_W + (count - 1) * STATION_GAP
    start = span[0] + (span[1] - span[0] - width) // 2
    assert start >= span[0], count
    return [start + k * (STATION_W + STATION_GAP) for k in range(count)]


def station_height(state, upgradable):
    """The height a station of this state keeps free below its top: its
    picture grows downwards with its cart, up to the largest it can reach,
    and while it can grow its upgrade box hangs under it."""
    last = len(CUSTOMER_STATION_STATES) if upgradable else state
    height = max(STATION_H[cart_kind(s)] for s in range(max(state, 1), last + 1))
    return height + (UPGRADE_BOX_H if state < last else 0)


def station_y(state, upgradable):
    return STATION_BOTTOM - station_height(state, upgradable)


def station_rects(x, state, upgradable):
    """What a station at x covers: the station with its cart and box, and the
    customer standing above its top."""
    y = station_y(state, upgradable)
    customer_top = y - CUSTOMER_RISE + CUSTOMER_HEAD
    return [(x, y, STATION_W, station_height(state, upgradable)), (x + 26, customer_top, 84, y - customer_top)]


def belt_rect(belt):
    if belt["vertical"]:
        return (belt["x"] - 30, belt["y"] - 3, BELT_THICKNESS + 32, belt["length"] + 6)
    return (belt["x"] - 3, belt["y"] - 2, belt["length"] + 6, BELT_REACH + 2)


def decoration_size(department, kind):
    return SPECIAL_SIZES[department] if kind == SPECIAL else DECORATION_SIZES[kind]


def decorations(department, number, taken, endless, back_bottom):
    """Decorations for the floor's free places: each kind of a row at the
    first place (from the left, then from the right, in turns) where it
    misses the HUD, the floor's objects and, by DECORATION_MARGIN, the
    decorations before it; at most ROW_DECORATIONS per row, each kind once."""
    placed = []
    turn = number % len(SIDE_KINDS)
    rows = [(SIDE_ROW_BOTTOM, SIDE_KINDS[turn:] + SIDE_KINDS[:turn]),
            (back_bottom, BACK_KINDS[turn % len(BACK_KINDS):] + BACK_KINDS[:turn % len(BACK_KINDS)])]
    for bottom, kinds in rows:
        in_row = 0
        for k, kind in enumerate(kinds):
            if kind in [used for used, _ in placed]:
                continue
            w, h = decoration_size(department, kind)
            xs = range(FLOOR_LEFT, 800 - w + 1, ROW_STEP)
            for x in (xs if k % 2 == 0 else reversed(xs)):
                rect = (x, bottom - h, w, h)
                m = DECORATION_MARGIN
                if in_row < ROW_DECORATIONS and floor_is_free(rect, taken, endless) and not any(
                        overlaps((x - m, bottom - h, w + 2 * m, h), other) for _, other in placed):
                    placed.append((kind, rect))
                    taken = taken + [rect]
                    in_row += 1
                    break
    return placed


def floor_is_free(rect, taken, endless):
    return (inside(rect, SCREEN) and not any(overlaps(rect, hud) for hud in HUD[endless])
            and not any(overlaps(rect, other) for other in taken))


def layout(level, number, indent, endless, station_slot=False):
    """The store floor of a level: decorations, belts, stations, storage and
    the boxes the career has brought by level `number`. With station_slot
    (endless) one station place more is kept free for the station goodie;
    its x is returned with the lines."""
    department = level["department"]
    new = {label for lv, label, _ in FEATURES if lv == number and not endless}
    upgradable_belts = has_feature("BeltStopper", number) and not endless
    # An endless run's belts carry the stopper once it is bought.
    stopper_here = upgradable_belts or (endless and "BeltStopper" in level["goodies"])
    belts = [dict(x=BELT_X, y=BELT_Y, length=BELT_LENGTH, vertical=False, speedUpWhen=120, speedUpUntil=360,
                  pace=1.0)]
    if level["belts"] == 2:
        belts.append(dict(SIDE_BELT, vertical=True))
    assert 1 <= level["belts"] <= 2
    span = SIDE_BELT_STATION_SPAN if level["belts"] == 2 else STATION_SPAN
    storage = (has_feature("Storage", number) and not endless) or (endless and "Storage" in level["goodies"])
    places = level["st"] + (1 if station_slot else 0)
    if storage:
        storage_span, span = span, span_beside_storage(span)
        places = places_fitting(places, span)
        # The career table's goals count on its stations: it must ask only for those that fit.
        assert endless or places == level["st"], "%s: %d stations fit beside the storage" % (level["name"], places)
        level = dict(level, st=places - (1 if station_slot else 0))
    xs = station_xs(places, span)
    stations_upgradable = has_feature("BiggerCart", number) or endless

    taken = []
    belt_lines = []
    for belt in belts:
        speed = round(level["belt"] * belt["pace"])
        gap_min, gap_max = (round(gap / belt["pace"]) for gap in level["gap"])
        rect = belt_rect(belt)
        assert floor_is_free(rect, taken, endless), (level["name"], rect)
        taken.append(rect)
        if stopper_here:
            rect = stopper_rect(belt)
            assert floor_is_free(rect, taken, endless), (level["name"], "belt stopper", rect)
            taken.append(rect)
        attrs = [("x", float(belt["x"])), ("y", float(belt["y"])), ("length", belt["length"]),
                 ("vertical", belt["vertical"]), ("reversed", False), ("speed", float(speed)),
                 ("pixelsBetweenShapesMin", gap_min), ("pixelsBetweenShapesMax", gap_max),
                 ("speedUpWhen", belt["speedUpWhen"]), ("speedUpUntil", belt["speedUpUntil"]),
                 ("speedUpSpeed", float(speed * 3)), ("upgradable", upgradable_belts)]
        if "BeltStopper" in new:
            attrs.append(("newPowerupBlink", True))
        belt_lines += element("Conveyer", attrs, indent)
    station_lines = []
    for k, x in enumerate(xs):
        for rect in station_rects(x, level["state"], stations_upgradable):
            assert floor_is_free(rect, taken, endless), (level["name"], rect)
            taken.append(rect)
        if k == level["st"]:
            break  # the goodie's place: kept free, built when bought
        # Every station calls a customer; the first station's comes at once, the others' after the
        # level's delay.
        attrs = [("x", float(x)), ("y", float(station_y(level["state"], stations_upgradable))),
                 ("state", level["state"]), ("hasCustomer", k == 0)]
        if "BiggerCart" in new:
            attrs.append(("newPowerupBlink", True))
        station_lines += element("CustomerStation", attrs, indent)
    rest = []
    if storage:
        growable = endless or has_feature("BiggerStorage", number)
        shelf_y = storage_y(stopper_here and growable)
        for rect in storage_rects(storage_span, growable, shelf_y):
            assert floor_is_free(rect, taken, endless), (level["name"], rect)
            taken.append(rect)
    if storage and not endless:
        attrs = [("x", storage_x(storage_span)), ("y", float(shelf_y)), ("state", 1)]
        if "BiggerStorage" in new:
            attrs.append(("newPowerupBlink", True))
        rest += element("StorageStation", attrs, indent)
    if not endless:
        boxes = [label for lv, label, _ in FEATURES if label in FEATURE_BOXES and lv <= number]
        boxes = [label for label in boxes if label not in ("Advertisements", "BigAds")]
        assert len(boxes) <= len(BOX_SLOTS)
        for label, (x, y) in zip(boxes, BOX_SLOTS):
            taken.append((x, y, 97, 99))
            attrs = [("x", x), ("y", y)]
            if label in new:
                attrs.append(("newPowerupBlink", True))
            rest += element(FEATURE_BOXES[label], attrs, indent)
    else:
        taken += [(x, y, 97, 99) for x, y in BOX_SLOTS]
    ads = []
    signs = [("Advertisements", "AdBarDonationBox", AD_BOX_AT, AD_SIGN_AT, AD_SIGN_SIZE),
             ("BigAds", "BannerAdBarDonationBox", BANNER_BOX_AT, BANNER_SIGN_AT, BANNER_SIGN_SIZE)]
    for label, name, box_at, sign_at, sign_size in signs:
        if endless:
            # Either sign may come from the advert slot's box.
            if "Ads" not in level["goodies"]:
                continue
            rects = [(AD_BOX_AT[0], AD_BOX_AT[1], 97, 99), sign_at + sign_size]
        elif has_feature(label, number):
            rects = [(box_at[0], box_at[1], 97, 99), sign_at + sign_size]
            attrs = [("x", box_at[0]), ("y", box_at[1])]
            if label in new:
                attrs.append(("newPowerupBlink", True))
            ads += element(name, attrs, indent)
        else:
            continue
        for rect in rects:
            if rect not in taken:
                assert floor_is_free(rect, taken, endless), (level["name"], name, rect)
                taken.append(rect)
    decoration_lines = []
    # The back row stands just behind the customers' heads.
    head_top = station_y(level["state"], stations_upgradable) - CUSTOMER_RISE + CUSTOMER_HEAD
    back_bottom = max(BACK_ROW_BOTTOM, head_top - 4)
    for kind, rect in decorations(department, number, taken, endless, back_bottom):
        decoration_lines += element("Decoration", [("x", float(rect[0])), ("y", float(rect[1])), ("type", kind)],
                                    indent)
    lines = decoration_lines + ads + belt_lines + station_lines + rest
    slot = (xs[-1], station_y(level["state"], stations_upgradable)) if station_slot else None
    return element("LevelLayout", [], indent - 1, lines), slot


def state_lines(states, indent, customer):
    lines = []
    for k, row in enumerate(states):
        cols, rows, cost = row
        if customer:
            n = cols * rows
            lines += element("state", [
                ("id", k + 1), ("columns", cols), ("rows", rows), ("baseDollars", 5 * n), ("upgradeCost", cost),
                ("fullContainerDollars", 2 * n), ("sameColorDollars", 3 * n),
                ("readyStateSquares", int(math.ceil(n * 0.5))), ("ringUpApprovalBase", 0.2),
                ("ringUpApprovalPerDollar", 0.005), ("ringUpApprovalFullCartBonus", 0.3),
                ("ringUpApprovalFullCartSameColorBonus", 0.5)], indent)
        else:
            lines += element("state", [("id", k + 1), ("columns", cols), ("rows", rows), ("upgradeCost", cost)],
                             indent)
    return lines


def settings_override(level):
    """The level's own pace; before the bigger-cart and bigger-storage goodies
    the station tables end at the level's sizes, so no upgrade box shows."""
    pace_min, pace_max = level["pace"]
    assert 0 <= pace_min <= pace_max
    children = []
    if not has_feature("BiggerCart", level["number"]):
        children += element("CustomerStationStates", [], 2,
                            state_lines(CUSTOMER_STATION_STATES[:level["state"]], 3, True))
    if has_feature("Storage", level["number"]) and not has_feature("BiggerStorage", level["number"]):
        children += element("StorageStationStates", [], 2, state_lines(STORAGE_STATION_STATES[:1], 3, False))
    return element("GameSettings", [("newCustomerTimeMin", pace_min), ("newCustomerTimeMax", pace_max)], 1,
                   children)


def intro_key(level):
    return "gametext." + level["name"] + "Intro"


def level_file(level):
    number, department = level["number"], level["department"]
    assert 0 < level["state"] <= len(CUSTOMER_STATION_STATES)
    assert level["goal"] < level["expert"] and level["cust"] >= 1
    rondo = RONDO.get(department, (0.0, 0)) if has_feature("Rondo", number) else (0.0, 0)
    good = GOOD_PIECE[department]
    attrs = [("dollarGoal", level["goal"]), ("expertDollarGoal", level["expert"]),
             ("numCustomers", level["cust"]), ("rondoAppearanceChance", float(rondo[0])),
             ("maxRondoAppearances", rondo[1]), ("conveyerGoodPieceChance", good[0]),
             ("conveyerGoodPieceChanceMultiplier", good[1]), ("introTextId", intro_key(level))]
    colors, shapes = goods(department, level["shapes"], level["colors"], number)
    children = []
    for level_number, label, _ in FEATURES:
        if LATE_INTROS.get(label, level_number) == number:
            children += element("NewFeatureIntro", [("textId", "gameintrotext." + label + "Text"),
                                                    ("labelId", "gameintrotext." + label)], 2)
    ratios = [line for name in COLORS if name in colors
              for line in element("color", [("name", name), ("ratio", float(colors[name]))], 3)]
    ratios += [line for name, _ in SHAPES if name in shapes
               for line in element("shape", [("name", name), ("ratio", float(shapes[name]))], 3)]
    children += element("CustomerRatios", [], 2, customer_lines(customer_ratios(number, True), 3))
    children += element("CommodityRatios", [], 2, ratios)
    children += layout(level, number, 3, False)[0]
    return ["<Level>"] + settings_override(level) + element("LevelSettings", attrs, 1, children) + ["</Level>"]


def endless_file(level):
    department = level["department"]
    last = max(lv["number"] for lv in career_levels() if lv["department"] == department)
    rondo = RONDO.get(department, (0.0, 0)) if has_feature("Rondo", last) else (0.0, 0)
    good = GOOD_PIECE[department]
    attrs = [("shiftLength", level["shift"]), ("shiftDollarGoalStart", level["goal"]),
             ("beltSpeedMultiplier", level["speedup"]),
             ("rondoAppearanceChance", float(rondo[0])), ("maxRondoAppearances", rondo[1]),
             ("waitForLastCustomerToEndShift", True),
             ("conveyerGoodPieceChance", good[0]), ("conveyerGoodPieceChanceMultiplier", good[1])]
    children = element("ShiftGoalIncreaseProgression", [], 2, [
        line for k, increase in enumerate(level["increases"])
        for line in element("shift", [("number", k + 1), ("goalIncrease", increase)], 3)])
    # Goodie slots: the station slot takes the place the layout keeps free.
    floor, free_station = layout(dict(level, name=endless_name(department), belts=1), 0, 3, True, True)
    slots = []
    for slot in level["goodies"]:
        offers = ENDLESS_SLOTS[slot][1]
        x, y = endless_slot_at(slot, level["goodies"])
        if slot == "Station":
            x, y = free_station
        entries = []
        for name, state, cost in offers:
            if name in SUPER_GOODIES and not has_feature(SUPER_GOODIES[name], last):
                if name != "StorageStation" or state > 1:
                    continue
            assert name in POWERUP_TYPES, name
            attrs_u = [("name", name)]
            if state is not None:
                limit = len(CUSTOMER_STATION_STATES if name == "CustomerStation" else STORAGE_STATION_STATES)
                assert 0 <= state <= limit
                attrs_u.append(("state", state))
            attrs_u.append(("cost", cost))
            entries += element("upgrade", attrs_u, 4)
        slots += element("position", [("x", float(x)), ("y", float(y))], 3, entries)
    children += element("AvailableUpgrades", [], 2, slots)
    # Ratio sets: the groups the department opened with, every group the
    # career has brought by its end, and these with the newer ones more often.
    first = min(lv["number"] for lv in career_levels() if lv["department"] == department)
    sets = {"Easy": customer_ratios(first, False), "Mixed": customer_ratios(last, False), "Busy": {}}
    for name, ratio in sets["Mixed"].items():
        sets["Busy"][name] = ratio * (1.0 if name in sets["Easy"] else 1.5)
    progression = []
    for k, names in enumerate(["Easy", "Easy, Mixed", "Mixed", "Mixed, Busy", "Busy"]):
        progression += element("shift", [("number", k + 1), ("customerRatioSets", names)], 3)
    children += element("CustomerRatioSetProgression", [], 2, progression)
    children += element("CustomerRatioSets", [], 2, [
        line for name, ratios in sets.items()
        for line in element("CustomerRatioSet", [("name", name)], 3, customer_lines(ratios, 4))])
    colors, shapes = goods(department, level["shapes"], level["colors"], last)
    shrink, grow = SHAPE_GROWTH
    order = SHAPE_ORDER[department][:level["shapes"]]
    ratios = [line for name in COLORS if name in colors
              for line in element("color", [("name", name), ("ratio", float(colors[name])),
                                            ("ratioMultiplier", WILD_GROWTH if name == "Wild" else 1.0)], 3)]
    ratios += [line for name, _ in SHAPES if name in shapes
               for line in element("shape", [
                   ("name", name), ("ratio", float(shapes[name])),
                   ("ratioMultiplier", shrink if order.index(name) < 2 else grow
                    if order.index(name) >= len(order) - 3 else 1.0)], 3)]
    children += element("CommodityRatios", [], 2, ratios)
    children += floor
    return ["<Level>"] + element("EndlessLevelSettings", attrs, 1, children) + ["</Level>"]


def endless_name(department):
    return department + "Endless"


def progression():
    levels = career_levels()
    badges = {number: badge for number, _, badge in FEATURES if badge}
    assert sorted(badges.values()) == sorted(MERIT_BADGES), "every badge on exactly one level"
    unlocked = {name for names in ENDLESS_UNLOCKS.values() for name in names}
    assert unlocked == set(DEPARTMENTS), "every endless run can be unlocked"
    lines = []
    for department in DEPARTMENTS:
        assert [e["department"] for e in ENDLESS].count(department) == 1, department
        body = element("endlesslevel", [("name", endless_name(department))], 2)
        for lv in levels:
            if lv["department"] == department:
                attrs = [("name", lv["name"])]
                if lv["number"] in badges:
                    attrs.append(("meritBadges", badges[lv["number"]]))
                body += element("level", attrs, 2)
        # The intro movie shows the department's first level by name ("movie/value").
        first = next(lv for lv in levels if lv["department"] == department)
        intro = department + "Intro/" + NAMEPLATES[first["number"] - 1]
        attrs = [("name", department), ("intro", intro), ("outro", department + "Outro")]
        if ENDLESS_UNLOCKS[department]:
            attrs.append(("endlessUnlocks", ", ".join(ENDLESS_UNLOCKS[department])))
        lines += element("department", attrs, 1, body)
    root = [("prologue", PROLOGUE), ("epilogue", EPILOGUE), ("expertEpilogue", EXPERT_EPILOGUE)]
    return element("LevelProgression", root, 0, lines)


def texts():
    """The text keys the level files name, in order."""
    levels = career_levels()
    assert len(NAMEPLATES) == len(levels) and len(INTRO_LINES) == len(levels)
    assert set(FEATURE_TEXTS) == {label for _, label, _ in FEATURES}
    screens = [LATE_INTROS.get(label, level) for level, label, _ in FEATURES]
    assert len(set(screens)) == len(screens), "one feature screen per level"
    entries = [("nameplate.level%d" % lv["number"], NAMEPLATES[lv["number"] - 1]) for lv in levels]
    entries += [(intro_key(lv), INTRO_LINES[lv["number"] - 1]) for lv in levels]
    for _, label, _ in FEATURES:
        title, text = FEATURE_TEXTS[label]
        entries += [("gameintrotext." + label, title), ("gameintrotext." + label + "Text", text)]
    entries += [(tutorial_key(name), text) for name, _, _, _, text in TUTORIALS]
    return entries


TEXT_BEGIN = "  <!-- Level texts: written by tools/make-levels.py from its tables, edit them there. -->"
TEXT_END = "  <!-- End of the level texts. -->"


def write_texts(path, entries):
    """Replaces the block of level texts in the text table (before the end
    tag), dropping any other element with one of its keys."""
    with open(path, encoding="utf-8") as source:
        lines = source.read().split("\n")
    keys = {key for key, _ in entries}
    kept = []
    inside = False
    for line in lines:
        if line == TEXT_BEGIN:
            inside = True
        elif line == TEXT_END:
            inside = False
        elif not inside:
            match = re.match(r'\s*<textElement id="([^"]*)"', line)
            if not (match and match.group(1) in keys):
                kept.append(line)
    end = kept.index("</GameText>")
    block = [TEXT_BEGIN] + ['  <textElement id=%s><text>%s</text></textElement>' % (quoteattr(key), escape(text))
                            for key, text in entries] + [TEXT_END]
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write("\n".join(kept[:end] + block + kept[end:]))
    print("wrote " + path)


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else "data"
    write(os.path.join(data, "GameSettings.xml"), game_settings(),
          "The game's tuning, read each time a level or an endless shift loads.")
    write(os.path.join(data, "LevelProgression.xml"), progression(),
          "The career: departments in play order with their movies, levels, badges and endless level.")
    for level in career_levels():
        write(os.path.join(data, "levels", level["name"] + ".xml"), level_file(level),
              "Career level %d, %s." % (level["number"], level["name"]))
    for level in ENDLESS:
        write(os.path.join(data, "levels", endless_name(level["department"]) + ".xml"), endless_file(level),
              "Endless shifts of the " + level["department"] + " department.")
    write_texts(os.path.join(data, "text.xml"), texts())


if __name__ == "__main__":
    main()
