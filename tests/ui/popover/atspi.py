#!/usr/bin/python3
"""Reads and drives the running program through AT-SPI on the session's accessibility bus.
  atspi.py dump            every showing accessible of the program: "role<TAB>name"
  atspi.py press NAME      runs the first action of the showing accessible named NAME
"""
import os
import sys

import dbus

ACC = 'org.a11y.atspi.Accessible'
STATE_SHOWING = 25


def a11y_bus():
    address = dbus.SessionBus().get_object('org.a11y.Bus', '/org/a11y/bus').GetAddress(dbus_interface='org.a11y.Bus')
    return dbus.bus.BusConnection(str(address))


def walk(bus, name, path, depth=0):
    obj = bus.get_object(name, path)
    props = dbus.Interface(obj, 'org.freedesktop.DBus.Properties')
    label = str(props.Get(ACC, 'Name'))
    role = str(obj.GetRoleName(dbus_interface=ACC))
    states = obj.GetState(dbus_interface=ACC)
    showing = bool(states[0] & (1 << STATE_SHOWING)) if len(states) else False
    yield name, path, role, label, showing
    if os.environ.get('SL_ATSPI_ALL'):
        print('node', name, path, role, label, 'count', props.Get(ACC, 'ChildCount'), file=sys.stderr)
    if depth > 40:
        return
    for child_name, child_path in obj.GetChildren(dbus_interface=ACC):
        yield from walk(bus, str(child_name), str(child_path), depth + 1)


def program_nodes(bus):
    registry = bus.get_object('org.a11y.atspi.Registry', '/org/a11y/atspi/accessible/root')
    for app_name, app_path in registry.GetChildren(dbus_interface=ACC):
        try:
            nodes = list(walk(bus, str(app_name), str(app_path)))
        except dbus.DBusException:
            continue
        if nodes and nodes[0][3].lower() == 'spendlark':
            yield from nodes


def main():
    bus = a11y_bus()
    if sys.argv[1] == 'dump':
        for _, _, role, label, showing in program_nodes(bus):
            if (showing or os.environ.get('SL_ATSPI_ALL')) and label:
                print(f'{role}\t{label}')
        return 0
    if sys.argv[1] == 'press':
        for name, path, _, label, showing in program_nodes(bus):
            if showing and label == sys.argv[2]:
                bus.get_object(name, path).DoAction(0, dbus_interface='org.a11y.atspi.Action')
                return 0
        print(f'no showing accessible named {sys.argv[2]!r}', file=sys.stderr)
        return 1
    return 2


if __name__ == '__main__':
    sys.exit(main())
