"""The module's mouse cursors: 32 x 32 and monochrome, drawn as text. "#" is black, "." white and " " clear."""
import struct

SIZE = 32

ARROW = """
#
##
#.#
#..#
#...#
#....#
#.....#
#......#
#.......#
#........#
#.....#####
#..#..#
#.# #..#
##  #..#
#    #..#
     #..#
      ##
"""
MENU = """
#########
#.......#
#.#####.#
#.......#
#.#####.#
#.......#
#.#####.#
#.......#
#########
"""
OPEN_HAND = """
       ##
   ## #..###
  #..##..#..#
  #..##..#..# #
   #..#..#..##.#
   #..#..#..#..#
 ## #.......#..#
#..##..........#
#...#.........#
 #............#
  #...........#
  #..........#
   #.........#
    #.......#
     #......#
     ########
"""
CLOSED_HAND = """
    ## ## ##
   #..#..#..##
   #........#.#
    #.........#
   ##.........#
  #...........#
  #..........#
   #.........#
    #.......#
     #......#
     ########
"""
POINTING_HAND = """
     ##
    #..#
    #..#
    #..#
    #..###
    #..#..###
    #..#..#..##
 ## #..#..#..#.#
#..##........#.#
#...#..........#
 #.............#
  #............#
  #...........#
   #..........#
    #........#
     #.......#
     #########
"""
MAGNIFIER = """
    #####
  ##.....##
 #.........#
 #.........#
#...........#
#...........#
#...........#
#...........#
#...........#
 #.........#
 #.........#
  ##.....####
    ##### ####
           ####
            ####
             ##
"""
MINUS = "\n#######"
PLUS = "\n   #\n   #\n   #\n#######\n   #\n   #\n   #"
SPLITTER = """
       # #
       # #
       # #
       # #
   #   # #   #
  ##   # #   ##
 ###   # #   ###
######## ########
 ###   # #   ###
  ##   # #   ##
   #   # #   #
       # #
       # #
       # #
       # #
"""


def pixels(drawing, left, top):
    rows = drawing.split("\n")[1:]
    return {(left + x, top + y): mark for y, row in enumerate(rows) for x, mark in enumerate(row) if mark != " "}


def with_halo(marks):
    """A white rim keeps a black shape visible on a dark picture."""
    return {(x + dx, y + dy): "." for x, y in marks for dx in (-1, 0, 1) for dy in (-1, 0, 1)} | marks


def cursor_file(marks, hot_spot):
    def plane(is_set):
        rows = (sum(is_set(marks.get((x, y))) << (SIZE - 1 - x) for x in range(SIZE)) for y in reversed(range(SIZE)))
        return b"".join(struct.pack(">I", row) for row in rows)

    header = struct.pack("<IiiHH24x", 40, SIZE, 2 * SIZE, 1, 1)
    palette = struct.pack("<II", 0x000000, 0xFFFFFF)
    image = header + palette + plane(lambda mark: mark == ".") + plane(lambda mark: mark is None)
    return struct.pack("<HHHBBBBHHII", 0, 2, 1, SIZE, SIZE, 2, 0, *hot_spot, len(image), 22) + image


def cursors():
    """Maps each resource number to the bytes of its .cur file."""
    magnifier = with_halo(pixels(MAGNIFIER, 8, 8))
    splitter = with_halo(pixels(SPLITTER, 7, 8))
    arrow = pixels(ARROW, 9, 9)
    drawn = {
        25005: (pixels(OPEN_HAND, 8, 8), (16, 16)),
        25006: (pixels(CLOSED_HAND, 8, 13), (16, 17)),
        25008: (magnifier | pixels(PLUS, 11, 11), (14, 14)),
        25009: (magnifier | pixels(MINUS, 11, 14), (14, 14)),
        25010: (magnifier, (14, 14)),
        25021: (splitter, (15, 15)),
        25022: ({(y, x): mark for (x, y), mark in splitter.items()}, (15, 15)),
        25046: (arrow | pixels(MENU, 21, 20), (9, 9)),
        25066: (pixels(POINTING_HAND, 10, 8), (15, 8)),
    }
    # The framework reserves more numbers than it has uses for; those show the arrow.
    numbers = (25001, 25003, *range(25005, 25012), *range(25021, 25072))
    return {number: cursor_file(*drawn.get(number, (arrow, (9, 9)))) for number in numbers}
