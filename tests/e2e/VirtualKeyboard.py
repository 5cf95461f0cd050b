"""A keyboard for a headless mutter, which starts with none, so that its seat offers one and
clients get the keyboard focus (without it a Wayland client may not set the clipboard and
wl-paste cannot read it). It is a remote-desktop session of mutter's own, which lasts while
this process runs. Each line read afterwards is a chord of evdev key codes, pressed in order
and released in reverse ("56 62" is Alt+F4).
Usage: /usr/bin/python3 VirtualKeyboard.py    (in the compositor's D-Bus session)
Prints "keyboard" once the seat has it."""

import sys
import time

from gi.repository import Gio, GLib

SERVICE = "org.gnome.Mutter.RemoteDesktop"
SESSION = "org.gnome.Mutter.RemoteDesktop.Session"
LEFT_SHIFT = 42

bus = Gio.bus_get_sync(Gio.BusType.SESSION)


def call(path, interface, method, arguments=None, reply=None):
    return bus.call_sync(SERVICE, path, interface, method, arguments, reply, Gio.DBusCallFlags.NONE, -1)


def key(session, code, pressed):
    call(session, SESSION, "NotifyKeyboardKeycode", GLib.Variant("(ub)", (code, pressed)))


# Mutter offers the service a moment after its Wayland socket.
for attempt in range(100):
    try:
        session = call("/org/gnome/Mutter/RemoteDesktop", SERVICE, "CreateSession", None,
                       GLib.VariantType("(o)")).unpack()[0]
        break
    except GLib.Error:
        time.sleep(0.1)
else:
    sys.exit("mutter offers no remote-desktop session")
call(session, SESSION, "Start")
# The first key makes the virtual keyboard, and with it the seat's keyboard.
key(session, LEFT_SHIFT, True)
key(session, LEFT_SHIFT, False)
print("keyboard", flush=True)
for line in sys.stdin:
    codes = [int(code) for code in line.split()]
    for code in codes:
        key(session, code, True)
    for code in reversed(codes):
        key(session, code, False)
    print("pressed", line.strip(), flush=True)
