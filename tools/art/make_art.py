#!/usr/bin/env python3
"""Writes the game's vector art (content/sprites/... and the avatar, frame and
background-thumbnail pictures under content/Assets/Res/textures_remote/).

Every picture is plain SVG with a viewBox, drawn from the shapes below in one
palette, so it rasterises cleanly at any size. Only features the game's SVG
loader understands are used: paths and basic shapes, fills and strokes,
linear/radial gradients, opacity and group transforms (no text, filters,
clips or <use>).

    python3 tools/art/make_art.py            # rewrite everything
"""
import hashlib
import math
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")

# Palette: (light, base, dark) triples; the dark tone is the outline.
SKY = ("#9BE3FF", "#3FB4F5", "#1C6FB8")
SUN = ("#FFE98A", "#FFC42E", "#C77A00")
ORANGE = ("#FFC785", "#FF9A3C", "#C25E00")
CORAL = ("#FFB0B5", "#FF6B6B", "#B8323A")
MINT = ("#A8F0C6", "#3DCB7F", "#1E8A50")
GRAPE = ("#D2C2FF", "#9C7CF4", "#5B3CB8")
PINK = ("#FFC6E6", "#FF7EC2", "#B8407E")
STEEL = ("#E3EAF0", "#A9B8C6", "#5C6E80")
WOOD = ("#E8B27A", "#C6833F", "#7D4A1B")
CREAM = ("#FFFDF6", "#FFF3D6", "#E0C48E")
INK = "#2B3A67"
WHITE = "#FFFFFF"

# Gradients live in one registry for the whole run; each file carries the ones its
# body refers to, so a shape built once may be drawn into several files.
_defs = {}


def _gradient(kind, attrs, stops):
    # The id is the gradient's own digest: the same gradient gets the same id in every
    # file and every run, so regenerating leaves unchanged pictures byte-identical.
    gid = "g" + hashlib.md5((kind + attrs + stops).encode()).hexdigest()[:6]
    _defs[gid] = f'<{kind} id="{gid}" {attrs}>{stops}</{kind}>'
    return f"url(#{gid})"


def grad(c1, c2, x1=0, y1=0, x2=0, y2=1):
    """A linear gradient from c1 to c2 (top to bottom by default); returns its url."""
    return _gradient("linearGradient", f'x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"',
                     f'<stop offset="0" stop-color="{c1}"/><stop offset="1" stop-color="{c2}"/>')


def radial(c1, c2):
    return _gradient("radialGradient", 'cx="0.5" cy="0.5" r="0.5"',
                     f'<stop offset="0" stop-color="{c1}"/><stop offset="1" stop-color="{c2}"/>')


def write(rel, w, h, body, vb=None):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    used = sorted(set(re.findall(r"url\(#(g[0-9a-f]+)\)", body)))
    defs = f"<defs>{''.join(_defs[g] for g in used)}</defs>" if used else ""
    vb = vb or f"0 0 {w} {h}"
    with open(path, "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{vb}" width="{w}" height="{h}">'
                f"{defs}{body}</svg>\n")


def icon(name, body, folder="sprites/icons"):
    write(f"{folder}/{name}.svg", 128, 128, body)


def pts(points):
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in points)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    out = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def shine(cx, cy, rx, ry, op=0.45, rot=-20):
    return (f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{WHITE}" opacity="{op}" '
            f'transform="rotate({rot} {cx} {cy})"/>')


def stroke(dark, w=5):
    return f'stroke="{dark}" stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round"'


# ---------------------------------------------------------------- shapes ----
def coin(cx=64, cy=64, r=50):
    s = r / 50
    return (f'<circle cx="{cx}" cy="{cy + 4 * s}" r="{r}" fill="{SUN[2]}"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{grad(SUN[0], "#F5A623")}" {stroke(SUN[2], 4.5 * s)}/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.72}" fill="none" stroke="#E8961A" stroke-width="{4 * s}"/>'
            f'<polygon points="{pts(star_points(cx, cy + s, r * 0.46, r * 0.2))}" fill="#FFF3B0" {stroke("#D98A12", 3 * s)}/>'
            + shine(cx - r * 0.42, cy - r * 0.45, r * 0.22, r * 0.12, 0.7, -40))


def bolt(tx=0, ty=0, sc=1.0, colors=SUN):
    p = [(74, 6), (26, 72), (58, 72), (48, 122), (100, 50), (68, 50), (84, 6)]
    return (f'<g transform="translate({tx} {ty}) scale({sc})">'
            f'<polygon points="{pts(p)}" fill="{grad(colors[0], ORANGE[1])}" {stroke(ORANGE[2], 5)}/>'
            f'<polygon points="{pts([(72, 18), (44, 60), (58, 60)])}" fill="{WHITE}" opacity="0.5"/></g>')


def infinity_badge(cx=100, cy=100):
    return (f'<circle cx="{cx}" cy="{cy}" r="22" fill="{grad(GRAPE[0], GRAPE[1])}" {stroke(GRAPE[2], 4)}/>'
            f'<path d="M{cx} {cy} C{cx - 6} {cy - 9} {cx - 16} {cy - 9} {cx - 16} {cy} C{cx - 16} {cy + 9} {cx - 6} {cy + 9} {cx} {cy} '
            f'C{cx + 6} {cy - 9} {cx + 16} {cy - 9} {cx + 16} {cy} C{cx + 16} {cy + 9} {cx + 6} {cy + 9} {cx} {cy} Z" '
            f'fill="none" stroke="{WHITE}" stroke-width="4.5"/>')


def arrow_up_badge(cx=100, cy=100, c=MINT):
    return (f'<circle cx="{cx}" cy="{cy}" r="22" fill="{grad(c[0], c[1])}" {stroke(c[2], 4)}/>'
            f'<polygon points="{pts([(cx, cy - 13), (cx + 12, cy + 1), (cx + 5, cy + 1), (cx + 5, cy + 12), (cx - 5, cy + 12), (cx - 5, cy + 1), (cx - 12, cy + 1)])}" fill="{WHITE}"/>')


def snowflake(cx, cy, r, color=WHITE, w=7):
    out = []
    for k in range(6):
        a = math.radians(k * 60 - 90)
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        out.append(f'<line x1="{cx}" y1="{cy}" x2="{x:.1f}" y2="{y:.1f}" stroke="{color}" stroke-width="{w}" stroke-linecap="round"/>')
        for side in (-1, 1):
            b = a + side * math.radians(40)
            mx, my = cx + r * 0.58 * math.cos(a), cy + r * 0.58 * math.sin(a)
            out.append(f'<line x1="{mx:.1f}" y1="{my:.1f}" x2="{mx + r * 0.32 * math.cos(b):.1f}" y2="{my + r * 0.32 * math.sin(b):.1f}" '
                       f'stroke="{color}" stroke-width="{w * 0.75}" stroke-linecap="round"/>')
    return "".join(out)


def hourglass():
    glass = f'fill="{SKY[0]}" fill-opacity="0.55" {stroke(SKY[2], 4)}'
    return (f'<path d="M34 24 L94 24 C94 50 72 56 70 64 C72 72 94 78 94 104 L34 104 C34 78 56 72 58 64 C56 56 34 50 34 24 Z" {glass}/>'
            f'<path d="M44 34 L84 34 C82 46 68 52 64 60 C60 52 46 46 44 34 Z" fill="{SUN[1]}"/>'
            f'<path d="M64 70 L64 80 M42 98 C48 86 58 84 64 82 C70 84 80 86 86 98 Z" fill="{SUN[1]}" stroke="{SUN[1]}" stroke-width="3"/>'
            f'<rect x="24" y="12" width="80" height="16" rx="8" fill="{grad(WOOD[0], WOOD[1])}" {stroke(WOOD[2], 4)}/>'
            f'<rect x="24" y="100" width="80" height="16" rx="8" fill="{grad(WOOD[0], WOOD[1])}" {stroke(WOOD[2], 4)}/>'
            + shine(44, 44, 4, 10, 0.6, 20))


def bomb(cx=60, cy=72, r=38, bolt_on=True):
    b = (f'<path d="M{cx + r * 0.55} {cy - r * 0.8} Q{cx + r * 0.9} {cy - r * 1.35} {cx + r * 1.25} {cy - r * 1.2}" fill="none" stroke="{WOOD[2]}" stroke-width="5" stroke-linecap="round"/>'
         f'<polygon points="{pts(star_points(cx + r * 1.28, cy - r * 1.22, 13, 5, 8))}" fill="{SUN[1]}" {stroke(ORANGE[2], 2.5)}/>'
         f'<rect x="{cx + r * 0.25}" y="{cy - r * 0.98}" width="{r * 0.6}" height="{r * 0.42}" rx="4" fill="{STEEL[1]}" {stroke(INK, 4)} transform="rotate(35 {cx + r * 0.55} {cy - r * 0.78})"/>'
         f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{grad("#5A6A9A", "#222B4A")}" {stroke("#161C33", 5)}/>'
         + shine(cx - r * 0.4, cy - r * 0.4, r * 0.22, r * 0.13, 0.5, -40))
    if bolt_on:
        b += f'<polygon points="{pts([(cx + 4, cy - 24), (cx - 14, cy + 4), (cx - 1, cy + 4), (cx - 6, cy + 26), (cx + 14, cy - 4), (cx + 2, cy - 4)])}" fill="{SUN[1]}" {stroke(ORANGE[2], 2.5)}/>'
    return b


def chest(x, y, w, h, c, band=SUN, open_lid=False):
    lid_h = h * 0.42
    return (f'<rect x="{x}" y="{y + lid_h - 4}" width="{w}" height="{h - lid_h + 4}" rx="{w * 0.08}" fill="{grad(c[1], c[2])}" {stroke(INK, 4)}/>'
            f'<path d="M{x} {y + lid_h} L{x} {y + lid_h * 0.5} Q{x} {y} {x + w * 0.5} {y} Q{x + w} {y} {x + w} {y + lid_h * 0.5} L{x + w} {y + lid_h} Z" fill="{grad(c[0], c[1])}" {stroke(INK, 4)}/>'
            f'<rect x="{x + w * 0.12}" y="{y + 2}" width="{w * 0.1}" height="{h - 4}" fill="{band[1]}" stroke="{band[2]}" stroke-width="2.5"/>'
            f'<rect x="{x + w * 0.78}" y="{y + 2}" width="{w * 0.1}" height="{h - 4}" fill="{band[1]}" stroke="{band[2]}" stroke-width="2.5"/>'
            f'<rect x="{x - 2}" y="{y + lid_h - 6}" width="{w + 4}" height="12" rx="5" fill="{band[1]}" {stroke(band[2], 3)}/>'
            f'<rect x="{x + w * 0.4}" y="{y + lid_h - 12}" width="{w * 0.2}" height="{h * 0.3}" rx="5" fill="{grad(band[0], band[1])}" {stroke(band[2], 3)}/>'
            f'<circle cx="{x + w * 0.5}" cy="{y + lid_h + 2}" r="3.5" fill="{band[2]}"/>'
            + shine(x + w * 0.35, y + lid_h * 0.35, w * 0.12, 5, 0.45, -10))


