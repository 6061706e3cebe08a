#!/usr/bin/env python3
"""Writes the stages in assets/stages/ from the chapter plan (plan.txt).

    stagegen.py                 writes every stage of the plan
    stagegen.py --tune CSV      moves the move limits in tuning.txt towards the clear rates
                                each stage should have, from the reference player's plays
                                (stageplayer --csv), then writes every stage again
    stagegen.py --check         writes nothing; names every stage file that differs from what
                                the plan would write (hand edits the generator would lose)

Every stage comes from its group's mechanics and mission, its place in its chapter (the
later, the harder) and its number (the random seed), so the same plan gives the same stages.
The first stage of a group that brings a mechanic in is drawn by hand (INTROS). The move
limits the tuning settled on live in tuning.txt; star scores are left as the stage files
have them, for the reference player to set (stageplayer --write-stars).
"""

import json
import os
import random
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
# STAGEGEN_OUT writes elsewhere, to try stages without touching the shipped ones.
STAGES = os.environ.get("STAGEGEN_OUT") or os.path.join(ROOT, "assets", "stages")
TUNING = os.path.join(HERE, "tuning.txt")

COLOURS = ["RED", "YELLOW", "GREEN", "BLUE", "PURPLE", "ORANGE"]
KINDS = ["Red", "Yellow", "Green", "Blue", "Purple", "Orange"]
BELT_DIRS = {"Left": (-1, 0), "Top": (0, -1), "Right": (1, 0), "Bottom": (0, 1)}


# ---------------------------------------------------------------- the board


class Board:
    """Nine by nine cells, each a panel stack, a piece kind and a colour."""

    def __init__(self):
        self.panels = [[("Default_Full", -1, 0, None)] for _ in range(81)]
        self.items = ["Normal"] * 81
        self.colors = ["Rnd"] * 81
        self.drops = None

    def hole(self, i):
        self.panels[i] = [("Default_Empty", 1, 0, None)]
        self.items[i] = "None"
        self.colors[i] = "None"

    def is_hole(self, i):
        return self.panels[i][0][0] == "Default_Empty"

    def plain(self, i):
        return len(self.panels[i]) == 1 and not self.is_hole(i) and self.items[i] == "Normal"

    def block(self, i, kind, defence, value=0, add=None):
        """A panel that takes the cell's place: no piece on it."""
        self.panels[i].append((kind, defence, value, add))
        self.items[i] = "None"
        self.colors[i] = "None"

    def cover(self, i, kind, defence, value=0, add=None):
        """A panel over or under the cell's piece."""
        self.panels[i].append((kind, defence, value, add))

    def piece(self, i, kind, colour="Rnd"):
        self.items[i] = kind
        self.colors[i] = colour

    def free(self, rows=range(9)):
        return [x + 9 * y for y in rows for x in range(9) if self.plain(x + 9 * y)]


def holes_shape(board, rng, t):
    """One of a handful of outlines; later stages cut deeper."""
    shapes = [
        [0, 8, 72, 80],
        [0, 1, 9, 7, 8, 17, 63, 72, 73, 71, 79, 80],
        [4, 13, 67, 76],
        [36, 44, 0, 8],
        [30, 32, 48, 50],
        [0, 1, 2, 9, 10, 18, 6, 7, 8, 16, 17, 26],
        [40, 31, 39, 41, 49],
        [27, 35, 36, 44, 45, 53],
        [3, 4, 5, 75, 76, 77],
        [0, 8, 72, 80, 40],
    ]
    pick = shapes[rng.randrange(len(shapes))] if t > 0 else shapes[0]
    for i in pick:
        board.hole(i)


# ---------------------------------------------------------------- recipes
# Each recipe puts its mechanic on the board; t is 0 at a chapter's start, 1 at its end.


def r_plain(b, rng, t, s):
    pass


def r_holes(b, rng, t, s):
    holes_shape(b, rng, t)


def place_specials(b, rng, kinds, count):
    cells = rng.sample(b.free(range(2, 9)), count)
    for n, i in enumerate(cells):
        kind = kinds[n % len(kinds)]
        b.piece(i, kind, "None" if kind == "Rainbow" else "Rnd")


def r_specials(b, rng, t, s):
    holes_shape(b, rng, t)
    kinds = ["Line_X", "Line_Y", "Line_C", "Bomb", "Butterfly", "Rainbow"]
    place_specials(b, rng, kinds[s % 6:] + kinds[:s % 6], 4)


def r_lines(b, rng, t, s):
    holes_shape(b, rng, t)
    place_specials(b, rng, ["Line_X", "Line_Y"], 3 - int(2 * t))


def r_bombs(b, rng, t, s):
    holes_shape(b, rng, t)
    place_specials(b, rng, ["Bomb", "Line_C"], 4 - int(2 * t))


def r_rainbows(b, rng, t, s):
    holes_shape(b, rng, t)
    place_specials(b, rng, ["Rainbow", "Butterfly"], 3 - int(t))


def scatter(b, rng, count, rows, place):
    cells = b.free(rows)
    rng.shuffle(cells)
    for i in cells[:count]:
        place(i)


def r_bread(b, rng, t, s):
    holes_shape(b, rng, t * 0.5)
    scatter(b, rng, 10 + int(6 * t), range(3, 9), lambda i: b.block(i, "Bread_Block", 1 + rng.randrange(2 + int(t))))


