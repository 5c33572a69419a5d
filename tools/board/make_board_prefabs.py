#!/usr/bin/env python3
"""Writes the board's object templates under content/prefabs/game/ and lists
their aliases (print them with --aliases to add to the alias tables).

The looks are data here so they can be tuned without touching the code: box
bodies, the door, the door kinds, the colour gate, wall pieces, floor
covers, the ground, crates and the level object "ColorBlockGame"."""
import json
import os
import sys

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "prefabs", "game")
SHAPES = 31

PALETTE = {  # GameColor RED (100) .. GRAY (110): hues players tell apart
    "Red": "#E53935", "Pink": "#F48FB1", "Yellow": "#FDD835", "Orange": "#FB8C00",
    "Green": "#8BC34A", "DarkGreen": "#2E7D32", "DarkBlue": "#283593",
    "LightBlue": "#4FC3F7", "Cyan": "#00BFA5", "Purple": "#8E24AA", "Gray": "#9E9E9E",
}


def piece(name, **look):
    return {"name": name, "components": [dict({"type": "BoardPiece"}, **look)]}


def kind_mark(name, stretch, **look):
    node = piece(name, **look)
    node["components"].append({"type": "ExitPropView", "stretch": stretch})
    return node


def with_star(name, base, height):
    """A kind that also lets star boxes through: its own mark plus a star."""
    star = piece("star", size=[0.14, 0.1, 0.14], center=[0.5, height, 0], color="#FFD54F")
    return {"name": name, "components": [{"type": "ExitPropView", "stretch": True}],
            "children": [base, star]}


def templates():
    t = {}
    t["ColorBlockGame"] = {
        "name": "ColorBlockGame",
        "components": [
            {"type": "DravelinGameScene", "cameraEuler": [62, 0, 0], "cameraFov": 40,
             "background": "#3B2F52"},
            dict({"type": "DravelinMatRes", "FrozenColor": "#CFEFFF"}, **PALETTE),
            {"type": "PostEffectOutline", "outlineColorNormal": "#FFFFFF",
             "outlineColorGray": "#5A5A5A", "outlineWidth": 0.06},
            {"type": "DravelinGame"},
        ],
    }
    for i in range(1, SHAPES + 1):
        t["Box%d" % i] = {"name": "Box%d" % i,
                          "components": [{"type": "DravelinBox", "bodyHeight": 0.55,
                                          "bodyInset": 0.06}]}
        t["BoxWood%d" % i] = piece("BoxWood%d" % i, shape=i, size=[1, 0.8, 1], inset=0.02,
                                   color="#8D6E63")
    t["BoardExit"] = {"name": "BoardExit", "components": [{"type": "DravelinGameExit"}]}
    # Door kinds: a mark on the door, shown while the kind says so.
    t["ExitProp1"] = kind_mark("ExitProp1", False, size=[0.28, 0.1, 0.28], center=[0, 0.32, 0],
                               color="#FFD54F")
    t["ExitProp2"] = kind_mark("ExitProp2", True, size=[0.96, 0.4, 0.12], center=[0.5, 0.2, 0],
                               color="#607D8B")
    t["ExitProp3"] = kind_mark("ExitProp3", True, size=[0.98, 0.3, 0.3], center=[0.5, 0.15, 0],
                               color="#CFEFFF")
    t["ExitProp5"] = with_star("ExitProp5", piece("ice", size=[0.98, 0.3, 0.3],
                                                   center=[0.5, 0.15, 0], color="#CFEFFF"), 0.36)
    t["ExitProp7"] = kind_mark("ExitProp7", True, size=[0.9, 0.12, 0.08], center=[0.5, 0.3, 0.1],
                               color="#5D4037")
    t["ExitProp8"] = with_star("ExitProp8", piece("shutter", size=[0.96, 0.4, 0.12],
                                                   center=[0.5, 0.2, 0], color="#607D8B"), 0.46)
    t["colorObstacle"] = {"name": "colorObstacle",
                          "components": [{"type": "DravelinColorObstacle", "railHeight": 0.3}]}
    t["BoardEdge"] = piece("BoardEdge", color="#6D5A8C")
    t["BoardMapClip"] = piece("BoardMapClip", size=[1, 0.2, 1], center=[0, 0.1, 0],
                              color="#2B2238")
    t["BoardGround"] = piece("BoardGround", size=[1, 0, 1], color="#EDE4F5", color2="#DCD0EA",
                             shader="Ground")
    return t


def main():
    t = templates()
    if "--aliases" in sys.argv:
        print(json.dumps({a: "prefabs/game/" + a for a in t}, indent=2))
        return
    os.makedirs(ROOT, exist_ok=True)
    for alias, node in t.items():
        with open(os.path.join(ROOT, alias + ".prefab.json"), "w") as f:
            json.dump(node, f, indent=2)
            f.write("\n")


if __name__ == "__main__":
    main()