def gift(x, y, w, h, c, ribbon=SUN):
    lid = h * 0.28
    return (f'<rect x="{x + w * 0.05}" y="{y + lid}" width="{w * 0.9}" height="{h - lid}" rx="8" fill="{grad(c[1], c[2])}" {stroke(INK, 4)}/>'
            f'<rect x="{x}" y="{y + lid * 0.35}" width="{w}" height="{lid}" rx="8" fill="{grad(c[0], c[1])}" {stroke(INK, 4)}/>'
            f'<rect x="{x + w * 0.42}" y="{y + lid * 0.35}" width="{w * 0.16}" height="{h - lid * 0.35}" fill="{ribbon[1]}" stroke="{ribbon[2]}" stroke-width="3"/>'
            f'<path d="M{x + w * 0.5} {y + lid * 0.35} C{x + w * 0.2} {y - lid * 0.9} {x + w * 0.05} {y + lid * 0.2} {x + w * 0.5} {y + lid * 0.35} Z" fill="{ribbon[1]}" {stroke(ribbon[2], 3)}/>'
            f'<path d="M{x + w * 0.5} {y + lid * 0.35} C{x + w * 0.8} {y - lid * 0.9} {x + w * 0.95} {y + lid * 0.2} {x + w * 0.5} {y + lid * 0.35} Z" fill="{ribbon[1]}" {stroke(ribbon[2], 3)}/>'
            + shine(x + w * 0.25, y + lid * 0.75, w * 0.1, 4, 0.5, 0))


def crown(cx, cy, w, c=SUN):
    h = w * 0.62
    x0, y0 = cx - w / 2, cy - h / 2
    p = [(x0, y0 + h), (x0 - w * 0.02, y0 + h * 0.2), (x0 + w * 0.27, y0 + h * 0.55), (cx, y0), (x0 + w * 0.73, y0 + h * 0.55), (x0 + w * 1.02, y0 + h * 0.2), (x0 + w, y0 + h)]
    return (f'<polygon points="{pts(p)}" fill="{grad(c[0], c[1])}" {stroke(c[2], 4)}/>'
            f'<rect x="{x0}" y="{y0 + h * 0.82}" width="{w}" height="{h * 0.22}" rx="4" fill="{c[1]}" {stroke(c[2], 4)}/>'
            f'<circle cx="{cx}" cy="{y0 + h * 0.62}" r="{w * 0.08}" fill="{CORAL[1]}" stroke="{CORAL[2]}" stroke-width="2"/>')


def pill(w, h, c, lip=8):
    r = (h - lip) / 2
    return (f'<rect x="2" y="{lip}" width="{w - 4}" height="{h - lip - 2}" rx="{r}" fill="{c[2]}"/>'
            f'<rect x="2" y="2" width="{w - 4}" height="{h - lip - 2}" rx="{r}" fill="{grad(c[0], c[1])}" stroke="{c[2]}" stroke-width="4"/>'
            f'<rect x="{r}" y="8" width="{w - 2 * r}" height="{(h - lip) * 0.28}" rx="{(h - lip) * 0.14}" fill="{WHITE}" opacity="0.4"/>')


def round_badge(c, inner):
    return (f'<circle cx="64" cy="68" r="54" fill="{c[2]}"/>'
            f'<circle cx="64" cy="64" r="54" fill="{grad(c[0], c[1])}" {stroke(c[2], 5)}/>{inner}'
            + shine(40, 36, 14, 7, 0.5, -35))


# ----------------------------------------------------------- reward icons ----
def missile():
    body = (f'<path d="M64 8 C82 24 86 46 84 78 L44 78 C42 46 46 24 64 8 Z" fill="{grad(CORAL[0], CORAL[1], 0, 0, 1, 0)}" {stroke(CORAL[2], 5)}/>'
            f'<path d="M64 8 C72 15 77 23 80 32 L48 32 C51 23 56 15 64 8 Z" fill="{WHITE}" {stroke(CORAL[2], 4)}/>'
            f'<circle cx="64" cy="52" r="10" fill="{grad(SKY[0], SKY[1])}" {stroke(SKY[2], 4)}/>'
            f'<path d="M44 62 L28 84 L44 84 Z" fill="{SUN[1]}" {stroke(SUN[2], 4)}/>'
            f'<path d="M84 62 L100 84 L84 84 Z" fill="{SUN[1]}" {stroke(SUN[2], 4)}/>'
            f'<path d="M50 80 Q64 124 78 80 Z" fill="{grad(SUN[0], ORANGE[1])}" {stroke(ORANGE[2], 4)}/>')
    return f'<g transform="translate(64 66) rotate(40) scale(1.12) translate(-64 -64)">{body}</g>'


def hammer():
    return (f'<g transform="rotate(-35 64 64)">'
            f'<rect x="56" y="44" width="16" height="78" rx="8" fill="{grad(WOOD[0], WOOD[1], 0, 0, 1, 0)}" {stroke(WOOD[2], 4.5)}/>'
            f'<rect x="22" y="14" width="84" height="40" rx="12" fill="{grad(STEEL[0], STEEL[1])}" {stroke(STEEL[2], 5)}/>'
            f'<rect x="14" y="20" width="14" height="28" rx="6" fill="{STEEL[1]}" {stroke(STEEL[2], 4)}/>'
            f'<rect x="100" y="20" width="14" height="28" rx="6" fill="{STEEL[1]}" {stroke(STEEL[2], 4)}/>'
            f'<rect x="32" y="20" width="56" height="8" rx="4" fill="{WHITE}" opacity="0.6"/></g>')


def vacuum():
    return (f'<path d="M78 34 C100 34 108 54 96 70" fill="none" stroke="{INK}" stroke-width="12" stroke-linecap="round"/>'
            f'<path d="M78 34 C100 34 108 54 96 70" fill="none" stroke="{STEEL[1]}" stroke-width="6" stroke-linecap="round"/>'
            f'<rect x="24" y="20" width="60" height="76" rx="22" fill="{grad(GRAPE[0], GRAPE[1])}" {stroke(GRAPE[2], 5)}/>'
            f'<rect x="36" y="34" width="36" height="26" rx="10" fill="{SKY[0]}" {stroke(GRAPE[2], 3.5)}/>'
            f'<path d="M40 52 Q54 40 68 50" fill="none" stroke="{SKY[1]}" stroke-width="4" stroke-linecap="round"/>'
            f'<rect x="88" y="66" width="16" height="36" rx="6" fill="{STEEL[1]}" {stroke(STEEL[2], 4)}/>'
            f'<rect x="74" y="98" width="44" height="16" rx="7" fill="{grad(CORAL[0], CORAL[1])}" {stroke(CORAL[2], 4)}/>'
            f'<circle cx="34" cy="104" r="10" fill="{INK}"/><circle cx="74" cy="104" r="10" fill="{INK}"/>'
            f'<circle cx="34" cy="104" r="4" fill="{STEEL[0]}"/><circle cx="74" cy="104" r="4" fill="{STEEL[0]}"/>'
            + shine(38, 32, 8, 4, 0.5, -30))


def frozen_time():
    return round_badge(SKY, snowflake(64, 64, 36))


def ad_free_card():
    return (f'<rect x="14" y="30" width="100" height="72" rx="14" fill="{CORAL[2]}" transform="translate(0 4)"/>'
            f'<rect x="14" y="30" width="100" height="72" rx="14" fill="{grad(MINT[0], MINT[1])}" {stroke(MINT[2], 5)}/>'
            f'<circle cx="64" cy="66" r="22" fill="{WHITE}" {stroke(MINT[2], 3.5)}/>'
            f'<polygon points="{pts([(57, 54), (57, 78), (77, 66)])}" fill="{MINT[2]}"/>'
            f'<line x1="36" y1="92" x2="92" y2="40" stroke="{CORAL[1]}" stroke-width="9" stroke-linecap="round"/>'
            f'<line x1="36" y1="92" x2="92" y2="40" stroke="{WHITE}" stroke-width="3" stroke-linecap="round" opacity="0.6"/>'
            + shine(30, 40, 10, 4, 0.5, 0))


def vip_badge():
    shield = "M64 8 L112 24 C112 70 92 104 64 120 C36 104 16 70 16 24 Z"
    return (f'<path d="{shield}" fill="{SUN[2]}" transform="translate(0 4)"/>'
            f'<path d="{shield}" fill="{grad(SUN[0], SUN[1])}" {stroke(SUN[2], 5)}/>'
            f'<path d="M64 20 L100 32 C100 68 86 94 64 107 C42 94 28 68 28 32 Z" fill="{grad(GRAPE[0], GRAPE[2])}" stroke="{GRAPE[2]}" stroke-width="3"/>'
            + crown(64, 62, 48) + shine(42, 36, 8, 4, 0.5, -30))


def reward_icons():
    icon("coin", coin())
    icon("power", bolt())
    icon("infinite_power", bolt(-6, -6, 0.92) + infinity_badge())
    icon("power_limit", bolt(-6, -6, 0.92) + arrow_up_badge())
    icon("prop_frozen_time", frozen_time())
    icon("prop_bomb", missile())
    icon("prop_hammer", hammer())
    icon("prop_vacuum", vacuum())
    icon("prop_sandglass", hourglass())
    icon("infinite_sandglass", f'<g transform="translate(-6 -6) scale(0.92)">{hourglass()}</g>' + infinity_badge())
    icon("prop_flying_thunder", bomb())
    icon("infinite_flying_thunder", f'<g transform="translate(-6 -4) scale(0.92)">{bomb()}</g>' + infinity_badge())
    icon("ignore_video_card", ad_free_card())
    icon("badge", vip_badge())


# ---------------------------------------------------------------- UI icons ----
def check_mark(cx, cy, s, color=WHITE, w=11):
    return (f'<polyline points="{pts([(cx - 22 * s, cy), (cx - 6 * s, cy + 16 * s), (cx + 24 * s, cy - 16 * s)])}" '
            f'fill="none" stroke="{color}" stroke-width="{w * s}" stroke-linecap="round" stroke-linejoin="round"/>')


def padlock():
    return (f'<path d="M40 58 L40 42 C40 14 88 14 88 42 L88 58" fill="none" stroke="{STEEL[2]}" stroke-width="16" stroke-linecap="round"/>'
            f'<path d="M40 58 L40 42 C40 14 88 14 88 42 L88 58" fill="none" stroke="{STEEL[0]}" stroke-width="7" stroke-linecap="round"/>'
            f'<rect x="24" y="54" width="80" height="62" rx="14" fill="{grad(SUN[0], SUN[1])}" {stroke(SUN[2], 5)}/>'
            f'<circle cx="64" cy="80" r="8" fill="{SUN[2]}"/><rect x="60" y="82" width="8" height="18" rx="4" fill="{SUN[2]}"/>'
            + shine(42, 64, 10, 4, 0.6, 0))


def gear(c=STEEL):
    teeth = []
    for k in range(8):
        a = k * 45
        teeth.append(f'<rect x="56" y="8" width="16" height="24" rx="4" fill="{c[1]}" {stroke(c[2], 4)} transform="rotate({a} 64 64)"/>')
    return ("".join(teeth) + f'<circle cx="64" cy="64" r="38" fill="{grad(c[0], c[1])}" {stroke(c[2], 5)}/>'
            f'<circle cx="64" cy="64" r="14" fill="{WHITE}" {stroke(c[2], 4)}/>')


def envelope(c=SKY):
    return (f'<rect x="12" y="28" width="104" height="76" rx="12" fill="{grad(WHITE, CREAM[1])}" {stroke(c[2], 5)}/>'
            f'<polyline points="{pts([(16, 34), (64, 72), (112, 34)])}" fill="none" {stroke(c[2], 5)}/>'
            f'<circle cx="100" cy="32" r="14" fill="{CORAL[1]}" {stroke(CORAL[2], 3.5)}/>')


def envelope_open(c=STEEL):
    """A read mail: the flap open above the body, no dot."""
    return (f'<polygon points="{pts([(12, 56), (64, 18), (116, 56)])}" fill="{CREAM[1]}" {stroke(c[2], 5)}/>'
            f'<rect x="12" y="52" width="104" height="60" rx="10" fill="{grad(WHITE, CREAM[1])}" {stroke(c[2], 5)}/>'
            f'<polyline points="{pts([(16, 58), (64, 90), (112, 58)])}" fill="none" {stroke(c[2], 5)}/>')


