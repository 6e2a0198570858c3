"""The cases of tools/benchmark. Each compares runs of the filter with one another, within one sitting, since the
machine's speed and load change from day to day and the ratios do not."""
import argparse
import re
import statistics
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass, field
from pathlib import Path
from typing import Callable

import cv2
import numpy as np

FOCAL, K1, K2 = 0.8, -0.1, 0.02
RED_SCALE, BLUE_SCALE, VIGNETTE = 1.003, 0.997, -0.5
FISHEYE_FOCAL, FISHEYE_K1, FISHEYE_K2 = 0.35, -0.05, 0.004
MEBIBYTE = 1 << 20


def profile_text(width, height, model):
    return f"""<rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">
<rdf:Description rdf:about="" xmlns:t="http://ns.corvane.example/tavenir/1.0/"
    xmlns:c="http://ns.corvane.example/tavenir/1.0/camera-profile">
<t:CameraProfiles><rdf:Seq><rdf:li>
  <rdf:Description c:Make="Bench" c:Model="One" c:Lens="29mm" c:ImageWidth="{width}" c:ImageLength="{height}">
    {model}
  </rdf:Description>
</rdf:li></rdf:Seq></t:CameraProfiles>
</rdf:Description></rdf:RDF>"""


def radial_model():
    """With fringes and a vignette, which correct nothing until they are switched on. Green repeats the geometry, which
    it replaces when the fringes are corrected."""
    focal = f'c:FocalLengthX="{FOCAL}" c:FocalLengthY="{FOCAL}"'
    geometry = f'{focal} c:RadialDistortParam1="{K1}" c:RadialDistortParam2="{K2}"'
    return (f'<c:PerspectiveModel><rdf:Description c:Version="2" {geometry}>'
            f'<c:ChromaticGreenModel {geometry}/>'
            f'<c:ChromaticRedGreenModel {focal} c:ScaleFactor="{RED_SCALE}"/>'
            f'<c:ChromaticBlueGreenModel {focal} c:ScaleFactor="{BLUE_SCALE}"/>'
            f'<c:VignetteModel {focal} c:VignetteModelParam1="{VIGNETTE}"/>'
            f'</rdf:Description></c:PerspectiveModel>')


def fisheye_model():
    return (f'<c:FisheyeModel><rdf:Description c:Version="2" c:FocalLengthX="{FISHEYE_FOCAL}"'
            f' c:FocalLengthY="{FISHEYE_FOCAL}" c:RadialDistortParam1="{FISHEYE_K1}"'
            f' c:RadialDistortParam2="{FISHEYE_K2}"/></c:FisheyeModel>')


def make_picture(width, height, bits):
    """Smooth noise: every pixel differs from its neighbours, and the file stays small."""
    picture = cv2.resize(np.random.default_rng(1).integers(0, 256, (100, 150, 3), np.uint8), (width, height))
    return picture.astype(np.uint16) * 257 if bits == 16 else picture


@dataclass
class Picture:
    width: int
    height: int
    bits: int
    fisheye: bool = False
    path: Path = None
    profile: Path = None

    def prepare(self, folder):
        name = f"{self.width}x{self.height}-{self.bits}{'-fisheye' if self.fisheye else ''}"
        self.path = folder / f"{name}.png"
        self.profile = folder / f"{name}.qvp"
        if not self.path.exists():
            cv2.imwrite(str(self.path), make_picture(self.width, self.height, self.bits),
                        [cv2.IMWRITE_PNG_COMPRESSION, 1])
            model = fisheye_model() if self.fisheye else radial_model()
            self.profile.write_text(profile_text(self.width, self.height, model))


@dataclass
class Run:
    picture: Picture
    keys: list = field(default_factory=list)
    seconds: list = field(default_factory=list)
    mebibytes: list = field(default_factory=list)

    def once(self, output=None):
        command = ["./aplanis", self.picture.path, "--silent", "--time", "--profile", self.picture.profile]
        command += [word for key in self.keys for word in ("--set", key)]
        if output:
            command += ["-o", output]
        run = subprocess.run(command, capture_output=True, text=True)
        measured = re.search(r"filter: ([\d.]+) s, (\d+) MiB", run.stderr)
        if run.returncode or not measured:
            sys.exit(f"./aplanis failed ({run.returncode}): {run.stderr.strip()}")
        self.seconds.append(float(measured[1]))
        self.mebibytes.append(int(measured[2]))

    def median(self):
        return statistics.median(self.seconds)


def camera_matrix(width, height, scale=1.0):
    f = FOCAL * width * scale
    return np.array([[f, 0, width / 2], [0, f, height / 2], [0, 0, 1]])


def undistort_geometry(image):
    camera = camera_matrix(image.shape[1], image.shape[0])
    return cv2.undistort(image, camera, np.array([K1, K2, 0, 0]), None, camera)


