#!/usr/bin/python3
"""Reads and drives the running program through AT-SPI on the session's accessibility bus.
Qt keeps popup windows out of the application's children, so the popover is found from the
object that takes focus when it opens: `watch` records focus events, the others start there.
  atspi.py watch FILE      registers for focus events and appends "bus-name path" per focus
  atspi.py dump FILE       every showing accessible of the focused window: "role<TAB>name"
  atspi.py press FILE NAME runs the first action of the showing accessible named NAME
  atspi.py center FILE NAME the screen point "x y" at the middle of the showing accessible named NAME
  atspi.py focused FILE    the object that took focus last: "role<TAB>name"
  atspi.py apps            the name of every application on the bus
  atspi.py windows         every application's top-level windows: "application<TAB>role<TAB>name"
  atspi.py window TITLE    every showing accessible of the window named TITLE: "role<TAB>name"
"""
import sys
import time

import dbus
import dbus.mainloop.glib
from gi.repository import GLib

ACC = 'org.a11y.atspi.Accessible'
PROPS = 'org.freedesktop.DBus.Properties'
STATE_SHOWING = 25


def a11y_bus():
    address = dbus.SessionBus().get_object('org.a11y.Bus', '/org/a11y/bus').GetAddress(dbus_interface='org.a11y.Bus')
    return dbus.bus.BusConnection(str(address))


def watch(path):
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = a11y_bus()
    # The registry daemon is started on demand and, on a loaded machine, sometimes goes away
    # during its own start-up; the bus starts a fresh one for the next call.
    for attempt in range(10):
        try:
            registry = bus.get_object('org.a11y.atspi.Registry', '/org/a11y/atspi/registry')
            registry.RegisterEvent('object:state-changed:focused', dbus.Array([], signature='s'), '',
                                   dbus_interface='org.a11y.atspi.Registry')
            break
        except dbus.exceptions.DBusException:
            if attempt == 9:
                raise
            time.sleep(1)

    def changed(kind, detail1, detail2, value, props, sender=None, path=None):
        if str(kind) == 'focused' and int(detail1) == 1:
            with open(path_file, 'a') as out:
                out.write(f'{sender} {path}\n')

    path_file = path
    bus.add_signal_receiver(changed, signal_name='StateChanged', dbus_interface='org.a11y.atspi.Event.Object',
                            sender_keyword='sender', path_keyword='path')
    open(path_file, 'a').close()
    GLib.MainLoop().run()


def window_of(bus, focus_file):
    with open(focus_file) as f:
        lines = [line.split() for line in f if line.strip()]
    if not lines:
        raise SystemExit('no focus event yet')
    name, path = lines[-1]
    # Up to the window: the last object before the application.
    while True:
        obj = bus.get_object(name, path)
        parent_name, parent_path = obj.Get(ACC, 'Parent', dbus_interface=PROPS)
        parent = bus.get_object(str(parent_name), str(parent_path))
        if str(parent_path) == '/org/a11y/atspi/null' or str(parent.GetRoleName(dbus_interface=ACC)) == 'application':
            return name, path
        name, path = str(parent_name), str(parent_path)


def walk(bus, name, path, depth=0):
    obj = bus.get_object(name, path)
    label = str(obj.Get(ACC, 'Name', dbus_interface=PROPS))
    role = str(obj.GetRoleName(dbus_interface=ACC))
    states = obj.GetState(dbus_interface=ACC)
    showing = bool(states[0] & (1 << STATE_SHOWING)) if len(states) else False
    yield name, path, role, label, showing
    if depth < 40:
        for child_name, child_path in obj.GetChildren(dbus_interface=ACC):
            yield from walk(bus, str(child_name), str(child_path), depth + 1)


def applications(bus):
    desktop = bus.get_object('org.a11y.atspi.Registry', '/org/a11y/atspi/accessible/root')
    return desktop.GetChildren(dbus_interface=ACC)


def top_level_windows(bus):
    for app_name, app_path in applications(bus):
        app = bus.get_object(str(app_name), str(app_path))
        try:
            label = str(app.Get(ACC, 'Name', dbus_interface=PROPS))
            children = app.GetChildren(dbus_interface=ACC)
        except dbus.exceptions.DBusException:
            continue  # an application that went away meanwhile
        for name, path in children:
            window = bus.get_object(str(name), str(path))
            yield label, str(name), str(path), str(window.GetRoleName(dbus_interface=ACC)), str(window.Get(ACC, 'Name', dbus_interface=PROPS))


def main():
    command = sys.argv[1]
    if command == 'watch':
        watch(sys.argv[2])
        return 0
    bus = a11y_bus()
    if command == 'apps':
        for name, path in applications(bus):
            try:
                print(str(bus.get_object(str(name), str(path)).Get(ACC, 'Name', dbus_interface=PROPS)))
            except dbus.exceptions.DBusException:
                pass
        return 0
    if command == 'windows':
        for app, _, _, role, label in top_level_windows(bus):
            print(f'{app}\t{role}\t{label}')
        return 0
    if command == 'window':
        for _, name, path, _, label in top_level_windows(bus):
            if label == sys.argv[2]:
                for _, _, role, text, showing in walk(bus, name, path):
                    if showing and text:
                        print(f'{role}\t{text}')
                return 0
        print(f'no window named {sys.argv[2]!r}', file=sys.stderr)
        return 1
    if command == 'focused':
        with open(sys.argv[2]) as f:
            lines = [line.split() for line in f if line.strip()]
        if not lines:
            return 1
        obj = bus.get_object(*lines[-1])
        print(f"{obj.GetRoleName(dbus_interface=ACC)}\t{obj.Get(ACC, 'Name', dbus_interface=PROPS)}")
        return 0
    root = window_of(bus, sys.argv[2])
    if command == 'dump':
        for _, _, role, label, showing in walk(bus, *root):
            if showing and label:
                print(f'{role}\t{label}')
        return 0
    if command == 'press':
        for name, path, _, label, showing in walk(bus, *root):
            if showing and label == sys.argv[3]:
                bus.get_object(name, path).DoAction(0, dbus_interface='org.a11y.atspi.Action')
                return 0
        print(f'no showing accessible named {sys.argv[3]!r}', file=sys.stderr)
        return 1
    if command == 'center':
        for name, path, _, label, showing in walk(bus, *root):
            if showing and label == sys.argv[3]:
                x, y, w, h = bus.get_object(name, path).GetExtents(dbus.UInt32(0), dbus_interface='org.a11y.atspi.Component')
                print(f'{int(x) + int(w) // 2} {int(y) + int(h) // 2}')
                return 0
        print(f'no showing accessible named {sys.argv[3]!r}', file=sys.stderr)
        return 1
    return 2


if __name__ == '__main__':
    sys.exit(main())