def trophy():
    return (f'<path d="M34 26 C10 26 12 62 42 62" fill="none" stroke="{SUN[2]}" stroke-width="8"/>'
            f'<path d="M94 26 C118 26 116 62 86 62" fill="none" stroke="{SUN[2]}" stroke-width="8"/>'
            f'<path d="M30 16 L98 16 L98 40 C98 66 82 78 64 80 C46 78 30 66 30 40 Z" fill="{grad(SUN[0], SUN[1])}" {stroke(SUN[2], 5)}/>'
            f'<rect x="56" y="78" width="16" height="18" fill="{SUN[1]}" {stroke(SUN[2], 4)}/>'
            f'<rect x="34" y="94" width="60" height="22" rx="6" fill="{grad(WOOD[0], WOOD[1])}" {stroke(WOOD[2], 4)}/>'
            f'<polygon points="{pts(star_points(64, 44, 16, 7))}" fill="{WHITE}" opacity="0.85"/>')


def house():
    return (f'<polygon points="{pts([(64, 12), (118, 58), (104, 58), (104, 114), (24, 114), (24, 58), (10, 58)])}" fill="{grad(CREAM[0], CREAM[1])}" {stroke(INK, 5)}/>'
            f'<polygon points="{pts([(64, 12), (118, 58), (10, 58)])}" fill="{grad(CORAL[0], CORAL[1])}" {stroke(CORAL[2], 5)}/>'
            f'<rect x="50" y="74" width="28" height="40" rx="6" fill="{grad(WOOD[0], WOOD[1])}" {stroke(WOOD[2], 4)}/>')


def flag_map():
    return (f'<path d="M14 40 L44 26 L84 42 L114 28 L114 100 L84 114 L44 98 L14 112 Z" fill="{grad(MINT[0], MINT[1])}" {stroke(MINT[2], 5)}/>'
            f'<path d="M44 26 L44 98 M84 42 L84 114" stroke="{MINT[2]}" stroke-width="4"/>'
            f'<path d="M30 84 Q52 56 70 78 T100 58" fill="none" stroke="{WHITE}" stroke-width="5" stroke-dasharray="8 7" stroke-linecap="round"/>'
            f'<circle cx="100" cy="56" r="9" fill="{CORAL[1]}" {stroke(CORAL[2], 3)}/>')


def shop_bag():
    return (f'<path d="M42 46 L42 34 C42 10 86 10 86 34 L86 46" fill="none" stroke="{ORANGE[2]}" stroke-width="7" stroke-linecap="round"/>'
            f'<path d="M18 42 L110 42 L102 116 L26 116 Z" fill="{grad(ORANGE[0], ORANGE[1])}" {stroke(ORANGE[2], 5)}/>'
            + coin(64, 80, 22))


def music_note(off=False):
    b = (f'<path d="M50 92 L50 26 L100 14 L100 80" fill="none" stroke="{GRAPE[2]}" stroke-width="9" stroke-linejoin="round"/>'
         f'<ellipse cx="38" cy="94" rx="16" ry="12" fill="{GRAPE[1]}" {stroke(GRAPE[2], 4)}/>'
         f'<ellipse cx="88" cy="82" rx="16" ry="12" fill="{GRAPE[1]}" {stroke(GRAPE[2], 4)}/>')
    return b + (slash() if off else "")


def speaker(off=False):
    b = (f'<polygon points="{pts([(16, 48), (40, 48), (68, 22), (68, 106), (40, 80), (16, 80)])}" fill="{grad(SKY[0], SKY[1])}" {stroke(SKY[2], 5)}/>')
    if not off:
        b += (f'<path d="M82 44 Q94 64 82 84" fill="none" stroke="{SKY[2]}" stroke-width="7" stroke-linecap="round"/>'
              f'<path d="M94 30 Q116 64 94 98" fill="none" stroke="{SKY[2]}" stroke-width="7" stroke-linecap="round"/>')
    return b + (slash() if off else "")


def phone_vibrate(off=False):
    b = (f'<rect x="40" y="14" width="48" height="100" rx="12" fill="{grad(MINT[0], MINT[1])}" {stroke(MINT[2], 5)}/>'
         f'<rect x="48" y="26" width="32" height="66" rx="4" fill="{WHITE}" opacity="0.8"/>')
    if not off:
        for x, d in ((26, -1), (102, 1)):
            b += f'<path d="M{x} 44 L{x + 8 * d} 54 L{x} 64 L{x + 8 * d} 74 L{x} 84" fill="none" stroke="{MINT[2]}" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>'
    return b + (slash() if off else "")


def slash():
    return (f'<line x1="20" y1="20" x2="108" y2="108" stroke="{WHITE}" stroke-width="16" stroke-linecap="round"/>'
            f'<line x1="20" y1="20" x2="108" y2="108" stroke="{CORAL[1]}" stroke-width="9" stroke-linecap="round"/>')


def question():
    return round_badge(SKY, f'<path d="M46 48 C46 24 82 24 82 46 C82 60 64 62 64 76" fill="none" stroke="{WHITE}" stroke-width="12" stroke-linecap="round"/>'
                            f'<circle cx="64" cy="96" r="8" fill="{WHITE}"/>')


def piggy():
    return (f'<ellipse cx="62" cy="70" rx="48" ry="38" fill="{grad(PINK[0], PINK[1])}" {stroke(PINK[2], 5)}/>'
            f'<path d="M30 44 L34 20 L52 36 Z" fill="{PINK[1]}" {stroke(PINK[2], 4)}/>'
            f'<rect x="28" y="98" width="14" height="20" rx="5" fill="{PINK[1]}" {stroke(PINK[2], 4)}/>'
            f'<rect x="78" y="98" width="14" height="20" rx="5" fill="{PINK[1]}" {stroke(PINK[2], 4)}/>'
            f'<ellipse cx="108" cy="72" rx="12" ry="14" fill="{PINK[0]}" {stroke(PINK[2], 4)}/>'
            f'<circle cx="105" cy="68" r="2.5" fill="{PINK[2]}"/><circle cx="105" cy="77" r="2.5" fill="{PINK[2]}"/>'
            f'<circle cx="86" cy="56" r="5" fill="{INK}"/>'
            f'<rect x="50" y="34" width="26" height="7" rx="3.5" fill="{PINK[2]}"/>'
            + coin(63, 20, 14) + shine(44, 58, 12, 6, 0.45, -20))


def calendar():
    b = (f'<rect x="14" y="22" width="100" height="94" rx="14" fill="{WHITE}" {stroke(CORAL[2], 5)}/>'
         f'<path d="M14 36 C14 28 20 22 28 22 L100 22 C108 22 114 28 114 36 L114 48 L14 48 Z" fill="{grad(CORAL[0], CORAL[1])}" {stroke(CORAL[2], 5)}/>'
         f'<rect x="34" y="10" width="10" height="24" rx="5" fill="{INK}"/><rect x="84" y="10" width="10" height="24" rx="5" fill="{INK}"/>')
    for r in range(3):
        for c in range(4):
            b += f'<rect x="{26 + c * 20}" y="{58 + r * 18}" width="14" height="12" rx="3" fill="{SKY[1] if (r, c) != (1, 2) else SUN[1]}" opacity="0.85"/>'
    return b


def week_card():
    return (f'<rect x="14" y="26" width="100" height="76" rx="14" fill="{grad(GRAPE[0], GRAPE[1])}" {stroke(GRAPE[2], 5)}/>'
            f'<rect x="14" y="44" width="100" height="14" fill="{GRAPE[2]}" opacity="0.6"/>'
            + "".join(f'<circle cx="{30 + i * 11.3:.1f}" cy="82" r="4.5" fill="{SUN[1] if i < 4 else WHITE}"/>' for i in range(7))
            + shine(34, 34, 12, 4, 0.5, 0))


def gem(c=SKY):
    return (f'<polygon points="{pts([(34, 22), (94, 22), (118, 50), (64, 116), (10, 50)])}" fill="{grad(c[0], c[1])}" {stroke(c[2], 5)}/>'
            f'<polyline points="{pts([(10, 50), (118, 50)])}" fill="none" stroke="{c[2]}" stroke-width="3.5"/>'
            f'<polyline points="{pts([(34, 22), (48, 50), (64, 116), (80, 50), (94, 22)])}" fill="none" stroke="{c[2]}" stroke-width="3.5" stroke-linejoin="round"/>'
            f'<polygon points="{pts([(40, 28), (56, 28), (48, 46)])}" fill="{WHITE}" opacity="0.6"/>')


def boat():
    return (f'<path d="M8 96 Q36 88 64 96 T120 96 L120 120 L8 120 Z" fill="{grad(SKY[0], SKY[1])}" stroke="{SKY[2]}" stroke-width="4"/>'
            f'<path d="M16 76 L112 76 L96 100 L30 100 Z" fill="{grad(CORAL[0], CORAL[1])}" {stroke(CORAL[2], 5)}/>'
            f'<rect x="60" y="14" width="7" height="64" fill="{WOOD[2]}"/>'
            f'<polygon points="{pts([(67, 18), (104, 66), (67, 66)])}" fill="{WHITE}" {stroke(INK, 4)}/>'
            f'<polygon points="{pts([(60, 26), (30, 66), (60, 66)])}" fill="{SUN[1]}" {stroke(SUN[2], 4)}/>')


def clock(c=SKY):
    return (f'<circle cx="64" cy="68" r="48" fill="{grad(c[0], c[1])}" {stroke(c[2], 5)}/>'
            f'<circle cx="64" cy="68" r="36" fill="{WHITE}"/>'
            f'<line x1="64" y1="68" x2="64" y2="44" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
            f'<line x1="64" y1="68" x2="82" y2="76" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
            f'<circle cx="64" cy="68" r="5" fill="{CORAL[1]}"/>'
            f'<rect x="54" y="8" width="20" height="12" rx="4" fill="{c[1]}" {stroke(c[2], 4)}/>')


def hand():
    return (f'<path d="M50 70 L50 22 C50 12 64 12 64 22 L64 58 L66 52 C68 44 80 46 78 56 L80 52 C82 46 94 48 92 58 L94 56 C96 50 108 52 106 62 '
            f'L104 90 C102 108 90 118 72 118 L64 118 C52 118 44 112 38 102 L22 78 C18 70 28 62 36 68 Z" fill="{grad(WHITE, CREAM[1])}" {stroke(INK, 5)}/>')


def heart(c=CORAL):
    d = "M64 112 C20 84 10 60 14 42 C18 22 46 14 64 36 C82 14 110 22 114 42 C118 60 108 84 64 112 Z"
    return (f'<path d="{d}" fill="{grad(c[0], c[1])}" {stroke(c[2], 5)}/>' + shine(38, 42, 12, 7, 0.55, -30))


def share_icon():
    return round_badge(MINT, f'<circle cx="44" cy="64" r="11" fill="{WHITE}"/><circle cx="84" cy="40" r="11" fill="{WHITE}"/>'
                             f'<circle cx="84" cy="88" r="11" fill="{WHITE}"/>'
                             f'<polyline points="{pts([(84, 40), (44, 64), (84, 88)])}" fill="none" stroke="{WHITE}" stroke-width="6"/>')


