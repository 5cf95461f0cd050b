"""The WCAG contrast ratio of a control's text in a screenshot: the background is the colour
that most pixels inside the control have, the text pixel the one that stands out most from it.
Reads a binary PPM (P6) on standard input; the rectangle is inset before it is looked at, so
that the control's frame stays out.
Usage: /usr/bin/python3 Contrast.py LEFT TOP WIDTH HEIGHT INSET < window.ppm
Prints: RATIO TEXT-COLOUR BACKGROUND-COLOUR"""

import collections
import sys


def read_ppm(stream):
    data = stream.read()
    fields = []
    position = 0
    while len(fields) < 4:
        while data[position:position + 1].isspace():
            position += 1
        if data[position:position + 1] == b"#":
            position = data.index(b"\n", position)
            continue
        end = position
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[position:end])
        position = end
    if fields[0] != b"P6" or int(fields[3]) != 255:
        sys.exit("not an 8-bit binary PPM")
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[position + 1:]


def luminance(pixel):
    def linear(channel):
        c = channel / 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4

    r, g, b = (linear(c) for c in pixel)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def ratio(first, second):
    lighter, darker = sorted((luminance(first), luminance(second)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def main():
    left, top, width, height, inset = (int(a) for a in sys.argv[1:6])
    image_width, image_height, pixels = read_ppm(sys.stdin.buffer)
    area = []
    for y in range(max(0, top + inset), min(image_height, top + height - inset)):
        for x in range(max(0, left + inset), min(image_width, left + width - inset)):
            offset = 3 * (y * image_width + x)
            area.append(tuple(pixels[offset:offset + 3]))
    if not area:
        sys.exit("the rectangle lies outside the picture")
    background = collections.Counter(area).most_common(1)[0][0]
    text = max(set(area), key=lambda pixel: ratio(pixel, background))
    print("%.2f #%02x%02x%02x #%02x%02x%02x" % ((ratio(text, background),) + text + background))


if __name__ == "__main__":
    main()
