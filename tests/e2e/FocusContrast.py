"""How far a control's focus indicator stands out from the control's unfocused look, measured as
WCAG 2.2 measures the focus indicator: the contrast ratio between each pixel's focused and
unfocused colour. Only the band within BAND pixels of the control's edge is looked at, where
an outline shows, and not its inside, where a field's selected text changes too. The figure
is the ratio that a one-pixel line round the whole control reaches: the pixels' ratios
sorted from the highest, the one at the place of the control's perimeter.
Usage: /usr/bin/python3 FocusContrast.py FOCUSED.ppm UNFOCUSED.ppm LEFT TOP WIDTH HEIGHT
Prints: RATIO CHANGED-PIXELS PERIMETER"""

import sys

from Contrast import ratio, read_ppm

BAND = 3


def main():
    left, top, width, height = (int(a) for a in sys.argv[3:7])
    with open(sys.argv[1], "rb") as focused_file, open(sys.argv[2], "rb") as unfocused_file:
        image_width, image_height, focused = read_ppm(focused_file)
        _, _, unfocused = read_ppm(unfocused_file)
    ratios = []
    for y in range(max(0, top - BAND), min(image_height, top + height + BAND)):
        for x in range(max(0, left - BAND), min(image_width, left + width + BAND)):
            inside = left + BAND <= x < left + width - BAND and top + BAND <= y < top + height - BAND
            if inside:
                continue
            offset = 3 * (y * image_width + x)
            before, after = tuple(unfocused[offset:offset + 3]), tuple(focused[offset:offset + 3])
            if before != after:
                ratios.append(ratio(before, after))
    perimeter = 2 * (width + height)
    ratios.sort(reverse=True)
    figure = ratios[perimeter - 1] if len(ratios) >= perimeter else 1.0
    print("%.2f %d %d" % (figure, len(ratios), perimeter))


main()
