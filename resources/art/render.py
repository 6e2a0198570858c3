#!/usr/bin/env python3
"""usage: render.py FOLDER

Renders every image and cursor into FOLDER, with the resource script Art.rc that names them, and ContactSheet.svg, which
shows the images side by side.
"""
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True
import icons
import skin
from cursors import cursors


def render(file, picture):
    subprocess.run(["rsvg-convert", "-o", file], input=picture.svg().encode(), check=True)


def contact_sheet(pictures, width=440, gap=5):
    x = y = gap
    row_height, body = 0, ""
    for picture in pictures:
        if x + picture.width + gap > width:
            x, y, row_height = gap, y + row_height + gap, 0
        body += f'<g transform="translate({x} {y})">{picture.svg()}</g>'
        x, row_height = x + picture.width + gap, max(row_height, picture.height)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{y + row_height + gap}">'
            f'<rect width="100%" height="100%" fill="#f0f0f0"/>{body}</svg>')


def main(folder):
    folder.mkdir(parents=True, exist_ok=True)
    images = [image for group in (*skin.GROUPS, *icons.GROUPS) for image in group()]
    files = [folder / f"{name}.{resource_type}.png" for resource_type, name, _ in images]
    pictures = [picture for _, _, picture in images]
    with ThreadPoolExecutor() as pool:
        list(pool.map(render, files, pictures))

    script = [f'{name}.png {resource_type} "{file}"' for (resource_type, name, _), file in zip(images, files)]
    for number, data in cursors().items():
        (folder / f"{number}.cur").write_bytes(data)
        script.append(f'{number} CURSOR "{folder}/{number}.cur"')
    (folder / "Art.rc").write_text("\n".join(script) + "\n")
    (folder / "ContactSheet.svg").write_text(contact_sheet(pictures))


if __name__ == "__main__":
    main(Path(sys.argv[1]).resolve())
