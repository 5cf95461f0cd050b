"""A blind user's walk through the window with Orca: keys typed with xdotool, and what Orca says
read from its debug log's SPEECH OUTPUT lines. What each control must be heard as comes from
the window's own accessible tree (its name, role and check state), not from a list here.
Tab goes once round every control; on the fixed length Up steps it and the new number is
heard; the first unchecked box met is checked with Space; then 生成 is pressed and its
message heard, and Shift+Tab reads the whole password.
Usage: /usr/bin/python3 OrcaSpeech.py ORCA-DEBUG-LOG FOCUS-STOPS"""

import re
import subprocess
import sys
import time

import pyatspi

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(?:\{.*\})?$")


class Log:
    def __init__(self, path):
        self.path = path
        self.seen = 0

    def lines(self):
        with open(self.path, encoding="utf-8", errors="replace") as log:
            return [match.group(1) for match in map(SPEECH.search, log) if match]

    def since_mark(self):
        return self.lines()[self.seen:]

    def mark(self):
        self.seen = len(self.lines())


def fail(message, heard):
    print("FAIL: " + message, file=sys.stderr)
    print("Orca said: " + " | ".join(heard), file=sys.stderr)
    sys.exit(1)


def wait_for_speech(log, fragments, what, seconds=8):
    """Waits until what Orca said since the mark holds every fragment."""
    deadline = time.monotonic() + seconds
    while True:
        heard = log.since_mark()
        said = " ".join(heard)
        if all(fragment in said for fragment in fragments):
            print(f"{what}: «{said}»")
            return said
        if time.monotonic() > deadline:
            fail(f"{what}: Orca did not say {fragments}", heard)
        time.sleep(0.1)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        found = desktop.getChildAtIndex(index)
        if found is not None and found.name == "pellox":
            return found
    sys.exit("FAIL: no application «pellox» on the accessibility bus")


def focused(app):
    return pyatspi.findDescendant(app, lambda node: node is not None and
                                  node.getState().contains(pyatspi.STATE_FOCUSED))


def press(log, *keys):
    log.mark()
    subprocess.run(["xdotool", "key", *keys], check=True)


def heard_as(node):
    """What Orca must say of a focused control: its name, its role and its check state."""
    role = node.getRole()
    fragments = [node.name, node.getRoleName()]
    checked = node.getState().contains(pyatspi.STATE_CHECKED)
    if role == pyatspi.ROLE_CHECK_BOX:
        fragments.append("check box checked" if checked else "not checked")
    elif role == pyatspi.ROLE_RADIO_BUTTON:
        fragments.append("selected radio button" if checked else "not selected")
    elif role == pyatspi.ROLE_SPIN_BUTTON:
        fragments.append(node.queryText().getText(0, -1))
    elif role == pyatspi.ROLE_TEXT:
        fragments.append("read only")
    return fragments


def same(first, second):
    return first is not None and second is not None and first.path == second.path


def wait_for_focus_change(app, before):
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline:
        node = focused(app)
        if node is not None and not same(node, before):
            return node
        time.sleep(0.05)
    sys.exit("FAIL: the focus did not move")


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 64
    log, stops = Log(sys.argv[1]), int(sys.argv[2])
    wait_for_speech(log, ["Pellox frame"], "the window")
    app = application()
    first = focused(app)
    wait_for_speech(log, heard_as(first), "the first control")

    visited, stepped, checked = [(first.getRoleName(), first.name)], False, False
    node = first
    while True:
        press(log, "Tab")
        node = wait_for_focus_change(app, node)
        if same(node, first):
            break
        wait_for_speech(log, heard_as(node), f"Tab to «{node.name}»")
        visited.append((node.getRoleName(), node.name))
        if node.getRole() == pyatspi.ROLE_SPIN_BUTTON and not stepped:
            start = node.queryValue().currentValue
            press(log, "Up")
            wait_for_speech(log, [f"{int(start) + 1}"], f"Up on «{node.name}»")
            if node.queryValue().currentValue != start + 1:
                fail(f"Up on «{node.name}» left the value at {node.queryValue().currentValue}", log.since_mark())
            stepped = True
        elif node.getRole() == pyatspi.ROLE_CHECK_BOX and not checked and \
                not node.getState().contains(pyatspi.STATE_CHECKED):
            press(log, "space")
            wait_for_speech(log, ["checked"], f"Space on «{node.name}»")
            if "not checked" in " ".join(log.since_mark()):
                fail(f"Space on «{node.name}» was heard as not checked", log.since_mark())
            checked = True
    if len(visited) != stops or len(set(visited)) != stops:
        fail(f"Tab went round {len(visited)} controls ({len(set(visited))} told apart), not the {stops} "
             f"of the layout: {visited}", [])
    if not stepped or not checked:
        fail("no length field was stepped or no box was checked on the way round", [])
    print(f"Tab went round all {stops} controls")

    press(log, "Tab")
    node = wait_for_focus_change(app, node)
    length = None
    for spin in pyatspi.findAllDescendants(app, lambda n: n is not None and n.getRole() == pyatspi.ROLE_SPIN_BUTTON):
        if spin.getState().contains(pyatspi.STATE_ENABLED):
            length = int(spin.queryValue().currentValue)
            break
    wait_for_speech(log, heard_as(node), f"Tab to «{node.name}»")
    press(log, "space")
    said = wait_for_speech(log, [f"{length} 文字", "クリップボード"], f"Space on «{node.name}»")
    password = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True, text=True,
                              timeout=5).stdout
    if len(password) != length:
        fail(f"the clipboard holds «{password}», not {length} characters", [])
    if password in said:
        fail("Orca spoke the password after 生成, away from the password field", log.since_mark())
    press(log, "shift+Tab")
    node = wait_for_focus_change(app, node)
    wait_for_speech(log, heard_as(node) + [f"{password} selected"], f"Shift+Tab to «{node.name}»")
    return 0


if __name__ == "__main__":
    sys.exit(main())
