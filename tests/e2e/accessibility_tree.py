"""Prints the accessibility tree of one program's windows as a screen reader
sees it over AT-SPI: one line per object, "role<TAB>name", indented by depth.

    accessibility_tree.py APPLICATION-NAME
"""
import sys
import time

import pyatspi


def find_application(name, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for application in desktop:
            if application is not None and application.name == name:
                return application
        time.sleep(0.2)
    return None


def walk(node, depth, out):
    out.append("%s%s\t%s" % ("  " * depth, node.getRoleName(), node.name))
    for child in node:
        if child is not None:
            walk(child, depth + 1, out)


def main():
    application = find_application(sys.argv[1])
    if application is None:
        print("no application named %s on the accessibility bus" % sys.argv[1], file=sys.stderr)
        return 1
    lines = []
    for window in application:
        walk(window, 0, lines)
    print("\n".join(lines))
    return 0


if __name__ == "__main__":
    sys.exit(main())
