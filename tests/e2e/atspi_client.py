"""What the end-to-end scripts share to read and work an application through AT-SPI.

A press through AT-SPI only asks for the press: a push button answers by animating a click
and runs its handler a moment later. So a script never acts on what it expects to follow a
press; it waits, bounded, for the state the next step needs, and a wait that runs out fails
naming what it waited for.
"""
import sys
import time

import pyatspi

PRESS_ACTIONS = ("Press", "press", "click")


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def poll(probe, seconds):
    """The first true result of probe within the seconds given, or None."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            found = probe()
        except Exception:
            # A node can go away while it is read; the next round reads the tree afresh.
            found = None
        if found or time.monotonic() >= deadline:
            return found or None
        time.sleep(0.1)


def wait_for(what, probe, seconds=20):
    found = poll(probe, seconds)
    if not found:
        fail("timed out after %g s waiting for %s" % (seconds, what))
    return found


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name:
            return app
    return None


def walk(node, depth=0):
    yield node
    if depth > 12:
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def everything(app):
    return list(walk(app))


def by_role(nodes, role):
    return [n for n in nodes if n.getRole() == role]


def find_button(app, name):
    for node in by_role(everything(app), pyatspi.ROLE_PUSH_BUTTON):
        if node.name == name:
            return node
    return None


def press_action(node):
    """The index of the node's press action, or None while it offers none."""
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in PRESS_ACTIONS:
            return i
    return None


def action_names(node):
    action = node.queryAction()
    return [action.getName(i) for i in range(action.nActions)]


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def pressable(node):
    """The node is on screen, enabled and offers its press action."""
    states = node.getState()
    return (states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_SENSITIVE)
            and press_action(node) is not None)


def press(node):
    index = press_action(node)
    if index is None:
        fail("%r has no press action, only %s" % (node.name, action_names(node)))
    if not node.queryAction().doAction(index):
        fail("%r refused its press action" % node.name)


def pressable_button(app, name, seconds=20):
    """Waits for the button to show, enabled and offering its press action, and returns it."""
    def probe():
        node = find_button(app, name)
        return node if node is not None and pressable(node) else None
    return wait_for("the button %r enabled with its press action" % name, probe, seconds)


def press_button(app, name, seconds=20):
    press(pressable_button(app, name, seconds))
