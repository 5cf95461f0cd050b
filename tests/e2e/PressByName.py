"""Does what a screen reader user does to press a button: finds the application over AT-SPI,
finds the push button by its accessible name and invokes its action. Prints the names it heard
when the button is not found.
Usage: /usr/bin/python3 PressByName.py APPLICATION BUTTON-NAME SECONDS"""

import sys
import time

import pyatspi


def find_application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.name == name:
            return application
    return None


def find_button(application, name):
    return pyatspi.findDescendant(
        application,
        lambda node: node is not None and node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == name)


def heard_names(application):
    names = []
    pyatspi.findAllDescendants(application, lambda node: node is not None and names.append(
        f"{node.getRoleName()} «{node.name}»") and False)
    return names


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 64
    application_name, button_name, seconds = sys.argv[1], sys.argv[2], float(sys.argv[3])
    deadline = time.monotonic() + seconds
    application = button = None
    # The application registers with the bus a little after its window shows.
    while time.monotonic() < deadline:
        application = find_application(application_name)
        button = find_button(application, button_name) if application is not None else None
        if button is not None:
            break
        time.sleep(0.1)
    if application is None:
        print(f"no application «{application_name}» on the accessibility bus", file=sys.stderr)
        return 1
    if button is None:
        print(f"no push button «{button_name}»; heard:", *heard_names(application), sep="\n  ", file=sys.stderr)
        return 1
    action = button.queryAction()
    names = [action.getName(index) for index in range(action.nActions)]
    if "Press" not in names:
        print(f"the button «{button_name}» offers no Press action, only {names}", file=sys.stderr)
        return 1
    if not action.doAction(names.index("Press")):
        print(f"the Press action of «{button_name}» failed", file=sys.stderr)
        return 1
    print(f"pressed «{button_name}»")
    return 0


if __name__ == "__main__":
    sys.exit(main())