def r_lolly(b, rng, t, s):
    scatter(b, rng, 10 + int(10 * t), range(2, 9), lambda i: b.cover(i, "Lolly_Cage", 1 + rng.randrange(1 + int(1.5 * t))))


def r_ice(b, rng, t, s):
    scatter(b, rng, 7 + int(10 * t), range(2, 9), lambda i: b.cover(i, "Ice_Cage", 1 + rng.randrange(1 + int(1.5 * t))))


def r_cracker(b, rng, t, s):
    scatter(b, rng, 3 + int(4 * t), range(4, 9), lambda i: b.block(i, "Cracker", 1 + rng.randrange(4)))


def r_bottle(b, rng, t, s):
    """Bottles open only to keys: every key that bursts sends one key to each bottle."""
    scatter(b, rng, 2 + int(3 * t), range(3, 9), lambda i: b.cover(i, "Bottle_Cage", 1 + rng.randrange(1 + int(2 * t))))
    scatter(b, rng, 2, range(0, 4), lambda i: b.piece(i, "Key"))
    columns = rng.sample(range(9), 2)
    for x in columns:
        b.cover(x, "Creator_Key", 1)
    b.settings.update(Key_MinExist=1, Key_MaxExist=3, Key_Interval=1, Key_SpawnCnt=1)
    b.settings["KeySpawnLine"] = [x in columns for x in range(9)]


def r_donut(b, rng, t, s):
    scatter(b, rng, 12 + int(6 * t), range(0, 5), lambda i: b.piece(i, "Donut", "None"))


def r_spiral(b, rng, t, s):
    scatter(b, rng, 12 + int(6 * t), range(2, 9), lambda i: b.piece(i, "Spiral", "None"))


def r_timebomb(b, rng, t, s):
    scatter(b, rng, 6 + int(4 * t), range(0, 6), lambda i: b.piece(i, "TimeBomb", "Rnd"))
    s_set = b.settings
    s_set["TimeBomb_FirstCount"] = 16 - int(4 * t)


def r_fixed(b, rng, t, s):
    for i in rng.sample([37, 43, 39, 41, 28, 34], 2 + int(2 * t)):
        if b.plain(i):
            b.block(i, "Fixed_Block", 1)


def r_mystery(b, rng, t, s):
    scatter(b, rng, 3 + int(3 * t), range(0, 9), lambda i: b.piece(i, "Mystery", "Rnd"))


def r_chameleon(b, rng, t, s):
    scatter(b, rng, 3 + int(3 * t), range(0, 9), lambda i: b.piece(i, "Chameleon", "Rnd"))


def r_key(b, rng, t, s):
    scatter(b, rng, 2 + int(2 * t), range(0, 9), lambda i: b.piece(i, "Key", "Rnd"))


def r_ghost(b, rng, t, s):
    scatter(b, rng, 1, range(3, 9), lambda i: b.piece(i, "Ghost", "None"))


def r_jellymon(b, rng, t, s):
    scatter(b, rng, 1, range(3, 9), lambda i: b.piece(i, "JellyMon", "Rnd"))


def r_wafer(b, rng, t, s):
    holes_shape(b, rng, t * 0.5)
    scatter(b, rng, 10 + int(14 * t), range(0, 9), lambda i: b.cover(i, "Wafer_floor", 1 + rng.randrange(1 + int(1.5 * t))))


def r_jam(b, rng, t, s):
    # A small field: jam has to reach every cell of it.
    for i in range(81):
        if i % 9 in (0, 8) or i // 9 in (0, 8) or (t < 0.5 and i // 9 == 1):
            b.hole(i)
    scatter(b, rng, 2 + int(2 * (1 - t)), range(5, 9), lambda i: b.cover(i, "Jam", 1))


def r_icecream(b, rng, t, s):
    scatter(b, rng, 13 + int(6 * t), range(4, 9), lambda i: b.block(i, "IceCream_Block", 1 + rng.randrange(1 + int(t + 0.5))))
    if t > 0.5:
        scatter(b, rng, 1, range(6, 9), lambda i: b.block(i, "IceCream_Creator", 1))
    b.settings["IceCream_Interval"] = 3 - int(t + 0.4)
    b.settings["IceCreamCreator_Interval"] = 3


def r_tree(b, rng, t, s):
    scatter(b, rng, 13 + int(6 * t), range(3, 9), lambda i: b.block(i, "S_Tree", 1 + int(t + 0.5) + rng.randrange(2)))


def r_magic(b, rng, t, s):
    scatter(b, rng, 3, range(2, 9), lambda i: b.cover(i, "MagicColor", 1))


def r_ring(b, rng, t, s):
    scatter(b, rng, 2, range(3, 9), lambda i: b.cover(i, "Ring", 7))


def r_bear(b, rng, t, s):
    for x in rng.sample(range(9), 3 + int(2 * t)):
        b.cover(x + 72, "JellyBearStart", 1)
    b.settings.update(Bear_MaxExist=2 + int(t), Bear_Interval=2, Bear_SpawnCnt=1)
    # The first bear is already on its way up.
    b.piece(rng.choice(b.free(range(5, 7))), "JellyBear")


