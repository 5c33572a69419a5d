#!/usr/bin/env python3
"""Writes the board's object templates under content/prefabs/game/ and lists
their aliases (print them with --aliases to add to the alias tables).

The looks are data here so they can be tuned without touching the code: box
bodies, the box kinds, the door, the door kinds, the colour gate, wall
pieces, floor covers, the ground, crates and the level object
"ColorBlockGame". It also writes the colour materials the level object names
(content/materials/*.mat.json): per colour a plain, a glossy box and an arrow
material, and a wooden pair for review builds; the frozen, outline and crate
materials."""
import json
import os
import sys

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "prefabs", "game")
MATERIALS = os.path.join(os.path.dirname(__file__), "..", "..", "content", "materials")
SHAPES = 31

PALETTE = {  # GameColor RED (100) .. GRAY (110): hues players tell apart
    "Red": "#E53935", "Pink": "#F48FB1", "Yellow": "#FDD835", "Orange": "#FB8C00",
    "Green": "#8BC34A", "DarkGreen": "#2E7D32", "DarkBlue": "#283593",
    "LightBlue": "#4FC3F7", "Cyan": "#00BFA5", "Purple": "#8E24AA", "Gray": "#9E9E9E",
}


RIM = "#8C9BE3"
WOOD = "#8D6E63"  # the crates' wood, also the stain of the review build's colours


def rgb(hex_colour):
    v = int(hex_colour[1:], 16)
    return [((v >> 16) & 255) / 255, ((v >> 8) & 255) / 255, (v & 255) / 255]


def to_hex(c):
    return "#%02X%02X%02X" % tuple(max(0, min(255, round(x * 255))) for x in c)


def lerp(a, b, t):
    return [x + (y - x) * t for x, y in zip(a, b)]


def lit(colour, **floats):
    m = {"shader": "Lit", "colors": {"_Color": colour}}
    if floats:
        m["floats"] = floats
    return m


def materials():
    m = {}
    for name, colour in PALETTE.items():
        c = rgb(colour)
        m[name] = lit(colour)
        m[name + "_Box"] = lit(colour, _Gloss=0.3, _Shininess=18)
        # Arrows read against their own colour: a deep shade of it on light
        # colours, near white on dark ones.
        light = 0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2]
        mark = [x * 0.45 for x in c] if light > 0.62 else lerp(c, [1, 1, 1], 0.85)
        m[name + "_Arrow"] = {"shader": "Unlit", "colors": {"_Color": to_hex(mark)}}
        stained = to_hex(lerp(c, rgb(WOOD), 0.35))
        m[name + "_Wood"] = lit(stained)
        m[name + "_BoxWood"] = lit(stained, _Gloss=0.08, _Shininess=6)
    m["Frozen"] = lit("#CFEFFF")
    m["Outline"] = {"shader": "Outline", "colors": {"_OutlineColor": "#FFFFFF"},
                    "floats": {"_OutlineWidth": 0.06}}
    m["Wood"] = lit("#A0703C")
    return m


def colour_mat(name):
    key = "materials/" + name
    return {"Color": PALETTE[name], "ColorAsset": key, "BoxAsset": key + "_Box",
            "ArrowAsset": key + "_Arrow", "ColorWoodAsset": key + "_Wood",
            "BoxWoodAsset": key + "_BoxWood"}


def piece(name, **look):
    return {"name": name, "components": [dict({"type": "BoardPiece"}, **look)]}


def kind_mark(name, stretch, **look):
    node = piece(name, **look)
    node["components"].append({"type": "ExitPropView", "stretch": stretch})
    return node


def node(name, children, components=None):
    return {"name": name, "components": components or [], "children": children}


def at(n, position, scale=None, euler=None):
    """Places a node: the prefab reader takes its pose from "transform"."""
    t = n.setdefault("transform", {})
    t["pos"] = list(position)
    if scale:
        t["scale"] = scale
    if euler:
        t["euler"] = euler
    return n


def view(name, component, children):
    return node(name, children, [{"type": component}])


