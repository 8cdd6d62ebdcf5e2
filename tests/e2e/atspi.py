#!/usr/bin/python3
"""What a screen reader finds in a running program, through the AT-SPI bus.

  atspi.py tree APP            prints every window's tree, one object a line:
                               depth, role, name, states, actions, description
  atspi.py press APP PATH      runs the first action (Press) of the object at
                               PATH: names joined by "/", each found below
                               the one before ("Calculator/Seven")
  atspi.py wait APP PATH       waits until the object at PATH exists

APP is the program's name on the bus. Each command waits up to 20 s for what
it needs, since the program registers with the bus after it starts.
"""
import sys
import time

import pyatspi

INTERESTING_STATES = [
    ("focusable", pyatspi.STATE_FOCUSABLE),
    ("focused", pyatspi.STATE_FOCUSED),
    ("enabled", pyatspi.STATE_ENABLED),
    ("sensitive", pyatspi.STATE_SENSITIVE),
    ("pressed", pyatspi.STATE_PRESSED),
    ("checkable", pyatspi.STATE_CHECKABLE),
    ("checked", pyatspi.STATE_CHECKED),
    ("editable", pyatspi.STATE_EDITABLE),
    ("showing", pyatspi.STATE_SHOWING),
]


def application(name):
    for _ in range(200):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name:
                return app
        time.sleep(0.1)
    sys.exit("no application %r on the accessibility bus" % name)


def describe(node):
    states = node.getState()
    names = [n for n, s in INTERESTING_STATES if states.contains(s)]
    actions = []
    try:
        action = node.queryAction()
        actions = [action.getName(i) for i in range(action.nActions)]
    except NotImplementedError:
        pass
    value = ""
    try:
        v = node.queryValue()
        value = " value=%g/%g..%g" % (v.currentValue, v.minimumValue, v.maximumValue)
    except NotImplementedError:
        pass
    text = ""
    try:
        t = node.queryText()
        text = " text=%r" % t.getText(0, -1)
    except NotImplementedError:
        pass
    return "%s | %s | %s | %s | %s%s%s" % (
        node.getRoleName(), node.name, ",".join(names), ",".join(actions),
        node.description, value, text)


def dump(node, depth=0):
    print("%s%s" % ("  " * depth, describe(node)))
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            dump(child, depth + 1)


def descendant(node, name):
    """The first object named NAME below NODE, nearest first."""
    level = [node]
    while level:
        below = []
        for parent in level:
            for i in range(parent.childCount):
                child = parent.getChildAtIndex(i)
                if child is None:
                    continue
                if child.name == name:
                    return child
                below.append(child)
        level = below
    return None


def find(app, path):
    for _ in range(200):
        node = app
        for part in path.split("/"):
            node = descendant(node, part)
            if node is None:
                break
        if node is not None:
            return node
        time.sleep(0.1)
    sys.exit("nothing at %r" % path)


def main():
    command, app_name = sys.argv[1], sys.argv[2]
    app = application(app_name)
    if command == "tree":
        for i in range(app.childCount):
            window = app.getChildAtIndex(i)
            if window is not None:
                dump(window)
    elif command == "press":
        node = find(app, sys.argv[3])
        node.queryAction().doAction(0)
    elif command == "wait":
        find(app, sys.argv[3])
    else:
        sys.exit("unknown command %r" % command)


if __name__ == "__main__":
    main()
