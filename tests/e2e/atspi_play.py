"""Reads the running game through AT-SPI, as a screen reader would, and plays one step
through AT-SPI actions: "New Game", the Mordi button, "Propaganda", then an enemy city.
After every action it waits for the state that the next one needs."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# The helper module sits beside the scripts in the source tree: no bytecode cache there.
sys.dont_write_bytecode = True
from atspi_client import (application, by_role, everything, fail, find_button, poll, press,
                          press_button, pressable, showing, wait_for)

BUTTONS = ("New Game", "High-Score", "Help, Tip, About", "Demo", "Quit", "Factory",
           "Propaganda", "Attack", "Launch pad", "Mordi", "Close")
TERRITORIES = ["Quae", "Zaey", "Mordi", "Xaib", "Barec", "Cyog"]


def cities(nodes):
    # A city that can be chosen is a button, the others pictures.
    return [n for n in by_role(nodes, pyatspi.ROLE_IMAGE) + by_role(nodes, pyatspi.ROLE_PUSH_BUTTON)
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


def enemies_choosable():
    found = choosable()
    return found if len(found) == 25 and not any("(Mordi)" in c.name for c in found) else None


# The bridge passes the cities' new names on one by one: the count settles.
targets = poll(enemies_choosable, 10)
if not targets:
    found = choosable()
    fail("%d cities can be chosen instead of Mordi's 25 enemies, %d of them Mordi's"
         % (len(found), sum("(Mordi)" in c.name for c in found)))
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




def focused(app):
    for node in everything(app):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node
    return None


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def ancestors(node):
    while node is not None:
        yield node
        node = node.parent


def check_tree_as_flat_review_reads_it(app):
    """The window is a frame; every label has the text interface and extents, even empty;
    no high-score row, no hidden control reports showing; the gauges are read-only; the
    counts are labelled by their captions."""
    nodes = everything(app)
    if app.getChildAtIndex(0).getRole() != pyatspi.ROLE_FRAME:
        fail("the window is a %s, not a frame" % app.getChildAtIndex(0).getRoleName())
    for label in by_role(nodes, pyatspi.ROLE_LABEL):
        if not showing(label):
            continue
        extents = label.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        if extents.width <= 0 or extents.height <= 0:
            fail("the label %r has no extents" % label.name)
        # The name is written for speech ("56,000 new inhabitants", a legend line's picture):
        # the text is what the screen shows, there whenever the label says something.
        if label.name and not label.queryText().getText(0, -1):
            fail("the label %r has no text" % label.name)
    rows = [n for n in by_role(nodes, pyatspi.ROLE_LIST_ITEM) if showing(n)]
    if rows:
        fail("%d high-score rows report showing with the panel closed" % len(rows))
    for gauge in by_role(nodes, pyatspi.ROLE_PROGRESS_BAR):
        if "Action" in gauge.get_interfaces():
            action = gauge.queryAction()
            fail("the gauge %r offers %s" % (gauge.name, [action.getName(i)
                                                          for i in range(action.nActions)]))
    for count in by_role(nodes, pyatspi.ROLE_LABEL):
        if count.name.isdigit() and showing(count):
            labels = [r.getTarget(0).name for r in count.getRelationSet()
                      if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
            if labels not in (["Bombs:"], ["Launch pads:"]):
                fail("the count %r is labelled by %s" % (count.name, labels))
    print("tree: a frame, %d labels with text and extents, no hidden row shown"
          % len(by_role(nodes, pyatspi.ROLE_LABEL)))


def check_panels_keep_the_keyboard(app):
    """Help: headings; Tab and Shift+Tab stay on the page; Escape closes it and the focus is
    back on the help button. The same for the high-score panel, whose rows then show."""
    for opener, closes in (("Help, Tip, About", "Help"), ("High-Score", "High-Score")):
        find_button(app, opener).queryComponent().grabFocus()
        wait_for("the focus on %r" % opener,
                 lambda: (focused(app) or app).name == opener)

        def panel():
            found = [n for n in by_role(everything(app), pyatspi.ROLE_PANEL) if n.name == closes]
            return found[0] if found else None

        key("Return")
        wait_for("the %s panel open after Return" % closes, lambda: panel() and showing(panel()))
        if closes == "Help":
            headings = {n.name for n in by_role(everything(app), pyatspi.ROLE_HEADING)
                        if showing(n)}
            wanted = {"Activities", "Factory", "Propaganda", "Launch pad", "Attack"}
            if headings != wanted:
                fail("the help page's headings are %s" % sorted(headings))
        else:
            wait_for("the ten high-score rows showing", lambda: len(
                [n for n in by_role(everything(app), pyatspi.ROLE_LIST_ITEM) if showing(n)]) == 10)
        for name in ("Tab", "Tab", "shift+Tab", "shift+Tab", "shift+Tab"):
            before = focused(app)
            key(name)
            # The panel's controls take turns; a panel of one control keeps the focus.
            poll(lambda: focused(app) is not None and focused(app) != before, 3)
            node = focused(app)
            inside = node is not None and any(p == panel() for p in ancestors(node))
            if not inside:
                fail("%s on the %s panel moved the focus out, to %r"
                     % (name, closes, node.name if node else None))
        key("Escape")
        wait_for("the %s panel closed after Escape" % closes, lambda: not showing(panel()))
        node = poll(lambda: focused(app) if (focused(app) or app).name == opener else None, 10)
        if node is None:
            found = focused(app)
            fail("closing the %s panel gave the focus to %r" % (closes, found.name if found else None))
    print("panels: the help page and the high-score panel keep Tab and close with Escape")


check_tree_as_flat_review_reads_it(app)
check_panels_keep_the_keyboard(app)

# Quitting with the screen reader still attached ends the program cleanly.
press_button(app, "Quit")
