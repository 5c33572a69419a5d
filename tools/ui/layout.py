"""The pieces the layout generators (make_*.py here) build the prefab trees
of content/prefabs/ui from, and write them with. Coordinates are canvas
units with y up, relative to the parent's centre unless a node stretches."""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "prefabs", "ui")
DIM = "#0B1A33B8"
BROWN = "#5D4631"
RED = "#E0463C"


def stretch(l=0, b=0, r=0, t=0):
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [l, b], "offsetMax": [-r, -t]}


def at(x, y, w, h, anchor=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pos": [x, y], "size": [w, h]}


def node(name, rect, components=(), children=(), active=True):
    n = {"name": name, "rect": rect}
    if not active:
        n["active"] = False
    if components:
        n["components"] = list(components)
    if children:
        n["children"] = list(children)
    return n


def image(sprite=None, color=None, raycast=False, sliced=False):
    c = {"type": "Image", "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    if sliced:
        c["imageType"] = "Sliced"
    return c


def text(t, size=32, color="#FFFFFF", align="MiddleCenter", bold=True):
    return {"type": "Text", "text": t, "fontSize": size, "color": color, "alignment": align,
            "raycastTarget": False, "bold": bold}


def label(name, x, y, w, h, t, size=32, color=BROWN, align="MiddleCenter", active=True):
    return node(name, at(x, y, w, h), [text(t, size, color, align)], active=active)


def button(name, x, y, w, h, sprite, method=None, caption=None, size=40, children=()):
    b = {"type": "Button"}
    if method:
        b["onClick"] = method
    kids = list(children)
    if caption is not None:
        kids.append(node("Label", stretch(b=8), [text(caption, size)]))
    return node(name, at(x, y, w, h), [image(sprite, raycast=True), b], kids)


def close_button(x, y, method="Btn_Close"):
    return button("Btn_Close", x, y, 88, 88, "sprites/icons/close", method)


def title(t, y, size=48, w=520, h=120):
    """The ribbon over a dialog, its text in "Title/Text"."""
    return node("Title", at(0, y, w, h), [image("sprites/ui/title_ribbon")],
                [node("Text", stretch(b=14), [text(t, size)])])


def panel(w, h, children):
    return node("Panel", at(0, 0, w, h), [image("sprites/ui/panel", sliced=True)], children)


def root(name, panel_node, fields, extra_children=(), raycast_dim=True):
    comp = {"type": name}
    comp.update(fields)
    return node(name, stretch(), [{"type": "CanvasGroup"}, comp],
                [node("Dim", stretch(), [image(color=DIM, raycast=raycast_dim)]), panel_node,
                 *extra_children])


def setting_row(name, y, caption):
    return node(name, at(0, y, 480, 90), [image("sprites/ui/panel_inner", sliced=True),
                                          {"type": "SettingItem", "m_lbTitle": f"Panel/{name}/Name",
                                           "m_ObjOpened": f"Panel/{name}/Btn_Switch/On",
                                           "m_ObjClosed": f"Panel/{name}/Btn_Switch/Off"}], [
        label("Name", -100, 0, 240, 70, caption, 36, BROWN, "MiddleLeft"),
        node("Btn_Switch", at(150, 0, 150, 64), [image(color="#00000000", raycast=True),
                                                 {"type": "Button", "onClick": "Btn_Click"}], [
            node("On", stretch(), [image("sprites/ui/btn_green", sliced=True)],
                 [node("Label", stretch(b=6), [text("开", 32)])]),
            node("Off", stretch(), [image("sprites/ui/btn_grey", sliced=True)],
                 [node("Label", stretch(b=6), [text("关", 32)])], active=False),
        ]),
    ])


def read(rel):
    """The layout at rel (below content/prefabs/ui, without ".prefab.json"), for a
    generator that adds its nodes to a layout another one wrote."""
    with open(os.path.join(OUT, rel + ".prefab.json"), encoding="utf-8") as f:
        return json.load(f)


def write(rel, tree):
    path = os.path.join(OUT, rel + ".prefab.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(tree, f, ensure_ascii=False, indent=1)
        f.write("\n")