def ui_icons():
    icon("lock", padlock())
    icon("tick", round_badge(MINT, check_mark(64, 64, 1.2)))
    icon("check", check_mark(64, 64, 1.6, MINT[1], 14))
    icon("red_point", f'<circle cx="64" cy="64" r="50" fill="{CORAL[1]}" stroke="{WHITE}" stroke-width="10"/>')
    icon("plus", round_badge(MINT, f'<path d="M64 36 L64 92 M36 64 L92 64" stroke="{WHITE}" stroke-width="14" stroke-linecap="round"/>'))
    icon("close", round_badge(CORAL, f'<path d="M44 44 L84 84 M84 44 L44 84" stroke="{WHITE}" stroke-width="13" stroke-linecap="round"/>'))
    icon("back", round_badge(SKY, f'<polyline points="{pts([(72, 36), (44, 64), (72, 92)])}" fill="none" stroke="{WHITE}" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>'))
    icon("play", round_badge(MINT, f'<polygon points="{pts([(50, 36), (50, 92), (94, 64)])}" fill="{WHITE}" stroke="{WHITE}" stroke-width="6" stroke-linejoin="round"/>'))
    icon("help", question())
    icon("star", f'<polygon points="{pts(star_points(64, 68, 56, 26))}" fill="{grad(SUN[0], SUN[1])}" {stroke(SUN[2], 5)}/>' + shine(46, 50, 8, 4, 0.6, -30))
    icon("star_empty", f'<polygon points="{pts(star_points(64, 68, 56, 26))}" fill="{STEEL[0]}" {stroke(STEEL[2], 5)}/>')
    icon("crown", crown(64, 66, 100))
    icon("gift", gift(14, 20, 100, 96, CORAL))
    icon("settings", gear())
    icon("mail", envelope())
    icon("mail_read", envelope_open())
    icon("rank", trophy())
    icon("share", share_icon())
    icon("shop", shop_bag())
    icon("home", house())
    icon("journey", flag_map())
    icon("music", music_note())
    icon("music_off", music_note(True))
    icon("sound", speaker())
    icon("sound_off", speaker(True))
    icon("vibrate", phone_vibrate())
    icon("vibrate_off", phone_vibrate(True))
    icon("saving_pot", piggy())
    icon("daily_reward", calendar())
    icon("week_card", week_card())
    icon("first_charge", gem())
    icon("endless_treasure", chest(14, 26, 100, 86, GRAPE))
    icon("racing", boat())
    icon("timer", clock())
    icon("hand", hand())
    icon("heart", heart())
    icon("menu", round_badge(SUN, "".join(f'<rect x="38" y="{40 + i * 20}" width="52" height="10" rx="5" fill="{WHITE}"/>' for i in range(3))))
    icon("profile", round_badge(GRAPE, f'<circle cx="64" cy="50" r="16" fill="{WHITE}"/><path d="M32 96 C32 70 96 70 96 96 Z" fill="{WHITE}"/>'))
    icon("redeem", gift(14, 20, 100, 96, GRAPE, MINT))
    icon("copy", f'<rect x="40" y="14" width="70" height="80" rx="12" fill="{WHITE}" {stroke(SKY[2], 5)}/>'
                 f'<rect x="18" y="36" width="70" height="80" rx="12" fill="{grad(SKY[0], SKY[1])}" {stroke(SKY[2], 5)}/>')


# ------------------------------------------------------ shop and rewards ----
def coin_pile(n):
    """Coin-pack pictures from one coin to a full chest."""
    if n == 1:
        return coin(64, 64, 44)
    if n == 2:
        return coin(48, 72, 34) + coin(80, 56, 34)
    if n == 3:
        return "".join(coin(64, 96 - i * 14, 34) for i in range(4)) + coin(30, 92, 22) + coin(100, 96, 20)
    if n == 4:
        spots = [(34, 96), (64, 100), (94, 96), (48, 74), (80, 74), (64, 50)]
        return "".join(coin(x, y, 24) for x, y in spots)
    if n == 5:
        return (f'<path d="M36 42 C20 60 14 116 64 118 C114 116 108 60 92 42 Z" fill="{grad(WOOD[0], WOOD[1])}" {stroke(WOOD[2], 5)}/>'
                f'<path d="M40 44 L88 44 L78 28 L50 28 Z" fill="{WOOD[1]}" {stroke(WOOD[2], 4)}/>'
                f'<rect x="38" y="38" width="52" height="10" rx="5" fill="{CORAL[1]}" {stroke(CORAL[2], 3)}/>'
                + coin(64, 84, 22) + coin(46, 24, 14) + coin(80, 20, 14))
    return chest(14, 44, 100, 74, WOOD) + coin(40, 38, 16) + coin(64, 30, 18) + coin(88, 38, 16)


def card_bg(c, seed):
    rays = "".join(
        f'<polygon points="{pts([(520, 140), (520 + 700 * math.cos(math.radians(a)), 140 + 700 * math.sin(math.radians(a))), (520 + 700 * math.cos(math.radians(a + 9)), 140 + 700 * math.sin(math.radians(a + 9)))])}" fill="{WHITE}" opacity="0.12"/>'
        for a in range(seed * 7, 360 + seed * 7, 24))
    return (f'<rect x="4" y="10" width="632" height="266" rx="36" fill="{c[2]}"/>'
            f'<rect x="4" y="4" width="632" height="262" rx="36" fill="{grad(c[0], c[1])}" stroke="{c[2]}" stroke-width="6"/>'
            f'<g opacity="1">{rays}</g>'
            f'<rect x="24" y="20" width="592" height="26" rx="13" fill="{WHITE}" opacity="0.25"/>')


def burst(c):
    return (f'<polygon points="{pts(star_points(64, 64, 60, 48, 14))}" fill="{grad(c[0], c[1])}" {stroke(c[2], 4)}/>'
            f'<circle cx="64" cy="64" r="40" fill="none" stroke="{WHITE}" stroke-width="3" opacity="0.6"/>')


def shop_art():
    for i in range(1, 7):
        icon(f"coin_pack_{i}", coin_pile(i), "sprites/shop")
    for i, n in enumerate((3, 4, 5), 1):
        icon(f"bundle_coin_{i}", coin_pile(n), "sprites/shop")
    for i, c in enumerate((SKY, GRAPE, ORANGE), 1):
        write(f"sprites/shop/bundle_bg_{i}.svg", 640, 280, card_bg(c, i))
        icon(f"discount_{i}", burst((CORAL, PINK, ORANGE)[i - 1]), "sprites/shop")


def pass_and_rank_art():
    for i, c in enumerate((SKY, MINT, ORANGE), 1):
        icon(f"free_box_{i}", gift(14, 22, 100, 94, c, SUN), "sprites/badge")
    for i, c in enumerate((SUN, GRAPE, CORAL), 1):
        icon(f"vip_box_{i}", chest(12, 26, 104, 88, c, SUN if c is not SUN else GRAPE), "sprites/badge")
    icon("grade_reached", round_badge(SUN, ""), "sprites/badge")
    icon("grade_unreached", round_badge(STEEL, ""), "sprites/badge")
    boxes = (SUN, STEEL, WOOD, GRAPE, SKY, MINT, PINK, ORANGE)
    for i, c in enumerate(boxes, 1):
        icon(f"rank_box_{i}", chest(12, 26, 104, 88, c, SUN if c is not SUN else CORAL), "sprites/rank")
    for i, c in enumerate((SUN, STEEL, WOOD), 1):
        ribbon = (f'<polygon points="{pts([(40, 8), (58, 8), (64, 56), (46, 56)])}" fill="{CORAL[1]}" {stroke(CORAL[2], 3)}/>'
                  f'<polygon points="{pts([(88, 8), (70, 8), (64, 56), (82, 56)])}" fill="{SKY[1]}" {stroke(SKY[2], 3)}/>')
        medal = (f'<circle cx="64" cy="80" r="40" fill="{grad(c[0], c[1])}" {stroke(c[2], 5)}/>'
                 f'<polygon points="{pts(star_points(64, 82, 22, 10))}" fill="{WHITE}" opacity="0.8"/>')
        icon(f"rank_top_{i}", ribbon + medal, "sprites/rank")


def ring(c, r_out=60, r_in=46, w=5):
    d = (f"M{64 - r_out} 64 A{r_out} {r_out} 0 1 0 {64 + r_out} 64 A{r_out} {r_out} 0 1 0 {64 - r_out} 64 Z "
         f"M{64 - r_in} 64 A{r_in} {r_in} 0 1 1 {64 + r_in} 64 A{r_in} {r_in} 0 1 1 {64 - r_in} 64 Z")
    return f'<path d="{d}" fill-rule="evenodd" fill="{grad(c[0], c[1])}" {stroke(c[2], w)}/>'


def race_and_streak_art():
    for i, c in enumerate((SUN, SKY, MINT, PINK), 1):
        icon(f"race_border_{i}", ring(c, 60, 50), "sprites/race")
    for n in range(6):
        flame_c = ORANGE if n else STEEL
        body = (f'<path d="M64 10 C74 34 100 44 100 78 C100 102 84 118 64 118 C44 118 28 102 28 78 C28 58 40 48 46 34 C52 48 56 52 60 54 C58 38 60 24 64 10 Z" '
                f'fill="{grad(SUN[0] if n else STEEL[0], flame_c[1])}" {stroke(flame_c[2], 5)}/>'
                f'<path d="M64 70 C72 80 80 86 80 98 C80 108 72 114 64 114 C56 114 48 108 48 98 C48 88 58 82 64 70 Z" fill="{SUN[0] if n else WHITE}" opacity="0.85"/>')
        scale = 0.6 + 0.08 * n
        pips = "".join(f'<circle cx="{64 + (k - (n - 1) / 2) * 20:.1f}" cy="120" r="6" fill="{SUN[1]}" {stroke(SUN[2], 2.5)}/>' for k in range(n))
        icon(f"win_streak_{n}", f'<g transform="translate(64 {112 - 112 * scale:.1f}) scale({scale:.2f}) translate(-64 0)">{body}</g>' + pips,
             "sprites/prepare")


def play_buttons():
    for name, c, deco in (("normal", MINT, 0), ("hard", ORANGE, 1), ("very_hard", GRAPE, 2)):
        body = pill(420, 150, c, 12)
        for k in range(deco):
            x = 372 - k * 40
            body += f'<polygon points="{pts(star_points(x, 68, 18, 8))}" fill="{SUN[1]}" {stroke(SUN[2], 3)}/>'
        write(f"sprites/play/btn_play_{name}.svg", 420, 150, body)


# ---------------------------------------------------------- fail pictures ----
def door(x, y, w, h, c, closed=True):
    b = (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{w * 0.12}" fill="{grad(c[0], c[1])}" {stroke(c[2], 6)}/>'
         f'<rect x="{x + w * 0.14}" y="{y + h * 0.1}" width="{w * 0.72}" height="{h * 0.8}" rx="{w * 0.08}" fill="{INK}" opacity="{0.85 if not closed else 0.15}"/>')
    if closed:
        b += "".join(f'<rect x="{x + w * 0.14}" y="{y + h * (0.16 + k * 0.22)}" width="{w * 0.72}" height="{h * 0.1}" rx="4" fill="{c[2]}" opacity="0.6"/>' for k in range(3))
    return b


def arrow(x1, y1, x2, y2, color=WHITE, w=12):
    a = math.atan2(y2 - y1, x2 - x1)
    hx, hy = x2 - 22 * math.cos(a), y2 - 22 * math.sin(a)
    side = lambda s: (hx + 16 * math.cos(a + s * math.pi / 2), hy + 16 * math.sin(a + s * math.pi / 2))
    return (f'<line x1="{x1}" y1="{y1}" x2="{hx:.1f}" y2="{hy:.1f}" stroke="{color}" stroke-width="{w}" stroke-linecap="round"/>'
            f'<polygon points="{pts([(x2, y2), side(1), side(-1)])}" fill="{color}" stroke="{color}" stroke-width="4" stroke-linejoin="round"/>')


def fail_picture(name, inner, c):
    write(f"sprites/fail/{name}.svg", 256, 256,
          f'<circle cx="128" cy="132" r="118" fill="{c[2]}" opacity="0.35"/>'
          f'<circle cx="128" cy="128" r="118" fill="{radial(WHITE, c[0])}" stroke="{c[1]}" stroke-width="6"/>' + inner)


