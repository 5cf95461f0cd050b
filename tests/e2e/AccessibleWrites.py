"""What an assistive program finds and writes in the window over AT-SPI, as a real client
(pyatspi) does it. Each check prints what it found and ends with status 1 on the first fault.
Usage: /usr/bin/python3 AccessibleWrites.py roles LENGTH-FIELDS
       /usr/bin/python3 AccessibleWrites.py length-writes
       /usr/bin/python3 AccessibleWrites.py password-writes PASSWORD"""

import sys
import time

import pyatspi
from gi.repository import Atspi


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def application(seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            found = desktop.getChildAtIndex(index)
            if found is not None and found.name == "pellox" and found.childCount > 0:
                return found
        time.sleep(0.1)
    fail("no application «pellox» on the accessibility bus")


def shown(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def descendants(root, role):
    return pyatspi.findAllDescendants(root, lambda node: node is not None and node.getRole() == role)


def spin_buttons(app):
    return [node for node in descendants(app, pyatspi.ROLE_SPIN_BUTTON) if shown(node)]


def password_field(app):
    fields = [node for node in descendants(app, pyatspi.ROLE_TEXT) if shown(node)]
    if len(fields) != 1:
        fail(f"{len(fields)} shown text objects, not the one password field")
    return fields[0]


def text_of(node):
    return node.queryText().getText(0, -1)


def value_of(node):
    return node.queryValue().currentValue


def enabled_spin_button(app):
    enabled = [node for node in spin_buttons(app) if node.getState().contains(pyatspi.STATE_ENABLED)]
    if not enabled:
        fail("no enabled spin button")
    return enabled[0]


def check_roles(app, length_fields):
    windows = [app.getChildAtIndex(index) for index in range(app.childCount)]
    frames = [window for window in windows if window.getRole() == pyatspi.ROLE_FRAME and window.name == "Pellox"]
    if len(frames) != 1:
        fail("the window is " + ", ".join(f"{window.getRoleName()} «{window.name}»" for window in windows) +
             ", not one frame «Pellox»")
    print("the window: frame «Pellox»")
    spins = spin_buttons(app)
    if len(spins) != length_fields:
        fail(f"{len(spins)} spin buttons, not the {length_fields} length fields")
    for spin in spins:
        value = spin.queryValue()
        shown_text = text_of(spin)
        print(f"spin button «{spin.name}»: «{shown_text}», value {value.currentValue} "
              f"from {value.minimumValue} to {value.maximumValue} by {value.minimumIncrement}")
        if not spin.name:
            fail("a spin button has no name")
        if float(shown_text) != value.currentValue:
            fail(f"«{spin.name}» shows «{shown_text}» but its value is {value.currentValue}")
        if not value.minimumValue <= value.currentValue <= value.maximumValue:
            fail(f"the value of «{spin.name}» lies outside its limits")
        if value.minimumValue != 0 or value.minimumIncrement != 1:
            fail(f"«{spin.name}» takes whole lengths from 0, not from {value.minimumValue} by {value.minimumIncrement}")
    password = password_field(app)
    state = password.getState()
    if not state.contains(pyatspi.STATE_READ_ONLY) or state.contains(pyatspi.STATE_EDITABLE):
        fail(f"the password field «{password.name}» is not read-only")
    print(f"the password field: read-only text «{password.name}»")
    nameless = [node for node in pyatspi.findAllDescendants(app, lambda node: node is not None and shown(node))
                if not node.name.strip()]
    if nameless:
        fail("shown without a name: " + ", ".join(node.getRoleName() for node in nameless))


def expect(spin, shown_text, what):
    # The field answers within the call; the event loop may still be drawing.
    deadline = time.monotonic() + 2
    while text_of(spin) != shown_text and time.monotonic() < deadline:
        time.sleep(0.05)
    now = text_of(spin)
    print(f"{what}: «{spin.name}» shows «{now}», value {value_of(spin)}")
    if now != shown_text or value_of(spin) != float(shown_text):
        fail(f"after {what} «{spin.name}» shows «{now}» with value {value_of(spin)}, not «{shown_text}»")


def length_writes(app):
    spin = enabled_spin_button(app)
    before = text_of(spin)
    largest = spin.queryValue().maximumValue
    editable = spin.queryEditableText()
    # Each write is made as the keys would make it, or refused.
    editable.setTextContents("abc")
    expect(spin, before, "«abc» written")
    editable.setTextContents(str(int(largest) * 10 + 9))
    expect(spin, str(int(largest)), "a number one digit too long written")
    editable.setTextContents("12")
    expect(spin, "12", "«12» written")
    editable.insertText(0, "5", 1)
    expect(spin, "12", "«5» inserted before the number")
    editable.insertText(2, "3", 1)
    expect(spin, "123", "«3» inserted at the end")
    editable.deleteText(0, 3)
    expect(spin, "0", "the number deleted")
    value = spin.queryValue()
    for refused in (7.5, largest + 1, -1):
        value.currentValue = refused
        expect(spin, "0", f"the value {refused} set")
    value.currentValue = 11
    expect(spin, "11", "the value 11 set")
    editable.setTextContents("20")
    expect(spin, "20", "«20» written")


def password_writes(app, password):
    field = password_field(app)
    # The field offers no editable text, so the calls go to it the way a client sends them anyway.
    Atspi.EditableText.set_text_contents(field, "written-by-an-assistive-program")
    Atspi.EditableText.insert_text(field, 0, "x", 1)
    Atspi.EditableText.delete_text(field, 0, 1)
    time.sleep(0.3)
    now = text_of(field)
    print(f"after three writes the password field shows «{now}»")
    if now != password:
        fail(f"the password field shows «{now}» after accessible writes, not the password «{password}»")


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 64
    app = application()
    if sys.argv[1] == "roles" and len(sys.argv) == 3:
        check_roles(app, int(sys.argv[2]))
    elif sys.argv[1] == "length-writes":
        length_writes(app)
    elif sys.argv[1] == "password-writes" and len(sys.argv) == 3:
        password_writes(app, sys.argv[2])
    else:
        print(__doc__, file=sys.stderr)
        return 64
    return 0


if __name__ == "__main__":
    sys.exit(main())
