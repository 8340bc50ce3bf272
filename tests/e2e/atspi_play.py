"""Reads the running game through AT-SPI, as a screen reader would, and plays one step
through AT-SPI actions: "New Game", the Mordi button, "Propaganda", then an enemy city."""
import sys
import time

import pyatspi
from gi.repository import GLib


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, probe, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.2)
    fail("timed out waiting for " + what)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "Dravmoor":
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


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for wanted in ("Press", "press", "click", "SetFocus"):
        if wanted in names:
            action.doAction(names.index(wanted))
            return
    fail("%r has no press action, only %s" % (node.name, names))


def button(app, name):
    for node in by_role(everything(app), pyatspi.ROLE_PUSH_BUTTON):
        if node.name == name:
            return node
    fail("no button named %r" % name)


TERRITORIES = ["Quae", "Zaey", "Mordi", "Xaib", "Barec", "Cyog"]


def cities(nodes):
    return [n for n in by_role(nodes, pyatspi.ROLE_IMAGE)
            if " inhabitants, " in n.name and any("(%s)" % t in n.name for t in TERRITORIES)]


def status_lines(nodes):
    return [n for n in by_role(nodes, pyatspi.ROLE_LABEL) + by_role(nodes, pyatspi.ROLE_STATIC)
            if n.description.startswith("Status of ")]


app = wait_for("the game on the accessibility bus", application, 30)
nodes = everything(app)

names = {n.name for n in by_role(nodes, pyatspi.ROLE_PUSH_BUTTON)}
for wanted in ("New Game", "High-Score", "Help, Tip, About", "Demo", "Quit", "Factory",
               "Propaganda", "Attack", "Launch pad", "Mordi", "Close"):
    if wanted not in names:
        fail("no button %r among %s" % (wanted, sorted(names)))
found = cities(nodes)
if len(found) != 30:
    fail("%d cities instead of 30: %s" % (len(found), [c.name for c in found]))
print("buttons: %d, cities: %d, for example %r" % (len(names), len(found), found[0].name))
if len(status_lines(nodes)) != 6:
    fail("%d status lines instead of 6" % len(status_lines(nodes)))
if not any(n.name == "Name" for n in by_role(nodes, pyatspi.ROLE_TEXT)):
    fail("the name box has no name")

press(button(app, "New Game"))
wait_for("the territory buttons", lambda: button(app, "Mordi").getState().contains(
    pyatspi.STATE_SHOWING))
press(button(app, "Mordi"))
press(button(app, "Propaganda"))


def choosable():
    return [c for c in cities(everything(app)) if c.name.endswith(", can be chosen")]


targets = wait_for("cities that can be chosen", choosable)
if len(targets) != 25:
    fail("%d cities can be chosen instead of Mordi's 25 enemies" % len(targets))
if any("(Mordi)" in c.name for c in targets):
    fail("one of Mordi's own cities can be chosen")
target = targets[0]

# What a screen reader hears while the step runs: the names that change.
heard = []
pyatspi.Registry.registerEventListener(
    lambda event: heard.append(event.source.name if event.source else ""),
    "object:property-change:accessible-name")
print("pressing " + target.name)
press(target)


def step_played():
    lines = [n.name for n in status_lines(everything(app))]
    return lines if all(lines) else None


lines = wait_for("the status lines of the step", step_played)
print("status lines after the step: %s" % lines)
if not any(line.startswith("Mordi") for line in lines):
    fail("Mordi's line tells nothing of its propaganda: %s" % lines)
if choosable():
    fail("cities can still be chosen after the step")

context = GLib.MainContext.default()
deadline = time.time() + 10
while time.time() < deadline and not any(name.startswith("Mordi") for name in heard):
    context.iteration(False)
    time.sleep(0.02)
print("names announced: %d, for example %s" % (len(heard), heard[:8]))
if not any(name.startswith("Mordi") for name in heard):
    fail("no name-changed event for Mordi's status line")

# Quitting with the screen reader still attached ends the program cleanly.
press(button(app, "Quit"))