def fail_art():
    fail_picture("out_of_time", f'<g transform="translate(28 24) scale(1.56)">{clock(CORAL)}</g>', CORAL)
    boom = lambda: f'<polygon points="{pts(star_points(128, 128, 110, 60, 12))}" fill="{grad(SUN[0], ORANGE[1])}" {stroke(ORANGE[2], 6)}/>'
    fail_picture("bomb_exploded", boom() + f'<g transform="translate(44 40) scale(1.3)">{bomb(60, 72, 34, False)}</g>', ORANGE)
    fail_picture("bomb_exploded2", boom() + f'<g transform="translate(44 40) scale(1.3)">{bomb(60, 72, 34, False)}</g>'
                 f'<circle cx="186" cy="184" r="34" fill="{CORAL[1]}" {stroke(CORAL[2], 5)}/>'
                 f'<path d="M172 184 L200 184 M186 170 L186 198" stroke="{WHITE}" stroke-width="9" stroke-linecap="round"/>', ORANGE)
    fail_picture("gate_fail", door(68, 48, 120, 164, STEEL) + f'<g transform="translate(132 132) scale(1.1)">'
                 f'<circle r="40" fill="{CORAL[1]}" {stroke(CORAL[2], 5)}/><path d="M-18 -18 L18 18 M18 -18 L-18 18" stroke="{WHITE}" stroke-width="11" stroke-linecap="round"/></g>', STEEL)
    fail_picture("door_lock_fail", door(76, 56, 104, 150, SKY) + arrow(40, 214, 216, 214, SKY[2], 10)
                 + f'<g transform="translate(64 80) scale(1)">{padlock()}</g>', SKY)
    fail_picture("change_size_fail", door(84, 66, 88, 124, MINT) + arrow(128, 128, 216, 40, MINT[2], 10) + arrow(128, 128, 40, 216, MINT[2], 10), MINT)
    curtain = (f'<rect x="40" y="40" width="176" height="14" rx="7" fill="{WOOD[1]}" {stroke(WOOD[2], 4)}/>'
               f'<path d="M46 54 C60 120 50 170 66 214 L122 214 C106 160 118 100 122 54 Z" fill="{grad(CORAL[0], CORAL[1])}" {stroke(CORAL[2], 5)}/>'
               f'<path d="M210 54 C196 120 206 170 190 214 L134 214 C150 160 138 100 134 54 Z" fill="{grad(CORAL[0], CORAL[1])}" {stroke(CORAL[2], 5)}/>')
    fail_picture("curtain", curtain, CORAL)
    loop = (f'<path d="M128 52 A76 76 0 1 1 56 104" fill="none" stroke="{GRAPE[1]}" stroke-width="22" stroke-linecap="round"/>'
            f'<polygon points="{pts([(30, 112), (82, 112), (56, 80)])}" fill="{GRAPE[1]}" stroke="{GRAPE[1]}" stroke-width="6" stroke-linejoin="round"/>'
            + door(100, 96, 56, 72, SUN))
    fail_picture("loop_door", loop, GRAPE)
    fail_picture("move_door2_fail", door(40, 70, 80, 120, SKY) + door(150, 70, 80, 120, STEEL) + arrow(96, 224, 196, 224, SKY[2], 10), SKY)
    rainbow = "".join(f'<rect x="{70 + k * 24}" y="70" width="24" height="116" fill="{c[1]}"/>' for k, c in enumerate((CORAL, SUN, MINT, SKY, GRAPE)))
    fail_picture("change_color_size", rainbow + f'<rect x="70" y="70" width="120" height="116" rx="10" fill="none" {stroke(INK, 6)}/>'
                 + arrow(150, 128, 226, 128, INK, 9) + arrow(110, 128, 34, 128, INK, 9), PINK)


# ------------------------------------------------------------ panels, bars ----
def panel(w, h, c=CREAM, edge=SKY, r=40):
    return (f'<rect x="6" y="14" width="{w - 12}" height="{h - 18}" rx="{r}" fill="{edge[2]}" opacity="0.55"/>'
            f'<rect x="6" y="6" width="{w - 12}" height="{h - 16}" rx="{r}" fill="{grad(edge[0], edge[1])}" stroke="{edge[2]}" stroke-width="6"/>'
            f'<rect x="22" y="22" width="{w - 44}" height="{h - 48}" rx="{r * 0.7}" fill="{grad(c[0], c[1])}"/>')


def plate(w, h, c, r=28):
    return (f'<rect x="3" y="9" width="{w - 6}" height="{h - 12}" rx="{r}" fill="{c[2]}"/>'
            f'<rect x="3" y="3" width="{w - 6}" height="{h - 12}" rx="{r}" fill="{grad(c[0], c[1])}" stroke="{c[2]}" stroke-width="5"/>'
            f'<rect x="{r}" y="10" width="{w - 2 * r}" height="{h * 0.12}" rx="{h * 0.06}" fill="{WHITE}" opacity="0.35"/>')


def ribbon(w=520, h=120, c=CORAL):
    return (f'<polygon points="{pts([(0, 36), (70, 36), (70, 110), (36, 110), (52, 74)])}" fill="{c[2]}"/>'
            f'<polygon points="{pts([(w, 36), (w - 70, 36), (w - 70, 110), (w - 36, 110), (w - 52, 74)])}" fill="{c[2]}"/>'
            f'<path d="M40 14 Q{w / 2} -6 {w - 40} 14 L{w - 40} 92 Q{w / 2} 72 40 92 Z" fill="{grad(c[0], c[1])}" stroke="{c[2]}" stroke-width="5"/>'
            f'<path d="M60 22 Q{w / 2} 6 {w - 60} 22" fill="none" stroke="{WHITE}" stroke-width="6" opacity="0.4" stroke-linecap="round"/>')


def bar(w, h, fill_c=None):
    r = h / 2
    if fill_c is None:
        return f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="{r - 2}" fill="#3A4A7A" stroke="{INK}" stroke-width="3"/>'
    return (f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="{r - 2}" fill="{grad(fill_c[0], fill_c[1])}" stroke="{fill_c[2]}" stroke-width="3"/>'
            f'<rect x="{r}" y="{h * 0.2}" width="{w - 2 * r}" height="{h * 0.22}" rx="{h * 0.11}" fill="{WHITE}" opacity="0.45"/>')


def box(x, y, size, c):
    r = size * 0.22
    return (f'<rect x="{x}" y="{y + 6}" width="{size}" height="{size}" rx="{r}" fill="{c[2]}"/>'
            f'<rect x="{x}" y="{y}" width="{size}" height="{size}" rx="{r}" fill="{grad(c[0], c[1])}" stroke="{c[2]}" stroke-width="5"/>'
            f'<rect x="{x + size * 0.18}" y="{y + size * 0.12}" width="{size * 0.4}" height="{size * 0.14}" rx="{size * 0.07}" fill="{WHITE}" opacity="0.5"/>')


def logo():
    """Coloured boxes on a grid, one sliding out through its door."""
    b = f'<rect x="40" y="40" width="330" height="250" rx="40" fill="{grad(CREAM[0], CREAM[1])}" {stroke(INK, 6)}/>'
    b += f'<rect x="362" y="120" width="22" height="90" rx="8" fill="{CORAL[1]}" stroke="{CORAL[2]}" stroke-width="4"/>'
    for (gx, gy), c in (((0, 0), SKY), ((1, 0), SUN), ((2, 0), MINT), ((0, 1), GRAPE), ((1, 1), PINK)):
        b += box(66 + gx * 98, 66 + gy * 104, 86, c)
    b += box(372, 124, 86, CORAL)
    b += "".join(f'<rect x="{296 + k * 20}" y="160" width="14" height="8" rx="4" fill="{CORAL[1]}" opacity="{0.3 + k * 0.2}"/>' for k in range(3))
    return b


def ui_art():
    write("sprites/ui/panel.svg", 640, 880, panel(640, 880))
    write("sprites/ui/panel_small.svg", 640, 480, panel(640, 480))
    write("sprites/ui/panel_wide.svg", 700, 1000, panel(700, 1000, edge=GRAPE))
    write("sprites/ui/panel_inner.svg", 560, 200, f'<rect x="3" y="3" width="554" height="194" rx="26" fill="{CREAM[1]}" stroke="{CREAM[2]}" stroke-width="5"/>')
    write("sprites/ui/title_ribbon.svg", 520, 120, ribbon())
    for name, c in (("green", MINT), ("yellow", SUN), ("blue", SKY), ("red", CORAL), ("purple", GRAPE), ("orange", ORANGE), ("grey", STEEL)):
        write(f"sprites/ui/btn_{name}.svg", 300, 110, pill(300, 110, c))
    write("sprites/ui/progress_bg.svg", 400, 40, bar(400, 40))
    write("sprites/ui/progress_fill.svg", 400, 40, bar(400, 40, MINT))
    write("sprites/ui/progress_fill_yellow.svg", 400, 40, bar(400, 40, SUN))
    write("sprites/ui/cell_finished.svg", 640, 180, plate(640, 180, SUN))
    write("sprites/ui/cell_unfinished.svg", 640, 180, plate(640, 180, STEEL))
    write("sprites/ui/cell_blue.svg", 640, 180, plate(640, 180, SKY))
    write("sprites/ui/item_selected.svg", 160, 160, plate(160, 160, SUN, 30))
    write("sprites/ui/item_unselected.svg", 160, 160, plate(160, 160, CREAM, 30))
    write("sprites/ui/province_selected.svg", 200, 80, plate(200, 80, MINT, 30))
    write("sprites/ui/province_unselected.svg", 200, 80, plate(200, 80, CREAM, 30))
    write("sprites/ui/daily_cell_cur.svg", 200, 260, plate(200, 260, SUN, 30))
    write("sprites/ui/daily_cell_default.svg", 200, 260, plate(200, 260, SKY, 30))
    write("sprites/ui/toast_bg.svg", 520, 90, f'<rect x="0" y="0" width="520" height="90" rx="45" fill="#1B2447" opacity="0.82"/>')
    write("sprites/ui/tabbar_bg.svg", 720, 150, f'<rect x="0" y="0" width="720" height="150" rx="0" fill="{grad(WHITE, CREAM[1])}"/>'
                                               f'<rect x="0" y="0" width="720" height="6" fill="{SKY[1]}"/>')
    write("sprites/ui/tab_selected.svg", 240, 150, f'<rect x="8" y="10" width="224" height="132" rx="36" fill="{grad(SKY[0], SKY[1])}" stroke="{SKY[2]}" stroke-width="5"/>')
    write("sprites/ui/white.svg", 8, 8, f'<rect x="0" y="0" width="8" height="8" fill="{WHITE}"/>')
    write("sprites/ui/round_white.svg", 64, 64, f'<rect x="0" y="0" width="64" height="64" rx="20" fill="{WHITE}"/>')
    write("sprites/ui/circle_white.svg", 64, 64, f'<circle cx="32" cy="32" r="32" fill="{WHITE}"/>')
    # Stacked faint discs: a soft glow that every SVG loader draws the same.
    write("sprites/ui/glow.svg", 256, 256, "".join(f'<circle cx="128" cy="128" r="{128 - k * 14}" fill="#FFE98A" opacity="0.14"/>' for k in range(8)))
    rays = "".join(f'<polygon points="{pts([(128, 128), (128 + 128 * math.cos(math.radians(a)), 128 + 128 * math.sin(math.radians(a))), (128 + 128 * math.cos(math.radians(a + 12)), 128 + 128 * math.sin(math.radians(a + 12)))])}" fill="#FFF3B0" opacity="0.55"/>' for a in range(0, 360, 30))
    write("sprites/ui/flash.svg", 256, 256, rays)
    # The win screen's burst: those rays with the glow over them, in the
    # colours the screen showed them tinted (one untinted picture costs the
    # software renderer a fraction of two tinted ones).
    burst = "".join(f'<polygon points="{pts([(220, 220), (220 + 220 * math.cos(math.radians(a)), 220 + 220 * math.sin(math.radians(a))), (220 + 220 * math.cos(math.radians(a + 12)), 220 + 220 * math.sin(math.radians(a + 12)))])}" fill="#FFD754" opacity="0.31"/>' for a in range(0, 360, 30))
    burst += "".join(f'<circle cx="220" cy="200" r="{(128 - k * 14) * 180 / 128:.1f}" fill="#FFDE5F" opacity="0.14"/>' for k in range(8))
    write("sprites/ui/win_burst.svg", 440, 440, burst)
    write("sprites/ui/me_marker.svg", 128, 128, f'<path d="M64 120 C40 86 20 70 20 46 C20 20 40 6 64 6 C88 6 108 20 108 46 C108 70 88 86 64 120 Z" fill="{grad(CORAL[0], CORAL[1])}" {stroke(CORAL[2], 5)}/>'
                                               f'<circle cx="64" cy="46" r="24" fill="{WHITE}"/>')
    write("sprites/ui/journey_path.svg", 40, 200, f'<rect x="8" y="0" width="24" height="200" rx="12" fill="{STEEL[0]}" stroke="{STEEL[2]}" stroke-width="3"/>')
    write("sprites/ui/logo.svg", 480, 320, logo())
    for name, on, art in (("shop", False, shop_bag()), ("shop", True, shop_bag()), ("home", False, house()), ("home", True, house()),
                          ("journey", False, flag_map()), ("journey", True, flag_map())):
        body = art if on else f'<g opacity="0.55">{art}</g>'
        icon(f"tab_{name}{'_on' if on else ''}", body, "sprites/ui")


