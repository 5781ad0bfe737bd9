"""Reading and working the program's accessible tree through the accessibility bus."""

import time

import gi

gi.require_version("Atspi", "2.0")

import pyatspi  # noqa: E402

from desktop_session import SessionError  # noqa: E402


def application(pid, timeout=30):
    """The program's application node on the bus, once it has a window."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            try:
                app = desktop.getChildAtIndex(i)
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
                    return app
            except Exception:
                continue
        time.sleep(0.05)
    raise SessionError("the program never showed up on the accessibility bus")


def is_showing(node):
    s = node.getState()
    return s.contains(pyatspi.STATE_SHOWING) and s.contains(pyatspi.STATE_VISIBLE)


def walk(node, showing_only=True, depth=0, limit=60):
    """Every node under `node` (itself included), depth first; with `showing_only`, branches that
    are not on screen are left out. A node that goes away while it is read ends its branch."""
    if node is None or depth > limit:
        return
    try:
        if showing_only and depth > 0 and not is_showing(node):
            return
        yield node
        count = node.childCount
    except Exception:
        return
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, showing_only, depth + 1, limit)


def role_name(node):
    try:
        return node.getRoleName()
    except Exception:
        return "?"


def name_of(node):
    try:
        return node.name or ""
    except Exception:
        return ""


def find_all(root, name=None, role=None, predicate=None, showing_only=True):
    found = []
    for node in walk(root, showing_only):
        if name is not None and name_of(node) != name:
            continue
        if role is not None and role_name(node) != role:
            continue
        if predicate is not None and not predicate(node):
            continue
        found.append(node)
    return found


def wait_for(app, what, timeout=20, **criteria):
    """The first showing node that matches, waited for."""
    deadline = time.monotonic() + timeout
    while True:
        found = find_all(app, **criteria)
        if found:
            return found[0]
        if time.monotonic() > deadline:
            raise SessionError("timed out waiting for %s (%s)" % (what, criteria))
        time.sleep(0.05)


def action_names(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def do_action(node, name):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == name:
            if not action.doAction(i):
                raise SessionError("action %s refused by %s" % (name, name_of(node)))
            return
    raise SessionError("%s has no action %s (has %s)" % (name_of(node), name, action_names(node)))


def set_text(node, text):
    editable = node.queryEditableText()
    if not editable.setTextContents(text):
        raise SessionError("text refused by " + name_of(node))


def text_of(node):
    try:
        t = node.queryText()
        return t.getText(0, -1)
    except NotImplementedError:
        return None


def extents(node):
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


KEYSYMS = {"space": 0x20, "Return": 0xFF0D, "Tab": 0xFF09, "ISO_Left_Tab": 0xFE20, "Escape": 0xFF1B,
           "BackSpace": 0xFF08, "Up": 0xFF52, "Down": 0xFF54, "Left": 0xFF51, "Right": 0xFF53,
           "Home": 0xFF50, "End": 0xFF57}


def key(name):
    """Presses and releases one key on the display, as a keyboard does."""
    pyatspi.Registry.generateKeyboardEvent(KEYSYMS[name], None, pyatspi.KEY_SYM)


def type_text(text):
    pyatspi.Registry.generateKeyboardEvent(0, text, pyatspi.KEY_STRING)


def dump(root, out=None):
    lines = []
    for node in walk(root):
        depth = 0
        p = node
        try:
            while p is not None and p != root and depth < 60:
                p = p.parent
                depth += 1
        except Exception:
            pass
        lines.append("%s%s %r %s" % ("  " * depth, role_name(node), name_of(node), action_names(node)))
    text = "\n".join(lines)
    if out:
        out.write(text + "\n")
    return text
