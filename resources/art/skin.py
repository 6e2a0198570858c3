"""The framework's skin. Each function yields (resource type, name, picture)."""
from drawing import *

DIRECTIONS = ("Up", "Dn", "Lf", "Rt")


def triangle(height, ink):
    """Points up, in whole pixels: one so small would blur otherwise."""
    return picture(2 * height - 1, height, *(box(height - 1 - y, y, 2 * y + 1, 1, ink) for y in range(height)))


def placed(image, x, y):
    return image.transformed(f"translate({x} {y})").body


def sign(x, y, arm, ink, plus):
    """A plus or a minus around the pixel (x, y)."""
    return box(x - arm, y, 2 * arm + 1, 1, ink) + (box(x, y - arm, 1, 2 * arm + 1, ink) if plus else "")


def menu_lines(x, y, width, step, ink):
    return "".join(box(x, y + row * step, width, 1, ink) for row in range(3))


def glyphs():
    folder = "M1.5 3.5a1 1 0 0 1 1-1h3.5l1.5 2h6a1 1 0 0 1 1 1v7a1 1 0 0 1-1 1h-11a1 1 0 0 1-1-1z"
    drawings = {
        "Plus": lambda c: picture(9, 9, sign(4, 4, 4, c.ink, True)),
        "Minus": lambda c: picture(9, 9, sign(4, 4, 4, c.ink, False)),
        "ZoomInMtn": lambda c: picture(16, 11, path("M0 11L6 1l4 6.5l2-3l4 6.5z", c.ink)),
        "ZoomOutMtn": lambda c: picture(16, 11, path("M3 11l4-6l2.5 3.5l1-1.5l2.5 4z", c.ink)),
        "UpDnPopupArrows": lambda c: picture(7, 11, triangle(4, c.ink).body, placed(triangle(4, c.ink).flipped(), 0, 7)),
        "FolderClose": lambda c: picture(16, 16, path(folder, c.face, c.ink)),
        "FolderOpen": lambda c: picture(16, 16, path(folder, c.face, c.ink), path("M1.5 13.5l2.5-6h11.5l-2 6z", c.face, c.ink)),
        "Eye": lambda c: picture(16, 16, path("M1 8Q8 -1 15 8Q8 17 1 8z", c.face, c.ink), circle(8, 8, 2.5, c.ink)),
        "New": lambda c: picture(16, 16, path("M2.5 1.5h7l3 3v10h-10z", c.face, c.ink), sign(7, 8, 2, c.ink, True)),
        "Trash": lambda c: picture(16, 16, path("M3.5 3.5v10a1 1 0 0 0 1 1h7a1 1 0 0 0 1-1v-10", c.face, c.ink),
                                   line("M1.5 3.5h13M6 3.5v-2h4v2M6.5 6.5v5M9.5 6.5v5", c.ink)),
    }
    for name, draw in drawings.items():
        yield from states(name, "NR", draw)
    for direction in DIRECTIONS:
        for size, height in (("Sm", 3), ("Md", 4), ("Lg", 5)):
            yield from states(f"Popup{direction}Arrow{size}", "NR", lambda c: triangle(height, c.ink).facing(direction))


def flyouts():
    yield from states("KEAFlyout", "NPR", lambda c: picture(
        18, 13, placed(triangle(3, c.ink).flipped(), 1, 5), menu_lines(8, 3, 9, 3, c.ink)))
    yield from states("FlyoutX", "NPR", lambda c: picture(13, 13, line("M3.5 3.5l6 6m0-6l-6 6", c.ink, 1.4)))

    def small(c):
        return picture(14, 7, placed(triangle(3, c.ink).flipped(), 0, 2), menu_lines(7, 0, 7, 3, c.ink))

    yield from states("Tb2OptionFlyout", "NPR", small)
    yield from states("IconTabFlyout", "NI", small)


def disclosures():
    def themed(c):
        return picture(16, 17, circle(8, 8.5, 7.5, c.face, c.edge), line("M5 10l3-3l3 3", c.ink, 1.5))

    plain = picture(15, 14, line("M4.5 8.5l3-3l3 3", INK, 1.5))
    wedge = picture(9, 9, placed(triangle(5, INK), 0, 2))
    for name, direction in (("Up", "Up"), ("Down", "Dn")):
        yield from states(f"DiscloseChevronXP{name}", "NR", lambda c: themed(c).facing(direction))
        yield from still(f"DiscloseChevron{name}", plain.facing(direction))
    yield from still("DiscloseRight", wedge.facing("Rt"))
    yield from still("DiscloseDown", wedge.facing("Dn"))


def sliders():
    for style, cap, thickness in (("Slider", 2, 4), ("Slider2", 1, 4), ("Slider3", 3, 6)):
        groove = picture(16, thickness, box(0, 0, 16, thickness, SOFT, radius=cap, opacity=0.55))
        names = (("Left", "Top"), ("HMid", "VMid"), ("Right", "Bottom"))
        for piece, (horizontal, vertical) in zip(groove.pieces(cap, cap), names):
            yield from single(f"{style}Groove{horizontal}", piece)
            yield from single(f"{style}Groove{vertical}", piece.transposed())

    def pointer(width, height):
        half = (width - 1) / 2
        outline = f"M{width / 2} .5l{half} {half}V{height - 1.5}q0 1-1 1H1.5q-1 0-1-1V{half + .5}z"
        return lambda c: picture(width, height, path(outline, c.face, c.ink))

    thumbs = {
        "Slider{}ButtonSm": pointer(7, 11),
        "Slider{}ButtonLg": pointer(9, 16),
        "Slider2{}Button": lambda c: picture(9, 16, box(0, 0, 9, 16, c.face, c.ink, 2)),
        "Slider3{}Button": pointer(13, 12),
    }
    for name, draw in thumbs.items():
        for direction in DIRECTIONS:
            yield from states(name.format(direction), "NPRI", lambda c: draw(c).facing(direction))