def counted(name, base):
    """A kind that waits for a count: its mark and the count on a label."""
    count = at(node("count", [], [{"type": "WorldText", "height": 0.4, "color": "#0D47A1"}]),
               [0.5, 0.42, 0], euler=[90, 0, 0])
    return node(name, [base, count], [{"type": "ExitPropView", "stretch": True}])


def size_marks(d):
    """d chevrons, one over each cell that opens or closes, centred on the set."""
    marks = [at(piece("mark%d" % i, size=[0.16, 0.05, 0.2], center=[0.08, 0.42, 0],
                      color="#FFFFFF"), [i - (d - 1) / 2.0, 0, 0]) for i in range(d)]
    return node("arrows%d" % d, marks)


def label(height=0.5, pos=(0, 0.03, 0), color="#FFFFFF"):
    """A count lying on the box top, read from above."""
    return {"name": "label", "pos": list(pos), "euler": [90, 0, 0],
            "components": [{"type": "WorldText", "height": height, "color": color}]}


def box_kind(n, children, lift=0.02, **fields):
    """A box-kind component: its marks sit on the box's top (shape -1 takes the box's shape)."""
    return {"name": "BoxProp%d" % n,
            "components": [dict({"type": "BoxPropView", "lift": lift}, **fields)],
            "children": children}


def box_kinds():
    ice, dark = "#E1F5FE", "#37474F"
    return {
        # ice: the body turns to ice; the label counts the layers
        1: box_kind(1, [piece("frost", shape=-1, size=[1, 0.03, 1], inset=0.14, color=ice),
                        label(color="#01579B", pos=(0, 0.06, 0))]),
        # arrows: one mark per axis, the view shows the box's
        2: box_kind(2, [piece("axis1", size=[0.62, 0.05, 0.14], center=[0, 0.03, 0],
                              color="#FFFFFF"),
                        piece("axis2", size=[0.14, 0.05, 0.62], center=[0, 0.03, 0],
                              color="#FFFFFF")]),
        # scissors: two blades tinted with the colour they cut
        3: box_kind(3, [piece("tint", size=[0.4, 0.06, 0.12], center=[0, 0.03, 0.08],
                              color="#FFFFFF"),
                        piece("blade", size=[0.12, 0.06, 0.4], center=[0.08, 0.03, 0],
                              color="#B0BEC5")]),
        # ropes: a band in the colour of the next rope, and the rope count
        4: box_kind(4, [piece("tint", size=[0.9, 0.06, 0.16], center=[0, 0.03, 0],
                              color="#FFFFFF"),
                        piece("knot", size=[0.3, 0.08, 0.3], center=[0, 0.04, 0],
                              color="#6D4C41"),
                        label(height=0.42, pos=(0, 0.1, 0))]),
        # double: the inner layer in its colour, on top of the outer body
        5: box_kind(5, [piece("tint", shape=-1, size=[1, 0.06, 1], inset=0.24,
                              color="#FFFFFF")]),
        # key
        6: box_kind(6, [piece("bow", size=[0.26, 0.06, 0.26], center=[-0.12, 0.03, 0],
                              color="#FFC107"),
                        piece("bit", size=[0.34, 0.06, 0.08], center=[0.12, 0.03, 0],
                              color="#FFC107")]),
        # chain: a cover of links over the box's shape, the lock and the key count
        7: box_kind(7, [piece("links", shape=-1, size=[1, 0.05, 1], inset=0.16, color="#78909C"),
                        piece("lock", size=[0.36, 0.05, 0.3], center=[0, 0.025, 0], color=dark),
                        label(height=0.42, pos=(0, 0.07, 0))]),
        # star
        9: box_kind(9, [piece("star", size=[0.3, 0.06, 0.3], center=[0, 0.03, 0],
                              color="#FFD54F")]),
        # time bomb: the bomb and its seconds
        10: box_kind(10, [piece("bomb", size=[0.44, 0.05, 0.44], center=[0, 0.025, 0],
                                color="#212121"),
                          label(height=0.45, pos=(0, 0.07, 0))]),
        # pinned: a pin through the box
        17: box_kind(17, [piece("pin", size=[0.16, 0.2, 0.16], center=[0, 0.1, 0],
                                color="#B71C1C")]),
        # hidden: a question mark over the shape, the count to reveal
        24: box_kind(24, [piece("cover", shape=-1, size=[1, 0.03, 1], inset=0.12,
                                color="#7E57C2"),
                          dict(label(pos=(0.2, 0.06, 0.2)), name="mark",
                               components=[{"type": "WorldText", "text": "?",
                                            "height": 0.4, "color": "#FFE082"}]),
                          label(height=0.3, pos=(-0.22, 0.06, -0.22))]),
        # counting bomb: the bomb and the exits it has left
        27: box_kind(27, [piece("bomb", size=[0.44, 0.05, 0.44], center=[0, 0.025, 0],
                                color="#4E342E"),
                          label(height=0.45, pos=(0, 0.07, 0))]),
        # curtain: a cloth over the shape while it is closed
        28: box_kind(28, [piece("cloth", shape=-1, size=[1, 0.05, 1], inset=0.04,
                                color="#AD1457")]),
        # movable crate: the number of exits it waits for
        30: box_kind(30, [label(height=0.55, pos=(0, 0.03, 0))], woodMat="materials/Wood"),
        # clock: the face and the seconds it gives
        31: box_kind(31, [piece("clock", size=[0.5, 0.05, 0.5], center=[0, 0.03, 0],
                                color="#FFFFFF"),
                          label(height=0.4, pos=(0, 0.07, 0), color="#2E7D32")]),
        # colour change: the other colour as a raised back layer
        33: box_kind(33, [piece("tint", shape=-1, size=[1, 0.04, 1], inset=0.3,
                                color="#FFFFFF")], lift=0.04),
    }