def r_food(b, rng, t, s):
    for x in range(9):
        b.cover(x + 72, "FoodArrive", 1)
    columns = rng.sample(range(9), 3)
    for x in columns:
        b.cover(x, "Creator_Food", 1)
    b.settings.update(food_MaxExist=2, food_Interval=1, food_SpawnCnt=1)
    b.settings["foodSpawnLine"] = [x in columns for x in range(9)]
    # One food of the stage's kind is on the board from the start.
    b.piece(rng.choice([x + 9 for x in range(9)]), "Misson_Food%d" % (1 + s % 6), "None")


def r_gravity(b, rng, t, s):
    """The whole board falls another way: from below, from the left or from the right."""
    way = ["D", "L", "R", "split", "U"][s % 5]
    b.drops = [[way] for _ in range(81)]
    if way == "split":
        # Two halves that fall towards each other's side.
        b.drops = [["L" if i % 9 < 5 else "R"] for i in range(81)]
    if way == "U":
        # Falling from above, the bottom row marked as the refill starts; the middle column
        # may also take its pieces from the left.
        b.drops = [["U", "List"] if i >= 72 else (["U", "L"] if i % 9 == 4 and i > 9 else ["U"]) for i in range(81)]
    b.settings["isUseGravity"] = True


def r_warp(b, rng, t, s):
    """A row of holes crossed by warps: what falls into an entrance comes out of its exit."""
    row = 4 if s % 2 == 0 else 3
    for x in range(9):
        b.hole(x + 9 * row)
    pair = 1
    for x in range(9):
        above, below = x + 9 * (row - 1), x + 9 * (row + 1)
        b.cover(above, "Warp_In", pair, pair)
        b.cover(below, "Warp_Out", pair, pair)
        pair += 1


def r_creators(b, rng, t, s):
    kinds = ["Creator_Sprial", "Creator_TimeBomb", "Creator_Sprial_TimeBomb", "Creator_Key", "Creator_Food_Sprial",
             "Creator_Food_TimeBomb", "Creator_Key_Food", "Creator_Key_TimeBomb", "Creator_Food", "Creator_TimeBomb"]
    # The group's first stage is drawn by hand, so its kind comes round again last.
    kind = kinds[s % len(kinds)]
    columns = rng.sample(range(9), 3)
    for x in columns:
        b.cover(x, kind, 1)
    b.settings.update(Spiral_MinExist=0, Spiral_MaxExist=3, Spiral_Interval=2, Spiral_SpawnCnt=1,
                      TimeBomb_MinExist=0, TimeBomb_MaxExist=2, TimeBomb_Interval=3, TimeBomb_SpawnCnt=1,
                      TimeBomb_FirstCount=14, Key_MinExist=0, Key_MaxExist=2, Key_Interval=3, Key_SpawnCnt=1,
                      food_MaxExist=1, food_Interval=2, food_SpawnCnt=1)
    if "Food" in kind:
        for x in range(9):
            b.cover(x + 72, "FoodArrive", 1)
    if s % 3 == 0:
        # A source in the middle of the field: a hole that hands pieces down.
        i = 4 + 9 * 3
        b.panels[i] = [("Default_Full", -1, 0, None), ("Creator_Empty", 1, 0, None)]
        b.items[i] = "None"
        b.colors[i] = "None"


def belt_path(b, cells, loop):
    """Conveyor cells along a path; a loop's end feeds its own start."""
    n = len(cells)
    for k, (x, y) in enumerate(cells):
        prev = cells[k - 1] if k > 0 else (cells[-1] if loop else (x - 1, y))
        nxt = cells[k + 1] if k + 1 < n else (cells[0] if loop else (x + 1, y))
        if k == 0 and not loop:
            # The open start takes pieces in from the side opposite its way out.
            dx, dy = nxt[0] - x, nxt[1] - y
            prev = (x - dx, y - dy)
        if k == n - 1 and not loop:
            dx, dy = x - prev[0], y - prev[1]
            nxt = (x + dx, y + dy)
        side = lambda a, c: next(k_ for k_, v in BELT_DIRS.items() if v == (c[0] - a[0], c[1] - a[1]))
        info = {"Type": "Start" if k == 0 else ("End" if k == n - 1 else "Mid"),
                "Dir_In": side((x, y), prev), "Dir_Out": side((x, y), nxt), "WaropIndex": cells[0][0] + 9 * cells[0][1]}
        b.cover(x + 9 * y, "ConveyerBelt", 1, 0, json.dumps(info, separators=(", ", ": ")))


def r_belt(b, rng, t, s):
    kind = s % 3
    if kind == 0:
        belt_path(b, [(x, 6) for x in range(1, 8)], False)
    elif kind == 1:
        belt_path(b, [(1, 3), (2, 3), (3, 3), (4, 3), (4, 4), (4, 5), (5, 5), (6, 5), (7, 5)], False)
    else:
        ring = [(2, 4), (3, 4), (4, 4), (5, 4), (6, 4), (6, 5), (6, 6), (5, 6), (4, 6), (3, 6), (2, 6), (2, 5)]
        belt_path(b, ring, True)


def place_square(b, kind, x0, y0, defence):
    """A panel of two by two cells: part A top left, B right of it, C below, D below right."""
    for k, (dx, dy) in enumerate([(0, 0), (1, 0), (0, 1), (1, 1)]):
        b.block(x0 + dx + 9 * (y0 + dy), kind + "_" + "ABCD"[k], defence)


def r_cake(b, rng, t, s):
    x0, y0 = rng.choice([(3, 5), (1, 6), (5, 6), (3, 3)])
    place_square(b, "Cake", x0, y0, 3)


