"""Reads the running game through AT-SPI, as a screen reader would, and plays one step
through AT-SPI actions: "New Game", the Mordi button, "Propaganda", then an enemy city.
After every action it waits for the state that the next one needs."""
import sys
import time

import pyatspi
from gi.repository import GLib

# The helper module sits beside the scripts in the source tree: no bytecode cache there.
sys.dont_write_bytecode = True
from atspi_client import (application, by_role, everything, fail, find_button, poll, press,
                          press_button, pressable, wait_for)

BUTTONS = ("New Game", "High-Score", "Help / Tip / About...", "Demo", "Quit", "Factory",
           "Propaganda", "Attack", "Launch pad", "Mordi", "Close")
TERRITORIES = ["Quae", "Zaey", "Mordi", "Xaib", "Barec", "Cyog"]


def cities(nodes):
    return [n for n in by_role(nodes, pyatspi.ROLE_IMAGE)
            if " inhabitants, " in n.name and any("(%s)" % t in n.name for t in TERRITORIES)]


def status_lines(nodes):
    return [n for n in by_role(nodes, pyatspi.ROLE_LABEL) + by_role(nodes, pyatspi.ROLE_STATIC)
            if n.description.startswith("Status of ")]


def button_names(nodes):
    return {n.name for n in by_role(nodes, pyatspi.ROLE_PUSH_BUTTON)}


def tree_complete(app):
    """The whole window is on the bus: every button, city, status line and the name box."""
    nodes = everything(app)
    return (set(BUTTONS) <= button_names(nodes) and len(cities(nodes)) == 30
            and len(status_lines(nodes)) == 6
            and any(n.name == "Name" for n in by_role(nodes, pyatspi.ROLE_TEXT)))


app = wait_for("the game on the accessibility bus", lambda: application("Dravmoor"), 30)
# The bridge registers the application before it has exposed every widget; what is missing
# after the wait is named below.
poll(lambda: tree_complete(app), 20)
nodes = everything(app)
names = button_names(nodes)
for wanted in BUTTONS:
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

# Before a game the activities cannot be chosen.
if pressable(find_button(app, "Propaganda")):
    fail("Propaganda can be pressed before a territory is chosen")

press_button(app, "New Game")
press_button(app, "Mordi")
press_button(app, "Propaganda")


def choosable():
    return [c for c in cities(everything(app)) if c.name.endswith(", can be chosen")]


targets = wait_for("cities that can be chosen after Propaganda", choosable)
if len(targets) != 25:
    fail("%d cities can be chosen instead of Mordi's 25 enemies" % len(targets))
if any("(Mordi)" in c.name for c in targets):
    fail("one of Mordi's own cities can be chosen")
target = targets[0]


def source_name(event):
    try:
        return event.source.name if event.source else ""
    except Exception:
        return ""


# What a screen reader hears while the step runs: the names that change.
heard = []
pyatspi.Registry.registerEventListener(lambda event: heard.append(source_name(event)),
                                       "object:property-change:accessible-name")
print("pressing " + target.name)
press(target)


def step_played():
    """The step has run: the map is closed to clicks and every status line tells something."""
    nodes = everything(app)
    lines = [n.name for n in status_lines(nodes)]
    closed = not any(c.name.endswith(", can be chosen") for c in cities(nodes))
    return lines if closed and lines and all(lines) else None


lines = wait_for("the step: no city left to choose and all six status lines filled",
                 step_played)
print("status lines after the step: %s" % lines)
if not any(line.startswith("Mordi") for line in lines):
    fail("Mordi's line tells nothing of its propaganda: %s" % lines)

context = GLib.MainContext.default()
deadline = time.monotonic() + 10
while time.monotonic() < deadline and not any(name.startswith("Mordi") for name in heard):
    context.iteration(False)
    time.sleep(0.02)
print("names announced: %d, for example %s" % (len(heard), heard[:8]))
if not any(name.startswith("Mordi") for name in heard):
    fail("no name-changed event for Mordi's status line")

# Quitting with the screen reader still attached ends the program cleanly.
press_button(app, "Quit")
