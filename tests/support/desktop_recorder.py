#!/usr/bin/python3
"""A stand-in desktop on the session bus that records what a program asks.

  desktop_recorder.py LOG

Owns org.freedesktop.Notifications (Notify) and the desktop portal's
org.freedesktop.portal.Inhibit (Inhibit, and Close of the request it hands
out), and hears the Unity launcher entry's Update signal. Each call or
signal is one JSON line in LOG; "ready" is the first line once the names
are owned. Runs until it is ended.
"""
import json
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

LOG = open(sys.argv[1], "a", buffering=1)


def record(**entry):
    LOG.write(json.dumps(entry) + "\n")


def plain(value):
    """D-Bus values as JSON ones."""
    if isinstance(value, dbus.Boolean):
        return bool(value)
    if isinstance(value, (dbus.Dictionary, dict)):
        return {str(k): plain(v) for k, v in value.items()}
    if isinstance(value, (dbus.Array, list)):
        return [plain(v) for v in value]
    if isinstance(value, (dbus.Double, float)):
        return float(value)
    if isinstance(value, (int,)):
        return int(value)
    return str(value)


class Notifications(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, "/org/freedesktop/Notifications")
        self.last = 0

    @dbus.service.method("org.freedesktop.Notifications", in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, app, replaces, icon, summary, body, actions, hints, timeout):
        record(call="Notify", app=str(app), icon=str(icon), summary=str(summary), body=str(body),
               hints=plain(hints), timeout=int(timeout))
        self.last += 1
        return self.last


class Request(dbus.service.Object):
    @dbus.service.method("org.freedesktop.portal.Request", in_signature="", out_signature="")
    def Close(self):
        record(call="Close", path=str(self._object_path))
        self.remove_from_connection()


class Inhibit(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, "/org/freedesktop/portal/desktop")
        self.bus = bus
        self.count = 0

    @dbus.service.method("org.freedesktop.portal.Inhibit", in_signature="sua{sv}", out_signature="o")
    def Inhibit(self, window, flags, options):
        self.count += 1
        path = "/org/freedesktop/portal/desktop/request/1/t%d" % self.count
        Request(self.bus, path)
        record(call="Inhibit", flags=int(flags), options=plain(options), path=path)
        return dbus.ObjectPath(path)


def on_update(uri, properties):
    record(signal="Update", uri=str(uri), properties=plain(properties))


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    keep = [dbus.service.BusName("org.freedesktop.Notifications", bus),
            dbus.service.BusName("org.freedesktop.portal.Desktop", bus),
            Notifications(bus), Inhibit(bus)]
    bus.add_signal_receiver(on_update, signal_name="Update", dbus_interface="com.canonical.Unity.LauncherEntry")
    record(ready=True)
    GLib.MainLoop().run()
    del keep


if __name__ == "__main__":
    main()
