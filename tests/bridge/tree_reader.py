"""Reads the whole accessible tree of one program over and over, as a screen reader does while the
program changes its pages, until its standard input closes. Prints the number of whole rounds it
read. Errors from nodes that go away while they are read are expected and skipped; the program
dying under the reading is what the tests look for, and they see it from the program's exit."""

import sys
import threading

import atspi_tree


def read_round(app):
    nodes = 0
    for node in atspi_tree.walk(app, showing_only=False):
        nodes += 1
        try:
            node.name
            node.description
            node.getRole()
            node.getState()
            atspi_tree.action_names(node)
            node.get_index_in_parent()
            node.parent
        except Exception:
            pass
    return nodes


def main():
    pid = int(sys.argv[1])
    app = atspi_tree.application(pid)
    stop = threading.Event()
    threading.Thread(target=lambda: (sys.stdin.read(), stop.set()), daemon=True).start()
    rounds = 0
    print("reading", flush=True)
    while not stop.is_set():
        try:
            read_round(app)
        except Exception:
            pass
        rounds += 1
    print("rounds", rounds, flush=True)


if __name__ == "__main__":
    main()
