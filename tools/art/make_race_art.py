#!/usr/bin/env python3
"""Writes the race screens' pictures under content/sprites/race: the water of
the race board, the floating step pads, the finish pad's flag and the four
frames of the splash a racer leaves when it drops out. Same palette and
shapes as make_art.py. Run from anywhere: python3 tools/art/make_race_art.py"""
import math

from make_art import INK, SKY, SUN, WHITE, WOOD, CORAL, grad, radial, stroke, write


def water(w=680, h=840):
    body = f'<rect x="0" y="0" width="{w}" height="{h}" rx="36" fill="{grad("#7FD3F7", "#2C8FD6")}"/>'
    for i in range(10):
        y = 50 + i * 82
        off = 40 if i % 2 else 0
        for x in range(-40 + off, w, 160):
            body += (f'<path d="M{x} {y} q20 -12 40 0 t40 0" fill="none" stroke="{WHITE}" '
                     f'stroke-width="5" stroke-linecap="round" opacity="0.35"/>')
    return body


def pad(w=150, h=64, c=WOOD):
    # A round raft of planks seen from the front: its rim, the planks, a shine.
    body = f'<ellipse cx="{w / 2}" cy="{h / 2 + 6}" rx="{w / 2 - 4}" ry="{h / 2 - 8}" fill="{SKY[2]}" opacity="0.45"/>'
    body += f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="{w / 2 - 6}" ry="{h / 2 - 10}" fill="{grad(c[0], c[1])}" {stroke(c[2], 4)}/>'
    for k in (-2, -1, 0, 1, 2):
        x = w / 2 + k * (w / 7)
        half = (h / 2 - 12) * math.sqrt(max(0.0, 1 - (k * (w / 7) / (w / 2 - 8)) ** 2))
        body += (f'<line x1="{x:.1f}" y1="{h / 2 - half:.1f}" x2="{x:.1f}" y2="{h / 2 + half:.1f}" '
                 f'stroke="{c[2]}" stroke-width="3" opacity="0.6"/>')
    body += f'<ellipse cx="{w / 2 - 20}" cy="{h / 2 - 8}" rx="{w / 5}" ry="5" fill="{WHITE}" opacity="0.35"/>'
    return body


def flag():
    return (f'<rect x="20" y="10" width="7" height="104" rx="3" fill="{WOOD[2]}"/>'
            f'<path d="M27 14 L108 14 L92 40 L108 66 L27 66 Z" fill="{grad(CORAL[0], CORAL[1])}" {stroke(CORAL[2], 4)}/>'
            f'<circle cx="23" cy="10" r="8" fill="{SUN[1]}" {stroke(SUN[2], 3)}/>')


def splash(frame):
    # The ring grows and fades; the drops fly out and fall back.
    t = frame / 3
    body = (f'<ellipse cx="64" cy="84" rx="{18 + 40 * t:.1f}" ry="{7 + 14 * t:.1f}" fill="none" '
            f'stroke="{WHITE}" stroke-width="{7 - 4 * t:.1f}" opacity="{1 - 0.7 * t:.2f}"/>')
    body += f'<ellipse cx="64" cy="84" rx="{12 + 20 * t:.1f}" ry="{5 + 7 * t:.1f}" fill="{radial(SKY[0], SKY[1])}" opacity="{0.9 - 0.6 * t:.2f}"/>'
    for k in range(6):
        a = math.radians(-160 + k * 28)
        r = 14 + 40 * t
        x = 64 + r * math.cos(a)
        y = 80 + r * math.sin(a) + 50 * t * t
        body += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{6 - 3 * t:.1f}" fill="{SKY[0]}" {stroke(SKY[2], 2)} opacity="{1 - 0.5 * t:.2f}"/>'
    return body


if __name__ == "__main__":
    write("sprites/race/water.svg", 680, 840, water())
    write("sprites/race/pad.svg", 150, 64, pad())
    write("sprites/race/pad_finish.svg", 150, 64, pad(c=SUN))
    write("sprites/race/flag.svg", 128, 128, flag())
    for i in range(4):
        write(f"sprites/race/splash_{i + 1}.svg", 128, 128, splash(i))
