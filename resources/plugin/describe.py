#!/usr/bin/env python3
"""Writes the two resources from which the host learns about the filter without calling it.

Usage: describe.py FOLDER

Numbers and four-character codes are little-endian, so the code TVNM is stored as the bytes "MNVT".
"""
import pathlib
import struct
import sys

RESOURCE_ID = 16000
EVENT_CLASS, EVENT_ID = "Fltr", "QvAp"

# Key, declared type, and display text below $$$/Aplanis/Terminology/. Recorded actions hold the aberrations as floats
# and the grid's colour as an object, whatever is declared here; src/host/Scripting.cpp reads and writes them.
PARAMETERS = [
    ("LnAg", "bool", "AutoCorrect/GeometricDistortion=Auto Geometric Distortion Correction"),
    ("LnAc", "bool", "AutoCorrect/ChromaticAberration=Auto Chromatic Aberration Correction"),
    ("LnAv", "bool", "AutoCorrect/VignetteRemoval=Auto Vignette Removal"),
    ("LnAs", "bool", "AutoCorrect/AutoScaleImage=Auto Image Scaling"),
    ("LnIp", "bool", "AutoCorrect/ProfileInterpolation=Auto Lens Profile Interpolation"),
    ("LnFo", "doub", "AutoCorrect/FocusDistance=Focus Distance"),
    ("LnPp", "TEXT", "AutoCorrect/ProfileFilePath=Lens Profile Path"),
    ("LnPr", "TEXT", "AutoCorrect/Profile=Lens Profile"),
    ("LnIa", "doub", "Distort/Amount=Distort Amount"),
    *((f"LnI{n}", "doub", f"Distort/Coefficient{n}=Distort Coefficient{n}") for n in range(4)),
    ("LnRa", "doub", "Distort/Angle=Rotation Angle"),
    ("LnVp", "doub", "Distort/VertPerspective=Vertical Perspective"),
    ("LnHp", "doub", "Distort/HorizPerspective=Horizontal Perspective"),
    ("LnFt", "long", "Edge/FillType=Fill Type"),
    ("LnSi", "doub", "Edge/Size=Image Size"),
    ("LnSb", "doub", "Vignette/VignetteAmount=Vignette Amount"),
    ("LnSt", "long", "Vignette/Midpoint=Vignette Midpoint"),
    ("LnRc", "long", "Aberration/Aberration=Aberration Red-Cyan"),
    ("LnGm", "long", "Aberration/GM=Aberration Green-Magenta"),
    ("LnBy", "long", "Aberration/Midpoint=Aberration Blue-Yellow"),
    ("LnNa", "long", "Grid/GridSize=Grid Size"),
    ("LnIh", "long", "Grid/HMove=Horizontal Grid Move"),
    ("LnIv", "long", "Grid/VMove=Vertical Grid Move"),
    ("LnIs", "long", "Grid/Color=Grid Color"),
    ("LnNm", "bool", "Grid/ShowGrid=Show Grid"),
]


def u16(value):
    return struct.pack("<H", value)


def u32(value):
    return struct.pack("<I", value)


def code(characters):
    return characters.encode("ascii")[::-1]


def counted(text):
    return bytes([len(text)]) + text.encode("ascii")


def terminated(text):
    return text.encode("ascii") + b"\0"


def counted_list(items):
    return u16(len(items)) + b"".join(items)


def property_list():
    """The layout is that of src/tavenir/PropertyList.h."""
    plain, transparent = bytes([0, 0, 9, 0]), bytes([1, 1, 0x0B, 0])
    properties = {
        "nabo": u32(1),
        "kind": code("TVFX"),
        "vers": u32(0x00040000),
        "name": counted("Aplanis...") + b"\0",
        "catg": counted("***Aplanis***") + b"\0",
        "znam": counted("$$$/Aplanis/PiPL/Name=Aplanis..."),
        "flly": u32(0x80),
        "ms32": u32(2_000_000) * 2,
        "8664": terminated("EntryFI"),
        "enbl": terminated("in (TAVNR_ImageMode, GrayScaleMode, Gray16Mode, RGBMode, RGB48Mode)"),
        # One entry for each filter case; the fourth and fifth have editable transparency.
        "fici": plain * 3 + transparent * 2 + plain * 2,
        "hstm": u32(0) + code(EVENT_CLASS) + code(EVENT_ID) + u16(RESOURCE_ID) + counted(""),
    }
    return u16(1) + u32(0) + u32(len(properties)) + b"".join(
        code("TVNM") + code(key) + u32(0) + u32(len(data)) + data + bytes(-len(data) % 4)
        for key, data in properties.items())


def terminology():
    """The version, and a list of suites, each with a list of events, each with a list of parameters."""
    version, no_direct_parameter, flags = bytes([1, 0]), code("null"), u16(0)
    parameters = [counted("$$$/Aplanis/Terminology/" + text) + code(key) + code(kind) + flags
                  for key, kind, text in PARAMETERS]
    event = (counted("$$$/Aplanis/Terminology/Name=Aplanis") + code(EVENT_CLASS) + code(EVENT_ID)
             + no_direct_parameter + counted_list(parameters))
    suite = counted("$$$/AETE/Common/Tavenir=Tavenir") + code("TAVN") + counted_list([event])
    return version + counted_list([suite])


if __name__ == "__main__":
    folder = pathlib.Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "PropertyList.bin").write_bytes(property_list())
    (folder / "Terminology.bin").write_bytes(terminology())
