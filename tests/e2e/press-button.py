#!/usr/bin/python3
"""Finds an application on the accessibility bus and works its push buttons.

Usage: press-button.py <application> press <button text>
       press-button.py <application> showing <button text>
"press" waits up to 20 seconds for the button to show, enabled and offering its press
action, and presses it; the press only starts the button's click, so the caller waits for
what the click brings. "showing" answers at once whether the button is on screen (exit 0)
or not (exit 1).
"""
import sys

# The helper module sits beside the scripts in the source tree: no bytecode cache there.
sys.dont_write_bytecode = True
from atspi_client import application, fail, find_button, press, pressable_button, showing, wait_for


def main():
    name, command, text = sys.argv[1], sys.argv[2], sys.argv[3]
    if command == "press":
        app = wait_for("%s on the accessibility bus" % name, lambda: application(name))
        press(pressable_button(app, text))
        return 0
    if command != "showing":
        fail("no command %r" % command)
    app = application(name)
    button = find_button(app, text) if app is not None else None
    return 0 if button is not None and showing(button) else 1


sys.exit(main())