# ------------------------------------------------------------ avatars ----
AVATARS = [
    # (name, background, face, ears, accent, feature)
    ("cat", SKY, ORANGE, "pointy", CREAM, ""),
    ("dog", MINT, WOOD, "floppy", CREAM, ""),
    ("bear", SUN, WOOD, "round", ORANGE, ""),
    ("rabbit", PINK, ("#FFFFFF", "#F4F1FA", "#8C86A8"), "long", PINK, ""),
    ("panda", MINT, ("#FFFFFF", "#F4F4F8", "#3A3F55"), "round_dark", CREAM, "patches"),
    ("fox", GRAPE, ORANGE, "pointy", CREAM, "cheeks"),
    ("chick", SKY, SUN, "none", ORANGE, "beak"),
    ("frog", SUN, MINT, "frog", CREAM, ""),
    ("pig", SKY, PINK, "pointy_small", PINK, "snout"),
    ("mouse", CORAL, STEEL, "big_round", PINK, ""),
    ("owl", MINT, GRAPE, "tufts", SUN, "beak"),
    ("penguin", SUN, ("#5A6A9A", "#3A4A7A", "#1E2748"), "none", CREAM, "penguin"),
    ("koala", PINK, STEEL, "fluffy", CREAM, "nose"),
    ("tiger", SKY, ORANGE, "round", CREAM, "stripes"),
    ("monkey", MINT, WOOD, "side", ("#FFE3C4", "#F6CFA4", "#B07A4A"), ""),
    ("cow", GRAPE, ("#FFFFFF", "#F3F3F3", "#5C6E80"), "horns", PINK, "spots"),
    ("lion", CORAL, SUN, "mane", CREAM, ""),
    ("unicorn", GRAPE, ("#FFFFFF", "#F7F0FF", "#8C7BB8"), "pointy", PINK, "horn"),
    ("dragon", ORANGE, MINT, "horns_green", SUN, "spikes"),
    ("robot", SKY, STEEL, "antenna", SKY, "robot"),
]


def eye(x, y, r=8):
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="{INK}"/>'
            f'<circle cx="{x + r * 0.35}" cy="{y - r * 0.35}" r="{r * 0.35}" fill="{WHITE}"/>')


def ears(kind, face, accent):
    f = f'fill="{grad(face[0], face[1])}" {stroke(face[2], 4)}'
    a = f'fill="{accent[1]}"'
    if kind in ("pointy", "pointy_small"):
        k = 0.7 if kind == "pointy_small" else 1
        out = ""
        for sx in (1, -1):
            x0 = 64 + sx * 36
            out += (f'<polygon points="{pts([(x0 - sx * 18 * k, 44), (x0 + sx * 8 * k, 16 + (1 - k) * 20), (x0 + sx * 14 * k, 50)])}" {f}/>'
                    f'<polygon points="{pts([(x0 - sx * 8 * k, 42), (x0 + sx * 6 * k, 26 + (1 - k) * 18), (x0 + sx * 9 * k, 46)])}" {a}/>')
        return out
    if kind in ("round", "round_dark", "big_round", "fluffy"):
        r = {"round": 15, "round_dark": 15, "big_round": 22, "fluffy": 21}[kind]
        col = f'fill="#3A3F55" {stroke("#22263A", 4)}' if kind == "round_dark" else f
        return "".join(f'<circle cx="{64 + sx * 36}" cy="34" r="{r}" {col}/><circle cx="{64 + sx * 36}" cy="34" r="{r * 0.5}" {a}/>' for sx in (1, -1))
    if kind == "long":
        return "".join(f'<ellipse cx="{64 + sx * 18}" cy="24" rx="11" ry="26" {f} transform="rotate({sx * 12} {64 + sx * 18} 40)"/>'
                       f'<ellipse cx="{64 + sx * 18}" cy="26" rx="5" ry="18" {a} transform="rotate({sx * 12} {64 + sx * 18} 40)"/>' for sx in (1, -1))
    if kind == "floppy":
        return "".join(f'<ellipse cx="{64 + sx * 42}" cy="62" rx="13" ry="26" fill="{face[2]}" transform="rotate({sx * -18} {64 + sx * 42} 62)"/>' for sx in (1, -1))
    if kind == "frog":
        return "".join(f'<circle cx="{64 + sx * 24}" cy="36" r="17" {f}/><circle cx="{64 + sx * 24}" cy="36" r="11" fill="{WHITE}"/>{eye(64 + sx * 24, 37, 6)}' for sx in (1, -1))
    if kind == "tufts":
        return "".join(f'<polygon points="{pts([(64 + sx * 20, 34), (64 + sx * 44, 14), (64 + sx * 42, 44)])}" {f}/>' for sx in (1, -1))
    if kind == "side":
        return "".join(f'<circle cx="{64 + sx * 46}" cy="66" r="13" {f}/><circle cx="{64 + sx * 46}" cy="66" r="7" fill="{accent[1]}"/>' for sx in (1, -1))
    if kind in ("horns", "horns_green"):
        hc = SUN if kind == "horns" else CREAM
        return "".join(f'<path d="M{64 + sx * 24} 36 Q{64 + sx * 40} 26 {64 + sx * 36} 10 Q{64 + sx * 50} 24 {64 + sx * 36} 44 Z" fill="{hc[1]}" {stroke(hc[2], 3.5)}/>' for sx in (1, -1))
    if kind == "mane":
        return (f'<polygon points="{pts(star_points(64, 66, 58, 44, 14))}" fill="{grad(ORANGE[1], ORANGE[2])}" {stroke(ORANGE[2], 3)}/>')
    if kind == "antenna":
        return (f'<line x1="64" y1="26" x2="64" y2="10" stroke="{INK}" stroke-width="5"/><circle cx="64" cy="10" r="7" fill="{CORAL[1]}" {stroke(CORAL[2], 3)}/>')
    return ""


def avatar(bg, face, ear, accent, feature):
    b = (f'<circle cx="64" cy="64" r="64" fill="{grad(bg[0], bg[1])}"/>'
         f'<circle cx="64" cy="64" r="58" fill="{WHITE}" opacity="0.18"/>')
    b += ears(ear, face, accent)
    if feature == "robot":
        b += f'<rect x="24" y="28" width="80" height="76" rx="20" fill="{grad(face[0], face[1])}" {stroke(face[2], 4)}/>'
        b += f'<rect x="34" y="44" width="60" height="30" rx="12" fill="{INK}"/>'
        b += f'<circle cx="50" cy="59" r="7" fill="{SKY[0]}"/><circle cx="78" cy="59" r="7" fill="{SKY[0]}"/>'
        b += f'<rect x="50" y="84" width="28" height="8" rx="4" fill="{face[2]}"/>'
        return b
    b += f'<ellipse cx="64" cy="70" rx="42" ry="38" fill="{grad(face[0], face[1])}" {stroke(face[2], 4)}/>'
    if feature == "stripes":
        for sx in (1, -1):
            b += f'<path d="M{64 + sx * 40} 60 L{64 + sx * 28} 64 L{64 + sx * 40} 70" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
        b += f'<path d="M56 34 L64 44 L72 34" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
    if feature == "spots":
        b += f'<ellipse cx="40" cy="54" rx="11" ry="8" fill="{INK}" opacity="0.8"/><ellipse cx="90" cy="84" rx="8" ry="6" fill="{INK}" opacity="0.8"/>'
    if feature == "patches":
        b += f'<ellipse cx="46" cy="64" rx="12" ry="14" fill="#3A3F55" transform="rotate(30 46 64)"/><ellipse cx="82" cy="64" rx="12" ry="14" fill="#3A3F55" transform="rotate(-30 82 64)"/>'
    if feature == "horn":
        b += f'<polygon points="{pts([(56, 36), (72, 36), (64, 6)])}" fill="{grad(SUN[0], SUN[1])}" {stroke(SUN[2], 3)}/>'
    if feature == "penguin":
        b += (f'<path d="M64 56 C70 42 98 44 96 70 C94 96 78 104 64 104 C50 104 34 96 32 70 C30 44 58 42 64 56 Z" fill="{WHITE}"/>')
    if feature == "spikes":
        b += "".join(f'<polygon points="{pts([(52 + k * 12, 36), (64 + k * 12, 36), (58 + k * 12, 22)])}" fill="{SUN[1]}" {stroke(SUN[2], 2.5)}/>' for k in range(2))
    if ear != "frog":
        b += eye(48, 64) + eye(80, 64)
    if feature in ("", "cheeks", "stripes", "spots", "patches", "horn", "spikes", "nose"):
        b += f'<ellipse cx="64" cy="84" rx="16" ry="11" fill="{accent[1]}" opacity="0.9"/>'
        b += f'<ellipse cx="64" cy="78" rx="{9 if feature == "nose" else 6}" ry="{7 if feature == "nose" else 4.5}" fill="{INK}"/>'
        b += f'<path d="M56 88 Q60 93 64 88 Q68 93 72 88" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>'
    if feature in ("beak", "penguin"):
        b += f'<polygon points="{pts([(54, 78), (74, 78), (64, 92)])}" fill="{ORANGE[1]}" {stroke(ORANGE[2], 3)}/>'
    if feature == "snout":
        b += f'<ellipse cx="64" cy="84" rx="15" ry="11" fill="{PINK[0]}" {stroke(PINK[2], 3)}/><circle cx="59" cy="84" r="3" fill="{PINK[2]}"/><circle cx="69" cy="84" r="3" fill="{PINK[2]}"/>'
    if ear == "frog":
        b += f'<path d="M44 82 Q64 100 84 82" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
    b += f'<ellipse cx="34" cy="82" rx="8" ry="5" fill="{CORAL[1]}" opacity="0.45"/><ellipse cx="94" cy="82" rx="8" ry="5" fill="{CORAL[1]}" opacity="0.45"/>'
    return b