def r_jeweltree(b, rng, t, s):
    x0, y0 = rng.choice([(3, 6), (1, 5), (5, 5), (3, 3)])
    place_square(b, "JewelTree", x0, y0, 1)
    b.settings["JewelTreeItem"] = [["Line_X", "Line_Y", "Bomb", "Line_C"][(s + k) % 4] for k in range(4)]


STELE_SHAPES = {1: [(0, 0), (1, 0)], 2: [(0, 0), (0, 1)], 3: [(0, 0), (1, 0), (0, 1), (1, 1)],
                4: [(0, 0), (1, 0), (2, 0), (0, 1), (1, 1), (2, 1)], 5: [(0, 0), (0, 1), (0, 2), (1, 0), (1, 1), (1, 2)]}


def place_stele(b, shape, x0, y0, layers):
    anchor = x0 + 9 * y0
    for k, (dx, dy) in enumerate(STELE_SHAPES[shape]):
        i = x0 + dx + 9 * (y0 + dy)
        b.cover(i, "Stele", shape if k == 0 else 0, anchor)
        b.cover(i, "Stele_Hide", layers)


def r_stele(b, rng, t, s):
    shapes = [1 + (s + k) % 5 for k in range(1 + int(2 * t))]
    spots = [(1, 5), (5, 5), (3, 2)]
    for shape, (x, y) in zip(shapes, spots):
        # The small tablets take another layer, or they are uncovered in a few moves.
        place_stele(b, shape, x, y, 1 + int(t * 1.5) + (shape <= 2))


def r_bonuspieces(b, rng, t, s):
    """A bonus cross and a bonus bomb waiting on the board, as after a continue."""
    cells = rng.sample(b.free(range(3, 9)), 2)
    b.piece(cells[0], "BonusCross", "None")
    b.piece(cells[1], "BonusBomb", "None")


RECIPES = {
    "bonuspieces": r_bonuspieces,
    "plain": r_plain, "holes": r_holes, "specials": r_specials, "lines": r_lines, "bombs": r_bombs,
    "rainbows": r_rainbows, "bread": r_bread, "lolly": r_lolly, "ice": r_ice,
    "cracker": r_cracker, "bottle": r_bottle, "donut": r_donut, "spiral": r_spiral, "timebomb": r_timebomb,
    "fixed": r_fixed, "mystery": r_mystery, "chameleon": r_chameleon, "key": r_key, "ghost": r_ghost,
    "jellymon": r_jellymon, "wafer": r_wafer, "jam": r_jam, "icecream": r_icecream, "tree": r_tree,
    "magic": r_magic, "ring": r_ring, "bear": r_bear, "food": r_food, "gravity": r_gravity, "warp": r_warp,
    "creators": r_creators, "belt": r_belt, "cake": r_cake, "jeweltree": r_jeweltree, "stele": r_stele,
}


# ---------------------------------------------------------------- missions


def count_layers(b, kind):
    return sum(max(0, d) for cell in b.panels for (k, d, _, _) in cell if k == kind)


def colour_goals(b, rng, t, s, colours):
    n = 1 + (s % 3 if t > 0.3 else s % 2)
    picks = rng.sample(range(colours), min(n, colours))
    # Every match clears pieces of every colour, so asking for more colours takes hardly more
    # moves: past the first stages each colour asks for nearly as many as a single one would.
    per = int((34 + 36 * t) / (0.6 + 0.4 * n)) if s <= 20 else int((34 + 36 * t) * (1.05 - 0.05 * n))
    return [("OrderN", KINDS[c], per) for c in picks]


def special_goal(kind, lo, hi):
    return lambda b, rng, t, s, c: [("OrderS", kind, lo + int((hi - lo) * t))]


def bombs_goal(kind):
    # Two of each are on the board; with a fifth colour another is made so rarely that the
    # stage's colours set its length instead.
    return lambda b, rng, t, s, c: [("OrderS", kind, 3 if c <= 4 else 2)]


def board_goal(kind, panel, mission="OrderN"):
    return lambda b, rng, t, s, c: [(mission, kind, count_layers(b, panel))] if count_layers(b, panel) else []


def piece_goal(kind, piece):
    return lambda b, rng, t, s, c: [("OrderN", kind, b.items.count(piece))] if b.items.count(piece) else []


def m_spiral(b, rng, t, s, c):
    spirals = b.items.count("Spiral")
    made = any(k.startswith("Creator") and "Sprial" in k for cell in b.panels for (k, _, _, _) in cell)
    return [("OrderN", "Spiral", spirals + (4 + int(4 * t) if made else 0))] if spirals or made else []


def m_timebomb(b, rng, t, s, c):
    bombs = b.items.count("TimeBomb")
    return [("OrderS", "TimeBomb", bombs)] if bombs else []


def m_combos(b, rng, t, s, c):
    # Two of the placed pieces swapped together; the board has four, so one pair is always there.
    kinds = [b.items[i] for i in range(81) if b.items[i] in ("Line_X", "Line_Y", "Line_C", "Bomb", "Rainbow")]
    goals = colour_goals(b, rng, t, s, c)[:1]
    if "Rainbow" in kinds:
        goals.append(("OrderS", "Rainbow", 1))
    return goals


