#!/usr/bin/python3
"""What a screen reader finds in a running program, through the AT-SPI bus.

  atspi.py tree APP            prints every window's tree, one object a line:
                               depth, role, name, states, actions, description
  atspi.py press APP PATH      runs the first action (Press) of the object at
                               PATH: names joined by "/", each found below
                               the one before ("Calculator/Seven")
  atspi.py wait APP PATH       waits until the object at PATH exists
  atspi.py texts APP PATH      asks the text object at PATH every text query
                               at every offset and boundary, the ends and
                               one past them included, and checks each
                               answer against the object's whole text
  atspi.py listen APP SECONDS EVENT...
                               prints "event | name | text" for each of the
                               program's EVENTs ("object:state-changed:focused")
                               within SECONDS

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


BOUNDARIES = [
    ("char", pyatspi.TEXT_BOUNDARY_CHAR),
    ("word start", pyatspi.TEXT_BOUNDARY_WORD_START),
    ("word end", pyatspi.TEXT_BOUNDARY_WORD_END),
    ("sentence start", pyatspi.TEXT_BOUNDARY_SENTENCE_START),
    ("sentence end", pyatspi.TEXT_BOUNDARY_SENTENCE_END),
    ("line start", pyatspi.TEXT_BOUNDARY_LINE_START),
    ("line end", pyatspi.TEXT_BOUNDARY_LINE_END),
]
SLOW_CALL = 5.0  # seconds; the bus's own time-out is far longer


def timed(what, call):
    began = time.monotonic()
    try:
        answer = call()
    except Exception as error:  # the bus's error for a call that failed
        sys.exit("%s: %s" % (what, error))
    if time.monotonic() - began > SLOW_CALL:
        sys.exit("%s took %.1f s" % (what, time.monotonic() - began))
    return answer


def check_piece(what, whole, piece):
    text, start, end = piece
    if (start, end) == (-1, -1) or (text == "" and start == end):
        return
    if not (0 <= start <= end <= len(whole)) or whole[start:end] != text:
        sys.exit("%s gave %r at %d..%d of %r" % (what, text, start, end, whole))


def ask_texts(node):
    text = node.queryText()
    whole = timed("getText(0, -1)", lambda: text.getText(0, -1))
    length = len(whole)
    if timed("characterCount", lambda: text.characterCount) != length:
        sys.exit("characterCount is not %d" % length)
    offsets = range(-1, length + 2)
    calls = 0
    for offset in offsets:
        for name, boundary in BOUNDARIES:
            for query in ("getTextAtOffset", "getTextBeforeOffset", "getTextAfterOffset"):
                what = "%s(%d, %s)" % (query, offset, name)
                piece = timed(what, lambda: getattr(text, query)(offset, boundary))
                check_piece(what, whole, piece)
                calls += 1
            if boundary == pyatspi.TEXT_BOUNDARY_LINE_START and 0 <= offset <= length:
                line = text.getTextAtOffset(offset, boundary)[0]
                if line != whole:
                    sys.exit("the line at %d reads %r, not %r" % (offset, line, whole))
        # (Qt's bridge answers no getStringAtOffset: it is not asked.)
        timed("getCharacterAtOffset(%d)" % offset, lambda: text.getCharacterAtOffset(offset))
        for end in offsets:
            what = "getText(%d, %d)" % (offset, end)
            got = timed(what, lambda: text.getText(offset, end))
            if 0 <= offset <= end <= length and got != whole[offset:end]:
                sys.exit("%s gave %r" % (what, got))
            calls += 2
    last_word = text.getTextAtOffset(length, pyatspi.TEXT_BOUNDARY_WORD_START)[0]
    if length and not last_word:
        sys.exit("no word at the end of %r" % whole)
    print("%d queries answered for %r; the word at its end is %r" % (calls, whole, last_word))


def listen(app_name, seconds, event_types):
    """Prints "event | name | text" for each event of the program's."""
    from gi.repository import GLib

    def heard(event):
        source = event.source
        if source is None or source.getApplication().name != app_name:
            return
        # A state change is heard when the state is gained.
        if event.type.startswith("object:state-changed:") and not event.detail1:
            return
        text = ""
        try:
            text = source.queryText().getText(0, -1)
        except NotImplementedError:
            pass
        print("%s | %s | %s" % (event.type, source.name, text), flush=True)

    for event_type in event_types:
        pyatspi.Registry.registerEventListener(heard, event_type)
    GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
    print("listening", flush=True)
    pyatspi.Registry.start()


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
    elif command == "texts":
        ask_texts(find(app, sys.argv[3]))
    elif command == "listen":
        listen(app_name, float(sys.argv[3]), sys.argv[4:])
    else:
        sys.exit("unknown command %r" % command)


if __name__ == "__main__":
    main()