# ------------------------------------------------------------- frames ----
def frame(i):
    tiers = {1: CREAM, 2: SKY, 3: MINT, 4: SUN, 5: CORAL, 6: GRAPE, 7: PINK, 8: STEEL, 9: WOOD, 10: SKY,
             11: GRAPE, 12: SUN, 13: SUN, 14: STEEL, 15: WOOD, 16: GRAPE, 17: SKY, 18: MINT, 19: PINK, 20: CREAM}
    c = tiers[i]
    b = ""
    b += ring(c, 62, 52, 4)
    if i == 10:
        b += ring(SUN, 56, 52, 2)
    if 4 <= i <= 9:
        for k in range(8):
            a = math.radians(k * 45 + 22.5)
            x, y = 64 + 57 * math.cos(a), 64 + 57 * math.sin(a)
            if i == 6:
                b += f'<polygon points="{pts(star_points(x, y, 7, 3))}" fill="{WHITE}"/>'
            elif i == 9:
                b += f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="6" ry="3.5" fill="{MINT[1]}" transform="rotate({k * 45 + 112.5} {x:.1f} {y:.1f})"/>'
            else:
                b += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{4 if i != 7 else 5}" fill="{WHITE if i != 8 else STEEL[2]}" opacity="0.9"/>'
    if i in (12, 13):  # gems round the ring
        for k in range(4):
            a = math.radians(k * 90)
            x, y = 64 + 57 * math.cos(a), 64 + 57 * math.sin(a)
            b += f'<polygon points="{pts([(x, y - 9), (x + 7, y), (x, y + 9), (x - 7, y)])}" fill="{grad(SKY[0], SKY[1])}" {stroke(SKY[2], 2.5)}/>'
    if i in (11, 13, 14, 15):
        b += crown(64, 12, 44 if i == 13 else 36, SUN if i in (11, 13) else c)
    if 16 <= i <= 19:
        b += f'<polygon points="{pts(star_points(64, 10, 14 if i < 19 else 10, 6))}" fill="{grad(SUN[0], SUN[1])}" {stroke(SUN[2], 3)}/>'
    if i in (13, 14, 15, 20):
        rc = {13: CORAL, 14: SKY, 15: MINT, 20: CORAL}[i]
        b += (f'<path d="M30 108 L98 108 L92 122 L36 122 Z" fill="{grad(rc[0], rc[1])}" {stroke(rc[2], 3)}/>')
    return b


def faces_and_frames():
    base = "Assets/Res/textures_remote"
    for i, (_, bg, face, ear, accent, feature) in enumerate(AVATARS, 1):
        write(f"{base}/headIcon/tx{i}.svg", 128, 128, avatar(bg, face, ear, accent, feature))
    for i in range(1, 21):
        write(f"{base}/headBorder/txk_{i}.svg", 128, 128, frame(i))


# --------------------------------------------------------- backgrounds ----
def hills(y, amp, color, seed, w=720, h=1280):
    d = f"M0 {y}"
    n = 4
    for k in range(n):
        x0, x1 = w * k / n, w * (k + 1) / n
        dy = amp * (1 if (k + seed) % 2 else -0.6)
        d += f" Q{(x0 + x1) / 2:.0f} {y - dy:.0f} {x1:.0f} {y:.0f}"
    return f'<path d="{d} L{w} {h} L0 {h} Z" fill="{color}"/>'


def cloud(x, y, s, op=0.9):
    return (f'<g transform="translate({x} {y}) scale({s})" opacity="{op}">'
            f'<ellipse cx="0" cy="0" rx="60" ry="34" fill="{WHITE}"/><ellipse cx="-50" cy="12" rx="40" ry="26" fill="{WHITE}"/>'
            f'<ellipse cx="52" cy="10" rx="44" ry="28" fill="{WHITE}"/></g>')


def tree(x, y, s, leaf, trunk=WOOD):
    return (f'<g transform="translate({x} {y}) scale({s})">'
            f'<rect x="-10" y="-10" width="20" height="70" rx="8" fill="{trunk[1]}"/>'
            f'<circle cx="0" cy="-40" r="50" fill="{leaf[1]}"/><circle cx="-30" cy="-10" r="34" fill="{leaf[1]}"/>'
            f'<circle cx="30" cy="-12" r="34" fill="{leaf[1]}"/><circle cx="-14" cy="-56" r="20" fill="{leaf[0]}" opacity="0.7"/></g>')


def little_house(x, y, s, wall, roof):
    return (f'<g transform="translate({x} {y}) scale({s})">'
            f'<rect x="-40" y="-50" width="80" height="60" rx="6" fill="{wall}"/>'
            f'<polygon points="-52,-46 0,-92 52,-46" fill="{roof}"/>'
            f'<rect x="-12" y="-24" width="24" height="34" rx="5" fill="{WOOD[1]}"/>'
            f'<rect x="18" y="-40" width="16" height="14" rx="3" fill="{SKY[0]}"/></g>')


def palm(x, y, s):
    leaves = "".join(f'<ellipse cx="{36 * math.cos(math.radians(a)):.1f}" cy="{-150 + 20 * math.sin(math.radians(a)):.1f}" rx="46" ry="14" fill="{MINT[1]}" '
                     f'transform="rotate({a} {36 * math.cos(math.radians(a)):.1f} {-150 + 20 * math.sin(math.radians(a)):.1f})"/>' for a in (-160, -120, -60, -20, 200))
    return (f'<g transform="translate({x} {y}) scale({s})">'
            f'<path d="M-8 0 Q-20 -80 4 -150 L14 -148 Q-4 -80 10 0 Z" fill="{WOOD[1]}"/>{leaves}</g>')


def sparkle(x, y, r, color=WHITE, op=0.9):
    return f'<polygon points="{pts(star_points(x, y, r, r * 0.35, 4))}" fill="{color}" opacity="{op}"/>'


def scene(i):
    w, h = 720, 1280
    rnd = lambda k, m: (k * 7919 + i * 104729) % m  # fixed scatter, no randomness
    if i == 0:  # sunny town
        b = f'<rect width="{w}" height="{h}" fill="{grad("#8FDBFF", "#D8F4FF")}"/>'
        b += f'<circle cx="600" cy="170" r="80" fill="{SUN[0]}"/><circle cx="600" cy="170" r="60" fill="{SUN[1]}"/>'
        b += cloud(160, 220, 1.2) + cloud(480, 380, 0.9) + cloud(260, 560, 0.7, 0.7)
        b += hills(900, 80, "#9BE38B", 0) + little_house(200, 930, 1.1, CREAM[1], CORAL[1]) + little_house(520, 960, 0.9, "#FFFFFF", SKY[1])
        b += hills(1040, 60, "#6ACB6A", 1) + tree(90, 1060, 1.0, MINT) + tree(640, 1090, 1.2, MINT) + hills(1170, 40, "#4FB25A", 0)
    elif i == 1:  # candy park
        b = f'<rect width="{w}" height="{h}" fill="{grad("#FFC6E6", "#FFF0F8")}"/>'
        for k in range(5):
            x, y, c = 80 + k * 140, 200 + rnd(k, 260), (CORAL, SKY, SUN, GRAPE, MINT)[k]
            b += f'<line x1="{x}" y1="{y + 50}" x2="{x + 10}" y2="{y + 160}" stroke="{WHITE}" stroke-width="3"/><ellipse cx="{x}" cy="{y}" rx="40" ry="50" fill="{c[1]}"/><ellipse cx="{x - 12}" cy="{y - 18}" rx="10" ry="14" fill="{WHITE}" opacity="0.5"/>'
        b += hills(920, 90, "#F5A3D3", 1) + hills(1060, 60, "#C9A6FF", 0)
        for k, x in enumerate((140, 360, 580)):
            c = (CORAL, MINT, SKY)[k]
            b += f'<rect x="{x - 6}" y="960" width="12" height="140" fill="{WHITE}"/><circle cx="{x}" cy="940" r="54" fill="{c[1]}"/><circle cx="{x}" cy="940" r="34" fill="none" stroke="{WHITE}" stroke-width="10"/>'
        b += hills(1180, 40, "#FF8CC8", 1)
    elif i == 2:  # palm beach
        b = f'<rect width="{w}" height="{h}" fill="{grad("#6FD3FF", "#E4F8FF")}"/>'
        b += f'<circle cx="140" cy="200" r="70" fill="{SUN[1]}" opacity="0.9"/>' + cloud(500, 260, 1.0) + cloud(300, 460, 0.7, 0.8)
        b += f'<rect x="0" y="820" width="{w}" height="260" fill="{grad("#3FB4F5", "#1C8FD6")}"/>'
        b += "".join(f'<path d="M{40 + k * 130} {860 + (k % 2) * 60} q30 -14 60 0" fill="none" stroke="{WHITE}" stroke-width="6" stroke-linecap="round" opacity="0.7"/>' for k in range(6))
        b += hills(1060, 50, "#FFE3A3", 0) + palm(120, 1130, 1.4) + palm(600, 1150, 1.2) + hills(1200, 30, "#F7CF7A", 1)
    elif i == 3:  # blossom garden
        b = f'<rect width="{w}" height="{h}" fill="{grad("#FFE1EE", "#FFF8FB")}"/>'
        b += cloud(200, 240, 1.0, 0.8) + cloud(560, 420, 0.8, 0.7)
        b += hills(940, 70, "#B8E6A8", 1) + tree(140, 980, 1.5, PINK) + tree(560, 1000, 1.3, PINK) + hills(1100, 50, "#8FD184", 0)
        b += "".join(f'<ellipse cx="{rnd(k, 700) + 10}" cy="{rnd(k + 3, 900) + 100}" rx="9" ry="5" fill="{PINK[1]}" opacity="0.7" transform="rotate({rnd(k, 180)} {rnd(k, 700) + 10} {rnd(k + 3, 900) + 100})"/>' for k in range(24))
    elif i == 4:  # starry night
        b = f'<rect width="{w}" height="{h}" fill="{grad("#1B2A5A", "#4B3A8A")}"/>'
        b += f'<circle cx="540" cy="220" r="80" fill="#FFF3C4"/><circle cx="572" cy="196" r="72" fill="#2A3670"/>'
        b += "".join(sparkle(rnd(k, 700) + 10, rnd(k + 11, 800) + 40, 6 + rnd(k, 9), SUN[0], 0.9) for k in range(34))
        b += hills(960, 90, "#2E3F7C", 0) + hills(1090, 60, "#223066", 1)
        b += "".join(f'<rect x="{120 + k * 190}" y="{1000 + (k % 2) * 30}" width="26" height="34" rx="4" fill="{SUN[1]}" opacity="0.8"/>' for k in range(3))
    elif i == 5:  # snow kingdom
        b = f'<rect width="{w}" height="{h}" fill="{grad("#BDEBFF", "#F4FCFF")}"/>'
        b += "".join(f'<g opacity="0.8">{snowflake(rnd(k, 680) + 20, rnd(k + 5, 760) + 60, 10 + rnd(k, 12), "#9ED8F5", 3)}</g>' for k in range(18))
        b += hills(930, 90, "#D2EEFC", 1)
        b += f'<polygon points="{pts([(300, 930), (360, 740), (420, 930)])}" fill="#A8DDF7"/><polygon points="{pts([(390, 930), (450, 800), (510, 930)])}" fill="#8ED0F2"/>'
        b += hills(1060, 60, "#FFFFFF", 0) + hills(1180, 40, "#D8EEFA", 1)
    else:  # autumn forest
        b = f'<rect width="{w}" height="{h}" fill="{grad("#FFD79A", "#FFF4E0")}"/>'
        b += f'<circle cx="560" cy="240" r="70" fill="{ORANGE[1]}" opacity="0.85"/>' + cloud(200, 300, 0.9, 0.8)
        b += hills(940, 80, "#E9B45C", 0) + tree(120, 980, 1.3, ORANGE) + tree(360, 960, 1.0, SUN) + tree(600, 990, 1.4, CORAL)
        b += hills(1100, 50, "#C98B3C", 1)
        b += "".join(f'<ellipse cx="{rnd(k, 700) + 10}" cy="{rnd(k + 2, 1000) + 80}" rx="10" ry="6" fill="{(ORANGE, SUN, CORAL)[k % 3][1]}" opacity="0.8" transform="rotate({rnd(k, 180)} {rnd(k, 700) + 10} {rnd(k + 2, 1000) + 80})"/>' for k in range(20))
    return b


