"""Reads the running game through AT-SPI, as a screen reader would, and plays one step
through AT-SPI actions: "New Game", the Mordi button, "Propaganda", then an enemy city."""
import subprocess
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
    # A city that can be chosen is a button, the others pictures.
    return [n for n in by_role(nodes, pyatspi.ROLE_IMAGE) + by_role(nodes, pyatspi.ROLE_PUSH_BUTTON)
            if " inhabitants, " in n.name and any("(%s)" % t in n.name for t in TERRITORIES)]


def status_lines(nodes):
    return [n for n in by_role(nodes, pyatspi.ROLE_LABEL) + by_role(nodes, pyatspi.ROLE_STATIC)
            if n.description.startswith("Status of ")]


app = wait_for("the game on the accessibility bus", application, 30)
nodes = everything(app)

names = {n.name for n in by_role(nodes, pyatspi.ROLE_PUSH_BUTTON)}
for wanted in ("New Game", "High-Score", "Help / Tip / About...", "Demo", "Quit", "Factory",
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



def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def keys(*names):
    for name in names:
        subprocess.run(["xdotool", "key", name], check=True)
        time.sleep(0.4)


def focused(app):
    for node in everything(app):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node
    return None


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
        # A legend line's name also says which picture it explains.
        if not label.name.endswith(label.queryText().getText(0, -1)):
            fail("the label %r reads %r as text" % (label.name, label.queryText().getText(0, -1)))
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
    for opener, closes in (("Help / Tip / About...", "Help"), ("High-Score", "High-Score")):
        button(app, opener).queryComponent().grabFocus()
        time.sleep(0.4)
        keys("Return")
        panel = [n for n in by_role(everything(app), pyatspi.ROLE_PANEL) if n.name == closes][0]
        if not showing(panel):
            fail("the %s panel did not open" % closes)
        if closes == "Help":
            headings = {n.name for n in by_role(everything(app), pyatspi.ROLE_HEADING)
                        if showing(n)}
            wanted = {"Activities", "Factory", "Propaganda", "Launch pad", "Attack"}
            if headings != wanted:
                fail("the help page's headings are %s" % sorted(headings))
        else:
            rows = [n for n in by_role(everything(app), pyatspi.ROLE_LIST_ITEM) if showing(n)]
            if len(rows) != 10:
                fail("%d high-score rows show with the panel open" % len(rows))
        for key in ("Tab", "Tab", "shift+Tab", "shift+Tab", "shift+Tab"):
            keys(key)
            node = focused(app)
            inside = node is not None and any(p == panel for p in ancestors(node))
            if not inside:
                fail("%s on the %s panel moved the focus out, to %r"
                     % (key, closes, node.name if node else None))
        keys("Escape")
        if showing(panel):
            fail("Escape did not close the %s panel" % closes)
        node = focused(app)
        if node is None or node.name != opener:
            fail("closing the %s panel gave the focus to %r" % (closes, node.name if node else None))
    print("panels: the help page and the high-score panel keep Tab and close with Escape")


def ancestors(node):
    while node is not None:
        yield node
        node = node.parent


check_tree_as_flat_review_reads_it(app)
check_panels_keep_the_keyboard(app)

# Quitting with the screen reader still attached ends the program cleanly.
press(button(app, "Quit"))
