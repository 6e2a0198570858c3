"""The palette, and the few words of SVG that all pictures are drawn with."""
from dataclasses import dataclass, replace

INK = "#3d4550"
SOFT = "#8a929c"
PAPER = "#ffffff"
ACCENT = "#2673c8"
ACCENT_PALE = "#dcebfb"
ACCENT_DEEP = "#17508f"
AMBER = "#f2b01e"


@dataclass(frozen=True)
class Picture:
    width: int
    height: int
    body: str

    def svg(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" fill="none" '
                f'stroke-linecap="round" stroke-linejoin="round">{self.body}</svg>')

    def transformed(self, transform):
        return replace(self, body=f'<g transform="{transform}">{self.body}</g>')

    def flipped(self):
        return self.transformed(f"matrix(1 0 0 -1 0 {self.height})")

    def transposed(self):
        return Picture(self.height, self.width, self.transformed("matrix(0 1 1 0 0 0)").body)

    def columns(self, start, end):
        return replace(self.transformed(f"translate({-start} 0)"), width=end - start)

    def pieces(self, left, right):
        """The two end caps, and one column between them that is stretched to any length."""
        return self.columns(0, left), self.columns(left, left + 1), self.columns(self.width - right, self.width)

    def facing(self, direction):
        """This picture, which points up, turned to point "Up", "Dn", "Lf" or "Rt"."""
        upright = self.flipped() if direction in ("Dn", "Rt") else self
        return upright.transposed() if direction in ("Lf", "Rt") else upright


def picture(width, height, *shapes):
    return Picture(width, height, "".join(shapes))


def paint(fill, stroke, width, opacity):
    return f'fill="{fill}" stroke="{stroke}" stroke-width="{width}" opacity="{opacity}"'


def path(data, fill="none", stroke="none", width=1, opacity=1):
    return f'<path d="{data}" {paint(fill, stroke, width, opacity)}/>'


def line(data, stroke=INK, width=1):
    return path(data, stroke=stroke, width=width)


def box(x, y, w, h, fill="none", stroke="none", radius=0, opacity=1):
    """A rectangle of whole pixels; an outline lies on the outermost of them."""
    inset = 0 if stroke == "none" else 0.5
    return (f'<rect x="{x + inset}" y="{y + inset}" width="{w - 2 * inset}" height="{h - 2 * inset}" rx="{radius}" '
            f'{paint(fill, stroke, 1, opacity)}/>')


def circle(x, y, radius, fill="none", stroke="none", width=1):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" {paint(fill, stroke, width, 1)}/>'


@dataclass(frozen=True)
class Look:
    """The colours of one state of a control, and the resource type that its images are stored under."""
    resource_type: str
    ink: str
    edge: str
    face: str


LOOKS = {
    "N": Look("PICn", INK, "#6f7884", PAPER),
    "P": Look("PICp", ACCENT_DEEP, ACCENT_DEEP, "#a9cdf3"),
    "R": Look("PICr", ACCENT, ACCENT, ACCENT_PALE),
    "I": Look("PICi", "#b4b9c0", "#b9bec5", "#f1f2f4"),
}


def single(name, image):
    yield "PNGf", name, image


def still(name, image):
    """A state image set with the normal look alone; the plug-in derives the others."""
    yield LOOKS["N"].resource_type, name, image


def states(name, looks, draw):
    for letter in looks:
        yield LOOKS[letter].resource_type, name, draw(LOOKS[letter])
