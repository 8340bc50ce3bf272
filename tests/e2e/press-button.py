#!/usr/bin/python3
"""Finds an application on the accessibility bus and works its push buttons.

Usage: press-button.py <application> press <button text>
       press-button.py <application> showing <button text>
"press" waits up to 20 seconds for the button and presses it; "showing" answers at once
whether the button is on screen (exit 0) or not (exit 1).
"""
import sys
import time

import pyatspi


def find(node, role, name):
    if node is None:
        return None
    if node.getRole() == role and node.name == name:
        return node
    for index in range(node.childCount):
        found = find(node.getChildAtIndex(index), role, name)
        if found is not None:
            return found
    return None


def main():
    application, command, text = sys.argv[1], sys.argv[2], sys.argv[3]
    deadline = time.monotonic() + (20 if command == "press" else 0)
    button = None
    while True:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.name == application:
                button = find(app, pyatspi.ROLE_PUSH_BUTTON, text)
        if button is not None or time.monotonic() >= deadline:
            break
        time.sleep(0.2)
    if button is None:
        print(f"no button '{text}' in {application}", file=sys.stderr)
        return 1
    if command == "press":
        actions = button.queryAction()
        for index in range(actions.nActions):
            if actions.getName(index) == "Press":
                return 0 if actions.doAction(index) else 1
        print(f"button '{text}' has no Press action", file=sys.stderr)
        return 1
    return 0 if button.getState().contains(pyatspi.STATE_SHOWING) else 1


sys.exit(main())
