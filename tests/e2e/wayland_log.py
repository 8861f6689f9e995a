#!/usr/bin/env python3
"""Reads Weston's protocol log (weston --debug --logger-scopes=proto).

wayland_log.py windows LOG [FIRST]: the programs' windows on screen, oldest first, one a
line: "<client>:<toplevel> <surface> <parent or -> <title>|<app id>|<state>|<w>x<h>",
the state being what the window asked for (fullscreen, maximized or normal),
the size the last one Weston gave it.
wayland_log.py keyboard LOG [FIRST]: the surface that has the keyboard
("<client>:wl_surface@N"), or an empty line.
FIRST is the number of the log line where the program was started: the log
tells nothing when a client goes, so what went before is left out.
"""
import re
import sys

LINE = re.compile(r"client (0x[0-9a-f]+) (rq|ev) ([a-z_0-9]+@\d+)\.([a-z_]+)\((.*)\)$")


def entries(path, first):
    with open(path, encoding="utf-8", errors="replace") as log:
        for number, line in enumerate(log, start=1):
            if number < first:
                continue
            found = LINE.search(line.rstrip("\n"))
            if found:
                yield found.groups()


def windows(path, first):
    surfaces, order, found = {}, [], {}
    for client, kind, target, request, arguments in entries(path, first):
        if kind == "rq" and request == "get_xdg_surface":
            ids = re.findall(r"(xdg_surface@\d+|wl_surface@\d+)", arguments)
            surfaces[f"{client}:{ids[0]}"] = ids[1]
        elif kind == "rq" and request == "get_toplevel":
            toplevel = re.search(r"xdg_toplevel@\d+", arguments).group(0)
            key = f"{client}:{toplevel}"
            if key in order:  # the id of a window that went, used again
                order.remove(key)
            order.append(key)
            found[key] = {"surface": surfaces.get(f"{client}:{target}", "-"), "parent": "-", "title": "",
                          "app": "", "state": "normal", "size": "0x0", "live": True}
        elif target.startswith("xdg_toplevel@") and f"{client}:{target}" in found:
            window = found[f"{client}:{target}"]
            if not window["live"]:
                continue
            if request == "destroy":
                window["live"] = False
            elif request == "set_parent":
                window["parent"] = "-" if arguments == "nil" else f"{client}:{arguments}"
            elif request in ("set_title", "set_app_id"):
                window["title" if request == "set_title" else "app"] = arguments[1:-1]
            elif request == "set_fullscreen":
                window["state"] = "fullscreen"
            elif request == "set_maximized":
                window["state"] = "maximized"
            elif request == "configure":
                width, height = (int(v) for v in arguments.split(",")[:2])
                if width > 0:
                    window["size"] = f"{width}x{height}"
    for key in order:
        window = found[key]
        if window["live"]:
            print(key, f"{key.split(':')[0]}:{window['surface']}", window["parent"],
                  "|".join((window["title"], window["app"], window["state"], window["size"])))


def keyboard(path, first):
    focus = ""
    for client, kind, target, request, arguments in entries(path, first):
        if kind == "ev" and target.startswith("wl_keyboard@") and request in ("enter", "leave"):
            surface = re.search(r"wl_surface@\d+", arguments)
            focus = f"{client}:{surface.group(0)}" if request == "enter" and surface else ""
    print(focus)


if __name__ == "__main__":
    {"windows": windows, "keyboard": keyboard}[sys.argv[1]](sys.argv[2], int(sys.argv[3]) if len(sys.argv) > 3 else 1)