def templates():
    t = {}
    t["ColorBlockGame"] = {
        "name": "ColorBlockGame",
        "components": [
            {"type": "DravelinGameScene", "cameraEuler": [52, 0, 0], "cameraFov": 36,
             "background": "#2F3B73"},
            dict({"type": "DravelinMatRes"}, **{n: colour_mat(n) for n in PALETTE},
                 FrozenMat="materials/Frozen"),
            {"type": "PostEffectOutline", "outlineColorNormal": "#FFFFFF",
             "outlineColorGray": "#5A5A5A", "outlineMaterial": "materials/Outline"},
            {"type": "DravelinGame"},
        ],
    }
    for i in range(1, SHAPES + 1):
        t["Box%d" % i] = {"name": "Box%d" % i,
                          "components": [{"type": "DravelinBox", "bodyHeight": 0.55,
                                          "bodyInset": 0.06}]}
        t["BoxWood%d" % i] = piece("BoxWood%d" % i, shape=i, size=[1, 0.8, 1], inset=0.02,
                                   color=WOOD)
    for n, kind_node in box_kinds().items():
        t["BoxProp%d" % n] = kind_node
    t["BoardExit"] = {"name": "BoardExit", "components": [{"type": "DravelinGameExit"}]}
    # Door kinds: a look on the door, posed by its view from the kind's state.
    # The door itself draws the star of the star kinds.
    t["ExitStar"] = piece("ExitStar", size=[0.2, 0.1, 0.2], center=[0, 0.36, 0], color="#FFD54F")
    t["ExitClip"] = piece("ExitClip", size=[1, 0.02, 0.5], center=[0.5, 0.01, 0.25],
                          color="#1E1828")
    t["ExitProp1"] = {"name": "ExitProp1", "components": [{"type": "ExitPropView"}]}
    t["ExitProp2"] = kind_mark("ExitProp2", True, size=[0.96, 0.4, 0.12], center=[0.5, 0.2, 0],
                               color="#607D8B")
    t["ExitProp3"] = counted("ExitProp3", piece("ice", size=[0.98, 0.3, 0.3],
                                                center=[0.5, 0.15, 0], color="#CFEFFF"))
    t["ExitProp5"] = counted("ExitProp5", piece("ice", size=[0.98, 0.3, 0.3],
                                                center=[0.5, 0.15, 0], color="#CFEFFF"))
    t["ExitProp7"] = counted("ExitProp7", piece("chain", size=[0.9, 0.12, 0.08],
                                                center=[0.5, 0.3, 0.1], color="#5D4037"))
    t["ExitProp8"] = kind_mark("ExitProp8", True, size=[0.96, 0.4, 0.12], center=[0.5, 0.2, 0],
                               color="#607D8B")
    # The lid over a whole door and its arrow, pointing the way it will jump.
    t["ExitProp4"] = view("ExitProp4", "ExitMoveDoorView", [
        piece("model", size=[1, 0.42, 0.5], center=[0, 0.21, 0], color="#455A64"),
        node("arrow", [piece("tip", size=[0.34, 0.06, 0.14], center=[0.12, 0.45, 0],
                             color="#ECEFF1")])])
    t["ExitProp11"] = view("ExitProp11", "ExitMoveDoor2View", [
        piece("model", size=[0.8, 0.5, 0.42], center=[0, 0.25, 0], color="#37474F")])
    # Colour cycling: two end markers and the sweep band.
    t["ExitProp6"] = view("ExitProp6", "ExitChangeColorView", [
        at(piece("l", size=[0.16, 0.32, 0.34], center=[0, 0.16, 0]), [0.12, 0, 0]),
        piece("r", size=[0.16, 0.32, 0.34], center=[0, 0.16, 0]),
        piece("edge", size=[1, 0.05, 0.3], center=[0.5, 0.24, 0]),
        at(node("effect", [], [{"type": "ParticleSystem", "looping": True, "rateOverTime": 40,
                                "startLifetime": 0.3, "startSpeed": 1.0, "startSize": 0.08,
                                "radius": 0.15}]), [0.12, 0.3, 0])])
    # Loop door: the colour now and the next one side by side, and its arrow.
    t["ExitProp10"] = view("ExitProp10", "ExitLoopView", [
        at(piece("now"), [0, 0, -0.125], scale=[1, 1, 0.5]),
        at(piece("next"), [0, 0, 0.125], scale=[1, 1, 0.5]),
        piece("arrow", size=[0.3, 0.06, 0.1], center=[0, 0.33, 0])])
    # Size-changing doors: the band in force, the cover over the closed cells,
    # the arrow and a set of size marks per width difference.
    size_parts = [piece("edge"),
                  piece("telescopic", size=[1, 0.34, 0.46], center=[0.5, 0.17, 0],
                        color="#78909C"),
                  piece("arrow", size=[0.3, 0.06, 0.1], center=[0, 0.33, 0])]
    size_parts += [size_marks(d) for d in range(1, 9)]
    t["ExitProp9"] = view("ExitProp9", "ExitChangeSizeView", size_parts)
    t["ExitProp12"] = view("ExitProp12", "ExitChangeSizeView", size_parts + [
        piece("hint", size=[1, 0.06, 0.1], center=[0.5, 0.3, -0.28])])
    t["colorObstacle"] = {"name": "colorObstacle",
                          "components": [{"type": "DravelinColorObstacle", "railHeight": 0.3}]}
    # The rim: walls, corners and the covers of missing cells in one colour,
    # so they read as one raised frame round the board's real shape.
    t["BoardEdge"] = piece("BoardEdge", color=RIM)
    t["BoardMapClip"] = piece("BoardMapClip", size=[1, 0.3, 1], center=[0, 0.15, 0], color=RIM)
    # The floor's checker runs on under the walls' inner half.
    t["BoardGround"] = piece("BoardGround", size=[1, 0, 1], color="#F3EEFF", color2="#E3DAF6",
                             shader="Ground", border=0.5)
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
    os.makedirs(MATERIALS, exist_ok=True)
    for name, material in materials().items():
        with open(os.path.join(MATERIALS, name + ".mat.json"), "w") as f:
            json.dump(material, f, indent=2)
            f.write("\n")


if __name__ == "__main__":
    main()
