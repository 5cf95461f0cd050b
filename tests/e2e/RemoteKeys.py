"""Types on mutter's seat as a person at its keyboard does, through the compositor's remote
desktop service. The session adds a keyboard to the seat, which keeps it while this runs; a
Shift press and release brings it onto the seat before "typing" is printed. Then each line of
standard input is one chord of X keysyms in hex, such as 0xffe9+0xffc1: held in order, let go
in reverse, and "typed" is printed after it.
Usage: /usr/bin/python3 RemoteKeys.py < chords"""

import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

SERVICE = "org.gnome.Mutter.RemoteDesktop"
SESSION = SERVICE + ".Session"
SHIFT = 0xFFE1


def call(bus, path, interface, method, parameters=None):
    return bus.call_sync(SERVICE, path, interface, method, parameters, None, Gio.DBusCallFlags.NONE,
                         5000, None)


def press(bus, session, chord):
    for keysym in chord:
        call(bus, session, SESSION, "NotifyKeyboardKeysym", GLib.Variant("(ub)", (keysym, True)))
    for keysym in reversed(chord):
        call(bus, session, SESSION, "NotifyKeyboardKeysym", GLib.Variant("(ub)", (keysym, False)))


def main():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    (session,) = call(bus, "/org/gnome/Mutter/RemoteDesktop", SERVICE, "CreateSession").unpack()
    call(bus, session, SESSION, "Start")
    press(bus, session, [SHIFT])
    print("typing", flush=True)
    for line in sys.stdin:
        press(bus, session, [int(keysym, 16) for keysym in line.strip().split("+")])
        print("typed", flush=True)
    call(bus, session, SESSION, "Stop")


main()
