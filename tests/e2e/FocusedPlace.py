"""Where the control with the keyboard focus stands, as the window shows it, over AT-SPI: a
control can grow from its place in the layout to fit its caption.
Usage: /usr/bin/python3 FocusedPlace.py
Prints: LEFT TOP WIDTH HEIGHT in the window's client area"""

import sys
import time

import pyatspi


def main():
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is None or app.name != "pellox":
                continue
            node = pyatspi.findDescendant(app, lambda n: n is not None and n.getState().contains(pyatspi.STATE_FOCUSED))
            if node is not None:
                # Qt's window coordinates come out wrong in the size; both in screen ones agree.
                box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                window = app.getChildAtIndex(0).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                print(box.x - window.x, box.y - window.y, box.width, box.height)
                return 0
        time.sleep(0.1)
    print("no focused control of «pellox» on the accessibility bus", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