def dial():
    # The needle turns about the pixel (18, 18), which is half a pixel off the middle.
    marks = "M18.5 2.5v1M18.5 34.5v-1M2.5 18.5h1M34.5 18.5h-1"
    yield from states("Dial", "NI", lambda c: picture(36, 36, circle(18.5, 18.5, 17, c.face, c.edge), line(marks, c.edge)))
    yield from still("DialHub", picture(3, 3, circle(1.5, 1.5, 1.6, INK)))


def scroll_bar(prefix, thickness, arrow_length, track_name, track_looks, thumb_looks, arrow_looks):
    """Draws the horizontal bar; the vertical one is its transpose."""
    def both(horizontal, vertical, looks, draw):
        yield from states(f"{prefix}H_{horizontal}", looks, draw)
        yield from states(f"{prefix}V_{vertical}", looks, lambda c: draw(c).transposed())

    def bed(length):
        return box(0, 0, length, thickness, SOFT, opacity=0.14)

    def thumb(c):
        margin = thickness // 5
        colour = "#a6adb6" if c is LOOKS["N"] else c.edge
        return picture(16, thickness, box(0, margin, 16, thickness - 2 * margin, colour, radius=3))

    def arrow(c):
        head = triangle(thickness // 4 + 1, c.ink).facing("Lf")
        return picture(arrow_length, thickness, bed(arrow_length),
                       placed(head, (arrow_length - head.width) // 2, (thickness - head.height) // 2))

    yield from both(track_name, track_name, track_looks, lambda c: picture(1, thickness, bed(1)))
    for index, names in enumerate((("ThumbLeft", "ThumbTop"), ("ThumbMid", "ThumbMid"), ("ThumbRight", "ThumbBottom"))):
        yield from both(*names, thumb_looks, lambda c: thumb(c).pieces(3, 3)[index])
    yield from both("BtnLeft", "BtnUp", arrow_looks, arrow)
    yield from both("BtnRight", "BtnDown", arrow_looks, lambda c: arrow(c).transposed().facing("Rt"))


def scroll_bars():
    yield from scroll_bar("TSB1", 15, 14, "Track", "NI", "NPR", "NPRI")
    yield from scroll_bar("SB", 9, 8, "Background", "N", "N", "NP")
    grip = picture(5, 7, menu_lines(0, 1, 5, 2, PAPER))
    yield from still("TSB1V_Grip", grip)
    yield from still("TSB1H_Grip", grip.transposed())


def tabs():
    # Neighbours overlap by 24 pixels, so with these margins one tab's right edge is the next one's left edge.
    width, left, right = 60, 5, 42

    def outline(height, start=left, end=right):
        return f"M{start + .5} {height}V2.5q0-2 2-2H{end - 2.5}q2 0 2 2V{height}"

    def page_edge(height, *spans):
        return "".join(box(start, height - 1, end - start, 1, PAPER) for start, end in spans)

    edge = "#858c95"
    drawings = {
        "Front{}": picture(width, 15, line(outline(15), edge), page_edge(15, (0, left), (right, width))),
        "Front{}Fill": picture(width, 15, path(outline(15), INK)),
        "Back{}": picture(width, 14, path(outline(14), INK, opacity=0.16), line(outline(14), edge)),
        "Back{}Fill": picture(width, 14, path(outline(14), INK)),
    }
    for pattern, drawing in drawings.items():
        for side, piece in zip(("Left", "Center", "Right"), drawing.pieces(17, 28)):
            name = pattern.format(side)
            yield from still("Tb2" + ("FrontLeftNoGrip" if name == "FrontLeft" else name), piece)
    yield from still("Tb2FlyoutShape", picture(37, 13, line(outline(13, 19, 40), edge), page_edge(13, (0, 19))))
    yield from still("Tb2FlyoutShapeFill", picture(37, 13, path(outline(13, 19, 40), INK)))
    yield from still("Tb2Cycle", picture(5, 7, triangle(3, INK).body, placed(triangle(3, INK).flipped(), 0, 4)))


def icon_tabs():
    for name, colour, opacity in (("Top", INK, 0.14), ("TopFront", PAPER, 0.3), ("Bottom", PAPER, 0.55)):
        yield from single(f"IconTabFill{name}", picture(4, 4, box(0, 0, 4, 4, colour, opacity=opacity)))
    yield from states("IconTabBox", "NP", lambda c: picture(22, 22, box(0, 0, 22, 22, c.face, c.edge, 3)))


def zoom_panel():
    edge = "#a3a9b1"
    yield from still("ZoomBack", picture(38, 18, box(1, 1, 36, 16, PAPER, edge, 3), box(19, 2, 1, 14, edge)))
    for name, x, plus in (("ZoomMinus", 3, False), ("ZoomPlus", 4, True)):
        yield from states(name, "NPR", lambda c: picture(9, 8, box(x - 3, 3, 8, 2, c.ink),
                                                         box(x, 0, 2, 8, c.ink) if plus else ""))


GROUPS = (glyphs, flyouts, disclosures, sliders, dial, scroll_bars, tabs, icon_tabs, zoom_panel)