def backgrounds():
    for i in range(7):
        body = scene(i)
        write(f"sprites/bg/bg_{i}.svg", 720, 1280, body)
        # The thumbnail frames the middle of the same scene at 3:4.
        write(f"Assets/Res/textures_remote/bg_thumbs/thumb_{i}.svg", 240, 320, body, vb="0 480 720 960")


# ----------------------------------------------------- tutorials and boosters ----
def parachute():
    """The win streak's parachute: a striped canopy carrying a gift crate."""
    b = (f'<path d="M20 110 C20 40 236 40 236 110 C212 96 190 96 164 110 C146 96 110 96 92 110 C66 96 44 96 20 110 Z" '
         f'fill="{grad(CORAL[0], CORAL[1])}" {stroke(CORAL[2], 6)}/>'
         f'<path d="M92 110 C96 60 118 46 128 46 C138 46 160 60 164 110 C146 96 110 96 92 110 Z" fill="{grad(WHITE, CREAM[1])}" opacity="0.9"/>')
    b += "".join(f'<line x1="{x}" y1="108" x2="128" y2="196" stroke="{INK}" stroke-width="4"/>' for x in (24, 92, 164, 232))
    b += gift(86, 188, 84, 84, SKY)
    return b


def tut_board(cells):
    """A small board with boxes: cells are (column, row, colour) on a 4 x 3 grid."""
    b = f'<rect x="14" y="14" width="412" height="302" rx="34" fill="{grad(CREAM[0], CREAM[1])}" {stroke(INK, 6)}/>'
    b += "".join(f'<rect x="{40 + gx * 92}" y="{38 + gy * 88}" width="84" height="80" rx="14" fill="{STEEL[0]}" opacity="0.7"/>'
                 for gx in range(4) for gy in range(3))
    for gx, gy, c in cells:
        b += box(42 + gx * 92, 38 + gy * 88, 78, c)
    return b


def cell_c(gx, gy):
    return 42 + gx * 92 + 39, 38 + gy * 88 + 39


def on_cell(gx, gy, body, s=0.5):
    x, y = cell_c(gx, gy)
    return f'<g transform="translate({x - 64 * s:.1f} {y - 64 * s:.1f}) scale({s})">{body}</g>'


def side_door(gy, c, closed=False, h=80):
    return door(404, 38 + gy * 88, 26, h, c, closed)


def chain_links(x, y, n=3, c=STEEL):
    return "".join(f'<ellipse cx="{x + k * 22}" cy="{y}" rx="14" ry="9" fill="none" stroke="{c[2]}" stroke-width="7"/>'
                   f'<ellipse cx="{x + k * 22}" cy="{y}" rx="14" ry="9" fill="none" stroke="{c[0]}" stroke-width="3"/>' for k in range(n))


def key_shape(x, y, c=SUN):
    return (f'<circle cx="{x}" cy="{y}" r="14" fill="none" stroke="{c[2]}" stroke-width="8"/>'
            f'<rect x="{x + 12}" y="{y - 4}" width="34" height="8" rx="3" fill="{c[2]}"/>'
            f'<rect x="{x + 36}" y="{y}" width="6" height="12" fill="{c[2]}"/>')


def scissors(x, y):
    return (f'<line x1="{x - 18}" y1="{y - 18}" x2="{x + 18}" y2="{y + 18}" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>'
            f'<line x1="{x + 18}" y1="{y - 18}" x2="{x - 18}" y2="{y + 18}" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>'
            f'<circle cx="{x - 20}" cy="{y + 22}" r="9" fill="none" stroke="{CORAL[1]}" stroke-width="6"/>'
            f'<circle cx="{x + 20}" cy="{y + 22}" r="9" fill="none" stroke="{CORAL[1]}" stroke-width="6"/>')


def crate(gx, gy):
    x, y = 42 + gx * 92, 38 + gy * 88
    return (f'<rect x="{x}" y="{y}" width="78" height="78" rx="10" fill="{grad(WOOD[0], WOOD[1])}" {stroke(WOOD[2], 5)}/>'
            f'<line x1="{x + 6}" y1="{y + 6}" x2="{x + 72}" y2="{y + 72}" stroke="{WOOD[2]}" stroke-width="6"/>'
            f'<line x1="{x + 72}" y1="{y + 6}" x2="{x + 6}" y2="{y + 72}" stroke="{WOOD[2]}" stroke-width="6"/>')


def pips(x, y, n, c=WHITE):
    return "".join(f'<circle cx="{x + (k - (n - 1) / 2) * 16:.1f}" cy="{y}" r="6" fill="{c}"/>' for k in range(n))


def tutorial_pictures():
    """One picture per tutorial: the prop or element on a small board."""
    A = arrow
    prop = lambda art, target: tut_board([(1, 1, SKY), (2, 1, target), (0, 2, MINT)]) + f'<g transform="translate(250 30) scale(1.2)">{art}</g>'
    pics = {
        "frozen_time": tut_board([(0, 1, SKY), (2, 2, MINT)]) + f'<g transform="translate(150 60) scale(1.6)">{frozen_time()}</g>',
        "bomb": prop(missile(), CORAL),
        "hammer": prop(hammer(), SUN),
        "vacuum": tut_board([(0, 0, GRAPE), (2, 1, GRAPE), (1, 2, GRAPE), (3, 2, MINT)]) + f'<g transform="translate(230 120) scale(1.2)">{vacuum()}</g>',
        "arrow": tut_board([(1, 1, SKY), (3, 0, SUN)]) + A(120, 130, 260, 130) + on_cell(1, 1, A(30, 64, 98, 64), 0.5) + side_door(1, SKY),
        "double_deck": tut_board([(2, 2, MINT)]) + box(150, 120, 78, CORAL) + box(138, 104, 78, SKY),
        "frozen": tut_board([(1, 1, SKY), (2, 1, SUN)]) + f'<rect x="134" y="126" width="78" height="78" rx="16" fill="{SKY[0]}" opacity="0.55"/>' + on_cell(1, 1, snowflake(64, 64, 40), 0.8),
        "star": tut_board([(1, 1, SUN), (2, 2, SKY)]) + on_cell(1, 1, f'<polygon points="{pts(star_points(64, 64, 44, 20))}" fill="{WHITE}"/>', 0.7) + side_door(1, SUN) + f'<polygon points="{pts(star_points(417, 166, 14, 6))}" fill="{WHITE}"/>',
        "chain": tut_board([(1, 1, GRAPE), (3, 2, SUN)]) + chain_links(150, 166) + key_shape(320, 214),
        "combine": tut_board([(1, 1, CORAL), (2, 1, CORAL)]) + f'<rect x="204" y="156" width="40" height="18" rx="8" fill="{STEEL[1]}" {stroke(STEEL[2], 4)}/>',
        "gate": tut_board([(1, 1, MINT)]) + door(404, 126, 26, 80, MINT, True) + A(250, 166, 390, 166, INK, 8),
        "time_bomb": tut_board([(2, 2, SKY)]) + on_cell(1, 1, bomb(64, 70, 40, False), 0.9) + pips(173, 236, 3, CORAL[1]),
        "rope": tut_board([(1, 1, ORANGE), (3, 2, ORANGE)]) + f'<path d="M134 150 Q173 180 212 150 M134 180 Q173 210 212 180" fill="none" stroke="{WOOD[2]}" stroke-width="7"/>' + scissors(357, 214),
        "color_obstacle": tut_board([(0, 1, PINK)]) + "".join(f'<rect x="{134 + k * 92}" y="126" width="84" height="80" rx="14" fill="{PINK[1]}" opacity="0.45"/>' for k in range(2)) + A(120, 166, 380, 166, PINK[2], 8) + side_door(1, PINK),
        "frozen_door": tut_board([(1, 1, SKY)]) + side_door(1, SKY, True) + f'<g transform="translate(380 140) scale(0.42)">{snowflake(64, 64, 40)}</g>',
        "moveable_door": tut_board([(1, 1, MINT)]) + side_door(0, MINT) + A(417, 120, 417, 250, INK, 8),
        "wood": tut_board([(2, 1, SKY)]) + crate(1, 1) + crate(2, 2),
        "gray": tut_board([(1, 1, STEEL), (2, 1, STEEL), (3, 0, SKY)]),
        "pinned": tut_board([(1, 1, STEEL), (3, 0, SKY)]) + on_cell(1, 1, f'<circle cx="64" cy="64" r="18" fill="{CORAL[1]}" {stroke(CORAL[2], 5)}/>', 0.9),
        "color_door": tut_board([(1, 1, SUN), (2, 2, SKY)]) + door(404, 126, 26, 40, SUN, False) + door(404, 166, 26, 40, SKY, False),
        "chain_door": tut_board([(1, 1, MINT), (2, 2, SUN)]) + side_door(1, MINT, True) + f'<g transform="translate(372 140) scale(0.45)">{padlock()}</g>' + key_shape(230, 258),
        "size_door": tut_board([(1, 1, CORAL)]) + door(404, 110, 26, 112, CORAL, False) + A(417, 150, 417, 100, INK, 7) + A(417, 180, 417, 232, INK, 7),
        "combo_chain": tut_board([(1, 1, GRAPE), (2, 1, GRAPE)]) + chain_links(196, 166, 2) + pips(218, 126, 2, INK),
        "hide": tut_board([(2, 2, MINT)]) + on_cell(1, 1, question(), 0.62),
        "bomb2": tut_board([(1, 1, ORANGE), (3, 1, SKY)]) + on_cell(1, 1, bomb(64, 70, 40, False), 0.9) + pips(173, 112, 3, SUN[1]),
        "curtain": tut_board([(1, 1, PINK)]) + f'<path d="M134 122 L212 122 L212 200 C192 170 186 150 173 122 C160 150 154 170 134 200 Z" fill="{grad(CORAL[0], CORAL[1])}" {stroke(CORAL[2], 4)}/>',
        "move_wood": tut_board([(3, 2, SKY)]) + crate(1, 1) + A(230, 166, 300, 166, INK, 8),
        "loop_door": tut_board([(1, 1, SUN), (2, 2, GRAPE)]) + door(404, 126, 26, 40, SUN, False) + door(404, 166, 26, 40, GRAPE, False) + f'<path d="M320 110 A36 36 0 1 1 300 160" fill="none" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>',
        "add_time": tut_board([(1, 1, MINT)]) + on_cell(1, 1, clock(SUN), 0.55) + f'<g transform="translate(250 40) scale(1.1)">{clock(SKY)}</g>',
        "color_change": tut_board([(2, 2, SKY)]) + box(134, 126, 78, CORAL) + f'<path d="M134 204 L212 126 L212 196 Q212 204 204 204 Z" fill="{SKY[1]}"/>',
        "move_door2": tut_board([(1, 1, ORANGE)]) + side_door(1, ORANGE) + A(417, 130, 417, 70, INK, 7),
        "color_size_door": tut_board([(1, 1, MINT), (2, 0, PINK)]) + door(404, 110, 26, 56, MINT, False) + door(404, 166, 26, 56, PINK, False) + A(417, 130, 417, 90, INK, 6) + A(417, 200, 417, 244, INK, 6),
    }
    for name, body in pics.items():
        write(f"sprites/tutorial/{name}.svg", 440, 330, body)
    write("sprites/prepare/parachute.svg", 256, 280, parachute())


PARTS = {
    "icons": lambda: (reward_icons(), ui_icons()),
    "shop": lambda: (shop_art(), pass_and_rank_art(), race_and_streak_art(), play_buttons()),
    "fail": fail_art,
    "ui": ui_art,
    "heads": faces_and_frames,
    "backgrounds": backgrounds,
    "tutorial": tutorial_pictures,
}

if __name__ == "__main__":
    for name, part in PARTS.items():
        if len(sys.argv) == 1 or name in sys.argv[1:]:
            part()