def undistort_fringes_and_vignette(image):
    """Brightens the corners by the vignette's gain, then undistorts each colour plane at its own scale about the
    centre, as the filter does in one pass."""
    height, width = image.shape[:2]
    f = FOCAL * width
    across = np.square((np.arange(width, dtype=np.float32) - width / 2) / f)
    down = np.square((np.arange(height, dtype=np.float32) - height / 2) / f)
    fall = VIGNETTE * (across[np.newaxis, :] + down[:, np.newaxis])
    # The light's reciprocal, 1 / (1 + t), to the fourth power of t, raised to 1 / 2.2.
    gain = np.power(1 + fall * (-1 + fall * (1 + fall * (-1 + fall))), 1 / 2.2)
    camera = camera_matrix(width, height)
    planes = []
    for plane, scale in zip(cv2.split(image), (BLUE_SCALE, 1.0, RED_SCALE)):
        lit = cv2.multiply(plane, gain, dtype=cv2.CV_8U)
        planes.append(cv2.undistort(lit, camera_matrix(width, height, scale), np.array([K1, K2, 0, 0]), None, camera))
    return cv2.merge(planes)


@dataclass
class Peer:
    """The same correction by OpenCV on one thread, timed in this process from the picture in memory."""
    picture: Picture
    correct: Callable
    seconds: list = field(default_factory=list)
    mebibytes: list = field(default_factory=list)  # none: its memory is not the host's
    image: np.ndarray = None

    def once(self):
        if self.image is None:
            self.image = make_picture(self.picture.width, self.picture.height, self.picture.bits)
        started = time.perf_counter()
        self.correct(self.image)
        self.seconds.append(time.perf_counter() - started)

    def median(self):
        return statistics.median(self.seconds)


def time_dialog(picture, keys, changes):
    """The dialog, worked by a program of ours: the seconds from each slider's change to the last visible tile, and
    the shares of a core that the dialog takes at rest, with the pointer over the preview and on a button."""
    command = ["tools/wine", "--isolated", "build/release/dialog-benchmark.exe", picture.path, picture.profile,
               "--repeat", str(changes)]
    command += [word for key in keys for word in ("--set", key)]
    run = subprocess.run(command, capture_output=True, text=True)
    if run.returncode:
        sys.exit(f"the dialog's benchmark failed ({run.returncode}): {run.stderr.strip()}")
    seconds = [float(found) for found in re.findall(r"change: ([\d.]+) s", run.stdout)]
    rests = {place: re.search(rf"rest {place}: ([\d.]+) %", run.stdout) for place in ("over the preview", "on a button")}
    if len(seconds) != changes or not all(rests.values()):
        sys.exit(f"the dialog's benchmark said: {run.stdout.strip()}")
    return seconds, {place: float(found[1]) / 100 for place, found in rests.items()}


def reference_correction(picture):
    """The same radial correction by OpenCV, whose bilinear weights are coarser than the filter's."""
    return undistort_geometry(make_picture(picture.width, picture.height, picture.bits))


def largest_difference(picture, output):
    """In levels of 8 bits, away from the edges, where the two treat uncovered pixels differently."""
    ours = cv2.imread(str(output), cv2.IMREAD_UNCHANGED)
    if ours is None or ours.shape != (picture.height, picture.width, 3):
        sys.exit(f"the result of {picture.path.name} is missing or has the wrong size")
    theirs = reference_correction(picture)
    margin = 8
    difference = 0
    for top in range(margin, picture.height - margin, 1024):
        rows = slice(top, min(top + 1024, picture.height - margin))
        band = np.abs(ours[rows, margin:-margin].astype(np.int32) - theirs[rows, margin:-margin])
        difference = max(difference, int(band.max()))
    return difference / (257 if picture.bits == 16 else 1)


def mark_missed(missed, label, met):
    """Notes a missed target, and says so beside it."""
    if met:
        return ""
    missed.append(label)
    return ", missed"


def turns(text):
    """A count of runs: 0 or more."""
    if not text.isdecimal():
        raise argparse.ArgumentTypeError(f"{text!r} is no count of runs: give 0 or more")
    return int(text)


def parse_options(arguments):
    """Exits with 2 for an option that it does not know, a bad count, or a choice that leaves nothing to measure."""
    parser = argparse.ArgumentParser(prog="tools/benchmark", usage="%(prog)s [--repeat N] [--skip-large]",
                                     description="Times silent runs of the filter and prints their ratios.")
    parser.add_argument("--repeat", type=turns, default=5, metavar="N",
                        help="runs of each case but the largest (default 5; 0: the largest alone)")
    parser.add_argument("--skip-large", action="store_true", help="leaves out the 200-megapixel case")
    options = parser.parse_args(arguments)
    if options.repeat == 0 and options.skip_large:
        parser.error("--repeat 0 with --skip-large leaves nothing to measure")
    return options


def verdict(missed, unmeasured):
    """The last line: a target that was not measured was neither met nor missed."""
    if missed:
        found = f"targets missed: {'; '.join(missed)}"
    else:
        found = "every target measured was met" if unmeasured else "every target met"
    return f"{found}; not measured: {'; '.join(unmeasured)}" if unmeasured else found


