"""The pictures of the correction dialog. Each function yields (resource type, name, picture)."""
from math import cos, pi, sin

from drawing import *


def bowed_grid(x, y, width, height, bow, ink, face=PAPER):
    """A pane of four lights whose sides bulge outwards by bow, or inwards when that is negative."""
    cx, cy, right, bottom = x + width / 2, y + height / 2, x + width, y + height
    sides = (f"M{x} {y}Q{cx} {y - 2 * bow} {right} {y}Q{right + 2 * bow} {cy} {right} {bottom}"
             f"Q{cx} {bottom + 2 * bow} {x} {bottom}Q{x - 2 * bow} {cy} {x} {y}z")
    bars = f"M{cx} {y - bow}V{bottom + bow}M{x - bow} {cy}H{right + bow}"
    return path(sides, face) + line(bars, SOFT) + line(sides, ink, 1.2)


def tools():
    hand = ("M6.5 15.5L2.6 10.2a1.1 1.1 0 0 1 1.7-1.4L5.5 10V3.2a1.15 1.15 0 0 1 2.3 0V2a1.15 1.15 0 0 1 2.3 0v.8"
            "a1.15 1.15 0 0 1 2.3 0v1.9a1.1 1.1 0 0 1 2.2 0V11q0 2.5-1.6 4.5z")
    arrows = "M12.5 8v9M8 12.5h9M11 9.3l1.5-1.5l1.5 1.5M11 15.7l1.5 1.5l1.5-1.5M9.3 11l-1.5 1.5l1.5 1.5M15.7 11l1.5 1.5l-1.5 1.5"
    drawings = {
        "RDistortTool": lambda c: bowed_grid(2.5, 2.5, 12, 12, 1.2, c.ink),
        "RRotateTool": lambda c: path("M1.5 14.5L15.5 4.5V14.5z", PAPER) + line("M1.5 14.5h15", c.ink, 1.2)
            + line("M1.5 14.5L14.5 4", ACCENT, 1.4) + line("M10.5 14.5a9 9 0 0 0-2-5.6", c.ink) + circle(14.5, 4, 1.7, ACCENT),
        "RMoveGridTool": lambda c: path("M.5 .5h12v5l-7 7h-5z", PAPER)
            + line("M.5 12.5V.5h12v4M.5 12.5h4M4.5 .5v12M8.5 .5v7M.5 4.5h12M.5 8.5h7", c.ink) + line(arrows, ACCENT, 1.1),
        "RPanTool": lambda c: path(hand, PAPER, c.ink, 1.1) + line("M7.8 3v4.5M10.1 3v4.5M12.4 4.5v3.5", c.ink, 0.8),
        "RMagnificationTool": lambda c: circle(7.5, 7.5, 5, PAPER, c.ink, 1.3) + line("M11.5 11.5l4 4", c.ink, 2.2),
    }
    # A tool button draws its image from its corner, so the image carries the margin that centres the drawing.
    for name, draw in drawings.items():
        yield from states(name, "NR", lambda c: picture(22, 18, f'<g transform="translate(2 0)">{draw(c)}</g>'))


def slider_ends():
    """The shape that the picture takes towards either end of a slider."""
    keystone = picture(22, 22, path("M2.5 4.5h16l-4 12h-8z", PAPER), line("M10.5 4.5v12M5 11.5h11", SOFT),
                       line("M2.5 4.5h16l-4 12h-8z", INK, 1.2))
    drawings = {
        "DistortSldrLeftIcon": picture(22, 22, bowed_grid(3.5, 4.5, 14, 12, 1.4, INK)),
        "DistortSldrRightIcon": picture(22, 22, bowed_grid(2.5, 3.5, 16, 14, -2, INK)),
        "VPerspSldrLeftIcon": keystone,
        "VPerspSldrRightIcon": keystone.flipped(),
        "HPerspSldrLeftIcon": keystone.transposed(),
        "HPerspSldrRightIcon": keystone.flipped().transposed(),
    }
    for name, drawing in drawings.items():
        yield from still(name, picture(24, 22, drawing.transformed("translate(1 0)").body))


def warning(transform=""):
    return (f'<g transform="{transform}">' + path("M8 1.5l7 13H1z", AMBER, "#b57d05") + box(7, 6, 2, 4.5, INK, radius=0.8)
            + circle(8, 12.4, 1.1, INK) + "</g>")


def star(x, y, radius, colour):
    corners = ((radius * (0.45 if i % 2 else 1), i * pi / 5) for i in range(10))
    return path("M" + "L".join(f"{x + r * sin(a):.2f} {y - r * cos(a):.2f}" for r, a in corners) + "z", colour, colour, 0.5)


def profile_list():
    kinds = {
        "Local": path("M3.5 1.5h7l3 3v10h-10z", PAPER, INK) + circle(8.5, 9, 2.7, ACCENT_PALE, ACCENT, 1.2),
        "Server": circle(8.5, 8.5, 6, PAPER, INK) + line("M8.5 2.5q-5.5 6 0 12q5.5-6 0-12M3.5 6.5h10M3.5 10.5h10", ACCENT),
    }
    for kind, drawing in kinds.items():
        yield from still(f"SP_{kind}Profile_Md_N", picture(24, 16, f'<g transform="translate(3 0)">{drawing}</g>'))
        yield from still(f"SP_{kind}ProfileAlert_Md_N", picture(24, 16, f'<g transform="translate(3 0)">{drawing}</g>',
                                                                warning("translate(12 5) scale(.7)")))
    for rating in range(4):
        stars = (star(4 + 8 * i, 4.4, 3.8, AMBER if i < rating else "#c9cdd3") for i in range(3))
        yield from still(f"StarRating{rating or 'None'}", picture(24, 8, *stars))
    yield from still("WarningSmall", picture(16, 16, warning()))


def about():
    """A grid that comes in bent and leaves straight. The box writes its texts on the pale part below."""
    def bent(x, y):
        dx, dy = x - 200, y - 80
        pull = 1 - 5.5e-6 * max(0, min(1, (260 - x) / 200)) * (dx * dx + dy * dy) * 0.55
        return f"{200 + dx * pull:.1f} {80 + dy * pull:.1f}"

    columns = (" L".join(bent(x + .5, y) for y in range(-120, 281, 10)) for x in range(-100, 401, 20))
    rows = (" L".join(bent(x, y + .5) for x in range(-100, 401, 10)) for y in range(-100, 261, 20))
    grid = path("".join("M" + run for run in (*columns, *rows)), stroke=PAPER, opacity=0.22)
    lens = (circle(200, 80, 50, ACCENT_DEEP, PAPER, 3) + circle(200, 80, 36, ACCENT, ACCENT_PALE, 1.5)
            + circle(200, 80, 16, ACCENT_DEEP) + line("M174 74a27 27 0 0 1 20-20", PAPER, 3))
    yield from single("About", picture(400, 350, box(0, 0, 400, 160, ACCENT), f'<svg width="400" height="160">{grid}</svg>',
                                       lens, box(0, 160, 400, 190, "#fbfcfd", opacity=0.99), box(0, 0, 400, 350, stroke=SOFT)))


GROUPS = (tools, slider_ends, profile_list, about)
