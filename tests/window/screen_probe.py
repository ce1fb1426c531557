#!/usr/bin/env python3
"""Looks at a part of a window on the X screen for the end-to-end checks.
Places are pixels of the window's client area.

  screen_probe.py caret WINDOW X Y WIDTH HEIGHT
      The caret mark in that rectangle of the window: a black column one
      pixel wide, at least 12 pixels high, with black beside it on no more
      than three rows; it ends where black lies on both sides of it or on
      one side for more than three rows.
      Prints "X TOP BOTTOM" (BOTTOM exclusive) of the tallest one, or
      nothing when the mark is hidden (it blinks).
  screen_probe.py ink WINDOW X Y WIDTH HEIGHT
      Prints "LEFT RIGHT" (inclusive) of the pixels in that rectangle that
      are not the editor's background (white, or the caret line's band and
      its outline), or nothing when there are none.

The window is read with ImageMagick's import."""
import subprocess
import sys


def grab(window, x, y, width, height):
    raw = subprocess.run(
        ['import', '-silent', '-window', window, '-crop', f'{width}x{height}+{x}+{y}', '+repage',
         '-depth', '8', 'rgb:-'],
        check=True, capture_output=True, timeout=30).stdout
    if len(raw) != width * height * 3:
        sys.exit(f'screen_probe: expected {width * height * 3} bytes, got {len(raw)}')
    return raw


BACKGROUNDS = ((255, 255, 255), (233, 243, 250), (59, 151, 211))


def inked(raw, width, col, row):
    at = (row * width + col) * 3
    pixel = (raw[at], raw[at + 1], raw[at + 2])
    return all(sum(abs(a - b) for a, b in zip(pixel, background)) > 24 for background in BACKGROUNDS)


def black(raw, width, col, row):
    at = (row * width + col) * 3
    return raw[at] < 24 and raw[at + 1] < 24 and raw[at + 2] < 24


def caret(window, x, y, width, height):
    raw = grab(window, x, y, width, height)

    def beside(col, row):  # black or not, on each side that lies in the rectangle
        return [black(raw, width, side, row) for side in (col - 1, col + 1) if 0 <= side < width]

    best = None
    for col in range(width):
        row = 0
        while row < height:
            # Black with black on both sides is an area (a window's border), not the mark.
            if not black(raw, width, col, row) or all(beside(col, row)):
                row += 1
                continue
            # An underline or a glyph may touch the mark on a few rows; more
            # rows in a row with black beside them (another window's edge
            # below the line) end it.
            top = end = row
            touching = streak = 0
            while row < height and black(raw, width, col, row) and not all(beside(col, row)):
                if any(beside(col, row)):
                    streak += 1
                    if streak > 3:
                        break
                else:
                    touching, streak, end = touching + streak, 0, row + 1
                row += 1
            if touching <= 3 and end - top >= 12 and (best is None or end - top > best[2] - best[1]):
                best = (x + col, y + top, y + end)
    if best:
        print(*best)


def ink(window, x, y, width, height):
    raw = grab(window, x, y, width, height)
    columns = [col for col in range(width) if any(inked(raw, width, col, row) for row in range(height))]
    if columns:
        print(x + columns[0], x + columns[-1])


if __name__ == '__main__':
    command, window, numbers = sys.argv[1], sys.argv[2], [int(v) for v in sys.argv[3:7]]
    {'caret': caret, 'ink': ink}[command](window, *numbers)