def main():
    options = parse_options(sys.argv[1:])
    if not Path("aplanis").exists():
        sys.exit("run from the project's root")

    rgb8 = Picture(6000, 4000, 8)
    rgb16 = Picture(6000, 4000, 16)
    fisheye = Picture(6000, 4000, 8, fisheye=True)
    small = Picture(4500, 3333, 8)
    large = Picture(9000, 6667, 8)
    runs = {
        "8-bit radial": Run(rgb8, ["LnAs=0"]),
        "16-bit radial": Run(rgb16, ["LnAs=0"]),
        "8-bit fisheye": Run(fisheye, ["LnAs=0"]),
        "turned, auto scale off": Run(rgb8, ["LnAs=0", "LnRa=3"]),
        "turned, auto scale on": Run(rgb8, ["LnAs=1", "LnRa=3"]),
        "15 megapixels": Run(small, ["LnAs=0"]),
        "60 megapixels": Run(large, ["LnAs=0"]),
        "8-bit radial, fringes and vignette": Run(rgb8, ["LnAs=0", "LnAc=1", "LnAv=1"]),
        "OpenCV, geometry": Peer(rgb8, undistort_geometry),
        "OpenCV, fringes and vignette": Peer(rgb8, undistort_fringes_and_vignette),
    }
    ratios = [
        ("16 bits against 8", "16-bit radial", "8-bit radial", 2.0),
        ("fisheye against radial", "8-bit fisheye", "8-bit radial", 2.0),
        ("auto scale on against off", "turned, auto scale on", "turned, auto scale off", 1.05),
        ("60 megapixels against 15", "60 megapixels", "15 megapixels", 4.4),
        ("geometry against OpenCV's", "8-bit radial", "OpenCV, geometry", 5.0),
        ("fringes and vignette against OpenCV's", "8-bit radial, fringes and vignette",
         "OpenCV, fringes and vignette", 1.5),
    ]
    # The filter keeps to the host's one thread.
    cv2.setNumThreads(1)

    missed = []
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        if options.repeat == 0:
            runs, ratios = {}, []
        for run in runs.values():
            run.picture.prepare(folder)
        # In turns, so that a change in the machine's load falls on every case alike, and every other turn backwards,
        # so that no case always follows the same one.
        for turn in range(options.repeat):
            for run in list(runs.values())[::1 if turn % 2 == 0 else -1]:
                run.once()
        for case, run in runs.items():
            memory = f", {max(run.mebibytes)} MiB" if run.mebibytes else ""
            print(f"{case}: {run.median():.3f} s (of {', '.join(f'{s:.3f}' for s in run.seconds)}){memory}")
        # Each ratio is the median of those of the rounds, whose runs came close together in time.
        for label, upper, lower, target in ratios:
            ratio = statistics.median(a / b for a, b in zip(runs[upper].seconds, runs[lower].seconds))
            print(f"{label}: {ratio:.2f}x (target {target}x{mark_missed(missed, label, ratio <= target)})")

        if options.repeat > 0:
            # Its changes come after the silent runs of the same picture, within the same sitting.
            silent = runs["8-bit radial"]
            changes, rests = time_dialog(silent.picture, silent.keys, max(options.repeat, 5))
            ratio = statistics.median(changes) / silent.median()
            label = "dialog, a slider's change"
            print(f"{label}: {statistics.median(changes):.3f} s (of {', '.join(f'{s:.3f}' for s in changes)}), "
                  f"{ratio:.2f} of the silent run (target 0.1{mark_missed(missed, label, ratio <= 0.1)})")
            for place, rest in rests.items():
                label = f"dialog at rest, the pointer {place}"
                print(f"{label}: {rest * 100:.1f} % of a core (target 2 %{mark_missed(missed, label, rest < 0.02)})")

        if not options.skip_large:
            huge = Picture(17320, 11547, 16)
            started = time.monotonic()
            huge.prepare(folder)
            run = Run(huge, ["LnAs=0"])
            output = folder / "huge-out.png"
            run.once(output)
            difference = largest_difference(huge, output)
            label = "200 megapixels, 16 bits"
            print(f"{label}: {run.seconds[0]:.3f} s, {run.mebibytes[0]} MiB "
                  f"(target 640 MiB{mark_missed(missed, label + ', memory', run.mebibytes[0] <= 640)}), "
                  f"at most {difference:.2f} levels from OpenCV's result "
                  f"(target 2{mark_missed(missed, label + ', pixels', difference <= 2)}); "
                  f"{time.monotonic() - started:.0f} s in all")
    unmeasured = []
    if options.repeat == 0:
        unmeasured.append("the ratios and the dialog (--repeat 0)")
    if options.skip_large:
        unmeasured.append("200 megapixels (--skip-large)")
    # A missed target is a measurement like any other, and on a busy machine an expected one; only a run that
    # failed, which ended the command above with 1, is an error.
    print(verdict(missed, unmeasured))
    return 0


if __name__ == "__main__":
    sys.exit(main())