def m_bear(b, rng, t, s, c):
    return [("Bear", "Bear", 6 + int(6 * t))]


def m_food(b, rng, t, s, c):
    return [("Food", ["StrawberryCake", "ChocolatePiece", "MintCake", "Parfait", "WhiteCake", "Hamburger"][s % 6],
             2 + int(2 * t))]


def m_jam(b, rng, t, s, c):
    return [("Jam", "Jam", 1)]


def m_stele(b, rng, t, s, c):
    tablets = sum(1 for i, cell in enumerate(b.panels) for (k, _, v, _) in cell if k == "Stele" and v == i)
    return [("Stele", "Stele", tablets)] if tablets else []


def m_mixed(b, rng, t, s, c):
    goals = []
    for kind, panel in [("Bread", "Bread_Block"), ("IceCage", "Ice_Cage"), ("LollyCage", "Lolly_Cage")]:
        if count_layers(b, panel):
            goals.append(("OrderN", kind, count_layers(b, panel)))
    if count_layers(b, "Wafer_floor"):
        goals.append(("Wafer", "Wafer", count_layers(b, "Wafer_floor")))
    if b.items.count("Donut"):
        goals.append(("OrderN", "Donut", b.items.count("Donut")))
    # Stele tablets bring their own mission; two goals more are enough.
    goals = goals[:1] if any(k == "Stele" for cell in b.panels for (k, _, _, _) in cell) else goals[:2]
    return goals + [(k[0], k[1], k[2] // 2) for k in colour_goals(b, rng, t * 0.6, s, c)[:1]]


MISSIONS = {
    "colours": colour_goals, "line": special_goal("Line", 9, 18), "bomb": bombs_goal("Bomb"), "cross": bombs_goal("Cross"),
    "rainbow": special_goal("Rainbow", 1, 2), "combos": m_combos,
    "bread": board_goal("Bread", "Bread_Block"), "lolly": board_goal("LollyCage", "Lolly_Cage"),
    "ice": board_goal("IceCage", "Ice_Cage"), "cracker": lambda b, r, t, s, c: [("OrderN", "Cracker", n) for n in [sum(
        1 for cell in b.panels for p in cell if p[0] == "Cracker")] if n],
    "bottle": board_goal("Bottle", "Bottle_Cage"), "donut": piece_goal("Donut", "Donut"), "spiral": m_spiral,
    "timebomb": m_timebomb, "wafer": board_goal("Wafer", "Wafer_floor", "Wafer"), "jam": m_jam,
    "icecream": board_goal("IceCream", "IceCream_Block", "IceCream"), "tree": board_goal("S_Tree", "S_Tree"),
    "bear": m_bear, "food": m_food, "stele": m_stele, "mixed": m_mixed,
}

MISSION_FLAGS = {"OrderN": "isOrderNMission", "OrderS": "isOrderSMission", "Wafer": "isWaferMission",
                 "Food": "isFoodMission", "Bear": "isBearMission", "IceCream": "isIceCreamMission", "Jam": "isJamMission"}


# ---------------------------------------------------------------- hand-made introductions
# The first stage of a group that brings a mechanic in: a small board where it stands out.
# Tokens: . piece  # hole  B2 bread (layers)  L1 lolly cage  I1 ice cage  W1 wafer  D donut
#         S spiral  T time bomb  F fixed block  X1 cracker (colour)  O1 bottle  J jam  C1 ice cream
#         R1 tree  M magic colour  G ring  Y mystery  H chameleon  K key  h ghost  m jelly monster
#         v1 warp entrance (pair)  ^1 warp exit (pair)  - line across  | line down
#         r y g b p o a piece of that colour (a tutorial's first moves need them where they are)
# An entry is (board, colours) or (board, colours, finish, missions): finish(board) adds what a
# token cannot draw (drop directions, belts, shapes of several cells), missions replace the
# group's own.


def intro_gravity(b):
    # Every piece comes in from the left and travels right along its row.
    b.drops = [["L"] for _ in range(81)]
    b.settings["isUseGravity"] = True


def intro_creators(b):
    for x in (2, 4, 6):
        b.cover(x, "Creator_Sprial", 1)
    b.settings.update(Spiral_MinExist=0, Spiral_MaxExist=3, Spiral_Interval=1, Spiral_SpawnCnt=1)


def intro_belt(b):
    belt_path(b, [(x, 4) for x in range(1, 8)], False)


def intro_cake(b):
    place_square(b, "Cake", 3, 4, 3)


def intro_jeweltree(b):
    place_square(b, "JewelTree", 3, 4, 1)
    b.settings["JewelTreeItem"] = ["Line_X", "Line_Y", "Line_X", "Line_Y"]


def intro_stele(b):
    place_stele(b, 3, 3, 5, 4)
    place_stele(b, 1, 3, 2, 4)


# A full field with its corners cut, for the shapes drawn by a finishing step.
OPEN_FIELD = ("# . . . . . . . #\n" + ". . . . . . . . .\n" * 7 + "# . . . . . . . #")

INTROS = {
    # The tutorial's first swap and the matches that follow it are fixed: every colour is set.
    1: ("# # y r b g r # #\n# b g y g g y y #\nr y b y y r r g g\nb b y r r b r g y\nr r y g r r y b r\n"
        "y b r y b r b g r\nr r y b g g y g b\n# y g y y g r b #\n# # b r g b y # #", 4),
    # The tutorial's swap makes the first line piece: four reds in a row.
    21: ("# . . . . . . . #\n. . . . . . . . .\n. . . . r . . . .\n. . r r b r . . .\n. . . . . . . . .\n"
         ". . . . | . - . .\n. . . . . . . . .\n. . . . . . - . .\n# . . . . . . . #", 4, None,
         [("OrderS", "Line", 7)]),
    61: ("# . . . . . . . #\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
         ". . B2 B2 . B2 B2 . .\n. . B2 B2 . B2 B2 . .\n. . . . . . . . .\n# . . . . . . . #", 5),
    71: ("# . . . . . . . #\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . L1 . L1 . L1 . .\n"
         ". . . L1 . L1 . . .\n. . L1 . L1 . L1 . .\n. . . L1 . L1 . . .\n# . . . . . . . #", 5),
    81: ("# . . . . . . . #\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
         ". I1 . . I1 . . I1 .\n. I1 . . I1 . . I1 .\n. I1 . . I1 . . I1 .\n# . . . . . . . #", 5),
    101: ("# D D . D . D D #\n. D . D . D . D .\n. . D . . . D . .\n. . . S . S . . .\n. S . . S . . S .\n"
          ". . . . . . . . .\n. . S . . . S . .\n. S . . S . . S .\n# . . . . . . . #", 5, None,
          # Donuts and spirals alone give way within a few moves.
          [("OrderN", "Donut", 11), ("OrderN", "Spiral", 10), ("OrderN", "Red", 40)]),
    141: ("# . . . . . . . #\n. . . . . . . . .\n. . . . . . . . .\n. . W1 W1 W1 W1 W1 . .\n. . W2 W2 W2 W2 W2 . .\n"
          ". . W2 W2 W2 W2 W2 . .\n. . W1 W1 W1 W1 W1 . .\n. . . . . . . . .\n# . . . . . . . #", 5),
    151: ("# . . . . . . . #\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
          ". . . . . . . . .\n. . . . J . . . .\n. . . . . . . . .\n# . . . . . . . #", 5),
    161: ("# . . . . . . . #\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
          ". . . C1 C1 C1 . . .\n. . . C2 C2 C2 . . .\n. . . C2 C2 C2 . . .\n# . . . . . . . #", 5),
    201: ("# # # # # # # # #\n# # # # # # # # #\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
          ". . . . . . . . .\n. . . . . . . . .\n# # # # # # # # #\n# # # # # # # # #", 4, intro_gravity,
          [("OrderN", "Red", 48), ("OrderN", "Blue", 48)]),
    211: ("# . . . . . . . #\n# . . . . . . . #\n# . . . . . . . #\n# v1 v2 v3 v4 v5 v6 v7 #\n# # # # # # # # #\n"
          "# ^1 ^2 ^3 ^4 ^5 ^6 ^7 #\n# . I1 . I1 . I1 . #\n# I1 . I1 . I1 . I1 #\n# . . . . . . . #", 4, None,
          [("OrderN", "IceCage", 7)]),
    221: ("# . . . . . . . #\n# . . . . . . . #\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
          ". . . . . . . . .\n. . . . . . . . .\n# . . . . . . . #\n# # . . . . . # #", 4, intro_creators,
          [("OrderN", "Spiral", 10)]),
    231: (OPEN_FIELD, 4, intro_belt,
          [("OrderN", "Green", 100)]),
    241: (OPEN_FIELD, 4, intro_cake,
          [("OrderN", "Blue", 100)]),
    251: (OPEN_FIELD, 4, intro_jeweltree,
          [("OrderN", "Yellow", 100)]),
    261: (OPEN_FIELD, 5, intro_stele,
          [("Stele", "Stele", 2)]),
}

TOKENS = {
    "B": lambda b, i, n: b.block(i, "Bread_Block", n), "L": lambda b, i, n: b.cover(i, "Lolly_Cage", n),
    "I": lambda b, i, n: b.cover(i, "Ice_Cage", n), "W": lambda b, i, n: b.cover(i, "Wafer_floor", n),
    "D": lambda b, i, n: b.piece(i, "Donut", "None"), "S": lambda b, i, n: b.piece(i, "Spiral", "None"),
    "T": lambda b, i, n: b.piece(i, "TimeBomb"), "F": lambda b, i, n: b.block(i, "Fixed_Block", 1),
    "X": lambda b, i, n: b.block(i, "Cracker", n), "O": lambda b, i, n: b.cover(i, "Bottle_Cage", n),
    "J": lambda b, i, n: b.cover(i, "Jam", 1), "C": lambda b, i, n: b.block(i, "IceCream_Block", n),
    "R": lambda b, i, n: b.block(i, "S_Tree", n), "M": lambda b, i, n: b.cover(i, "MagicColor", 1),
    "G": lambda b, i, n: b.cover(i, "Ring", 7), "Y": lambda b, i, n: b.piece(i, "Mystery"),
    "H": lambda b, i, n: b.piece(i, "Chameleon"), "K": lambda b, i, n: b.piece(i, "Key"),
    "h": lambda b, i, n: b.piece(i, "Ghost", "None"), "m": lambda b, i, n: b.piece(i, "JellyMon"),
    "v": lambda b, i, n: b.cover(i, "Warp_In", n, n), "^": lambda b, i, n: b.cover(i, "Warp_Out", n, n),
    "-": lambda b, i, n: b.piece(i, "Line_X"), "|": lambda b, i, n: b.piece(i, "Line_Y"),
}
for letter, colour in zip("rygbpo", COLOURS):
    TOKENS[letter] = lambda b, i, n, colour=colour: b.piece(i, "Normal", colour)


def draw(b, art):
    rows = art.strip().split("\n")
    for y, row in enumerate(rows):
        for x, token in enumerate(row.split()):
            i = x + 9 * y
            if token == "#":
                b.hole(i)
            elif token != ".":
                TOKENS[token[0]](b, i, int(token[1:] or 1))


# ---------------------------------------------------------------- the plan


def read_plan(path):
    """Chapters of groups: [(name, [(first, last, [mechanics], [missions])])]."""
    chapters = []
    for line in open(path, encoding="utf-8"):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        if line.startswith("chapter "):
            chapters.append((line[8:].strip(), []))
            continue
        m = re.match(r"(\d+)-(\d+)\s+(.*?)\s*:\s*(.*)$", line)
        if not m or not chapters:
            sys.exit("plan: cannot read line: " + line)
        mech = [w.strip() for w in m.group(3).split(",")]
        goals = [w.strip() for w in m.group(4).split(",")]
        for w in mech:
            if w not in RECIPES:
                sys.exit("plan: no recipe for " + w)
        for w in goals:
            if w not in MISSIONS:
                sys.exit("plan: no mission " + w)
        chapters[-1][1].append((int(m.group(1)), int(m.group(2)), mech, goals))
    return chapters


def read_tuning():
    moves = {}
    if os.path.exists(TUNING):
        for line in open(TUNING, encoding="utf-8"):
            parts = line.split("#", 1)[0].split()
            if len(parts) == 2:
                moves[int(parts[0])] = int(parts[1])
    return moves


def write_tuning(moves):
    with open(TUNING, "w", encoding="utf-8") as out:
        out.write("# Move limits the tuning settled on: stage moves. Written by stagegen.py --tune.\n")
        for n in sorted(moves):
            out.write("%d %d\n" % (n, moves[n]))


MAX_MOVES = 45


def default_moves(t, goals):
    return int(round(30 - 8 * t))


def make_stage(n, t, mech, goals):
    rng = random.Random(n * 7919)
    b = Board()
    b.settings = {}
    intro = INTROS.get(n)
    if intro:
        draw(b, intro[0])
        if len(intro) > 2 and intro[2]:
            intro[2](b)
    else:
        for m in mech:
            RECIPES[m](b, rng, t, n)
    # Four colours cascade so much that a board of obstacles clears itself in a few moves:
    # past the first stages only the special pieces' chapter opens with four.
    colours = intro[1] if intro else (4 if n <= 20 or (t < 0.3 and n < 60) else 5)
    if intro and len(intro) > 3:
        return b, colours, intro[3]
    missions = []
    for g in goals:
        missions += MISSIONS[g](b, rng, t, n, colours)
    if not missions:
        missions = colour_goals(b, rng, t, n, colours)[:1]
    return b, colours, missions[:4]


def stage_json(n, b, colours, missions, moves, old):
    s = b.settings
    gravity = s.get("isUseGravity", False)
    line = lambda v: [v] * 9
    spawn_y = line(True) if gravity else None
    types = {m[0] for m in missions}
    d = {
        "DropDirs": b.drops,
        "isUseGravity": gravity,
        "panels": [{"listinfo": [{"paneltype": k, "defence": de, "value": v, "addData": a} for (k, de, v, a) in cell]}
                   for cell in b.panels],
        "items": b.items,
        "colors": b.colors,
        "focus": [],
        "defaultSpawnLine": line(True),
        "foodSpawnLine": s.get("foodSpawnLine", line(False)),
        "SpiralSpawnLine": line(False), "DonutSpawnLine": line(False), "TimeBombSpawnLine": line(False),
        "MysterySpawnLine": line(False), "ChameleonSpawnLine": line(False), "KeySpawnLine": s.get("KeySpawnLine", line(False)),
        "defaultSpawnLineY": spawn_y, "foodSpawnLineY": spawn_y, "SpiralSpawnLineY": spawn_y, "DonutSpawnLineY": spawn_y,
        "TimeBombSpawnLineY": spawn_y, "MysterySpawnLineY": spawn_y, "ChameleonSpawnLineY": spawn_y,
        "KeySpawnLineY": spawn_y,
        "appearColor": [c < colours for c in range(6)],
        "scoreStar1": old.get("scoreStar1", 1000), "scoreStar2": old.get("scoreStar2", 3000),
        "scoreStar3": old.get("scoreStar3", 5000),
        "limit_Move": moves,
        "missionType": missions[0][0] if missions else "Stele",
    }
    for t, flag in MISSION_FLAGS.items():
        d[flag] = t in types
    d["missionInfo"] = [{"type": t, "kind": k, "count": c} for (t, k, c) in missions]
    defaults = [("food_MaxExist", 0), ("food_Interval", 0), ("food_SpawnCnt", 0), ("Spiral_MinExist", 0),
                ("Spiral_MaxExist", 0), ("Spiral_Interval", 0), ("Spiral_SpawnCnt", 0), ("Donut_MinExist", 0),
                ("Donut_MaxExist", 0), ("Donut_Interval", 0), ("Donut_SpawnCnt", 0), ("TimeBomb_MinExist", 0),
                ("TimeBomb_MaxExist", 0), ("TimeBomb_Interval", 0), ("TimeBomb_SpawnCnt", 0),
                ("TimeBomb_FirstCount", 15), ("Bear_MaxExist", 0), ("Bear_Interval", 0), ("Bear_SpawnCnt", 0),
                ("IceCream_Interval", 2), ("IceCreamCreator_Interval", 2), ("Mystery_SettingType", "Mystery_Basic"),
                ("Mystery_MinExist", 0), ("Mystery_MaxExist", 0), ("Mystery_Interval", 0), ("Mystery_SpawnCnt", 0),
                ("Chameleon_MinExist", 0), ("Chameleon_MaxExist", 0), ("Chameleon_Interval", 0),
                ("Chameleon_SpawnCnt", 0), ("Key_MinExist", 0), ("Key_MaxExist", 0), ("Key_Interval", 0),
                ("Key_SpawnCnt", 0), ("S_Tree_SettingType", "Basic"),
                ("JewelTreeItem", ["Line_X", "Line_X", "Line_X", "Line_X"]),
                ("JewelTreeItemColor", ["Rnd", "Rnd", "Rnd", "Rnd"])]
    for key, value in defaults:
        d[key] = s.get(key, value)
    return d


def stages_of(chapters):
    for name, groups in chapters:
        first = groups[0][0]
        last = groups[-1][1]
        for (a, z, mech, goals) in groups:
            for n in range(a, z + 1):
                t = (n - first) / max(1, last - first)
                yield n, t, mech, goals


def target_rate(n, t):
    """How often the reference player should clear the stage: easy at a chapter's start."""
    if n <= 20:
        return 0.95 - 0.08 * t
    if n == 21:
        # The next chapter opens as surely as the first twenty end: every seed clears it.
        return 1.0
    # Later chapters open and close a little harder than earlier ones.
    return 0.92 - 0.42 * t - 0.06 * (n - 21) / 279


# The fewest moves a stage gets: the first stages leave a new player room to look around; past
# them a stage is never over in a handful of moves (its goals are sized to need more).
MIN_MOVES_FIRST = 15
MIN_MOVES = 10


def min_moves(n, t):
    return MIN_MOVES_FIRST if n <= 20 else MIN_MOVES


def tune(chapters, csv_path):
    """Sets each stage's move limit so that the reference player clears it as often as
    target_rate asks. The player's moves do not depend on the limit (it looks one move ahead,
    and every swap that does not finish fails alike on the last move), so a play cleared in m
    moves is cleared under any limit of m or more: the limit is the fewest moves that lets the
    wanted share of the plays through. Plays made with generous limits give the most to go on;
    a stage cleared too rarely even so gets more moves, to be played again."""
    plays = {}
    for line in open(csv_path, encoding="utf-8"):
        if line.startswith("stage"):
            continue
        stage, seed, cleared, left, used, score, broken = line.strip().split(",")
        plays.setdefault(int(stage), []).append((int(cleared), int(used), int(left) + int(used)))
    moves = read_tuning()
    for n, t, mech, goals in stages_of(chapters):
        if n not in plays:
            continue
        needed = sorted(used for cleared, used, _ in plays[n] if cleared)
        # The limit the plays had (moves used and moves left add up to it).
        current = max(limit for _, _, limit in plays[n])
        want = target_rate(n, t)
        through = -(-int(want * 100) * len(plays[n]) // 100)
        if through <= len(needed):
            moves[n] = min(MAX_MOVES, max(needed[through - 1], min_moves(n, t)))
        else:
            rate = len(needed) / len(plays[n])
            moves[n] = min(MAX_MOVES, current + (6 if rate == 0 else 4 if rate < want - 0.4 else 2 if rate < want - 0.2 else 1))
    write_tuning(moves)


def main():
    chapters = read_plan(os.path.join(HERE, "plan.txt"))
    check = sys.argv[1:] == ["--check"]
    if len(sys.argv) == 3 and sys.argv[1] == "--tune":
        tune(chapters, sys.argv[2])
    elif len(sys.argv) != 1 and not check:
        sys.exit(__doc__)
    moves = read_tuning()
    differ = []
    for n, t, mech, goals in stages_of(chapters):
        b, colours, missions = make_stage(n, t, mech, goals)
        path = os.path.join(STAGES, "%d.json" % n)
        text = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        old = json.loads(text) if text else {}
        made = format_stage(stage_json(n, b, colours, missions, moves.get(n, default_moves(t, missions)), old))
        if check:
            if made != text:
                differ.append(n)
            continue
        with open(path, "w", encoding="utf-8") as out:
            out.write(made)
    if differ:
        sys.exit("stagegen: the plan does not write these stages as they stand: " + " ".join(map(str, differ)))


def format_stage(d):
    """One line per cell, like the editor's files, so diffs stay readable."""
    lines = ["{"]
    keys = list(d)
    for k, key in enumerate(keys):
        comma = "," if k + 1 < len(keys) else ""
        value = d[key]
        if key == "panels":
            cells = ["    " + json.dumps(c) for c in value]
            lines.append('  "panels": [\n' + ",\n".join(cells) + "\n  ]" + comma)
        else:
            lines.append("  %s: %s%s" % (json.dumps(key), json.dumps(value), comma))
    lines.append("}")
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    main()
