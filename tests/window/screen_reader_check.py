#!/usr/bin/env python3
"""What a screen reader does with the running calculator, through AT-SPI.

Run by screen_reader_e2e.sh with the program started and its window active.
Every wait polls with a deadline; each failure says what was missing.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

DEADLINE = 30
events = []


def note(event):
    events.append((event.type, event.source, event.detail1, event.any_data))


def pump(seconds=0.05):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not context.iteration(False):
            time.sleep(0.01)


def wait_for(what, condition, seconds=DEADLINE):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump()
        found = condition()
        if found:
            return found
    raise SystemExit(f"FAIL: {what} within {seconds} s")


def find(root, predicate):
    """The first object under root, breadth first, for which predicate holds."""
    queue = [root]
    while queue:
        node = queue.pop(0)
        try:
            if predicate(node):
                return node
            queue.extend(node[i] for i in range(node.childCount))
        except Exception:  # an object that went away while we looked
            continue
    return None


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop[i]
        if app is not None and app.name == "lzcalc":
            return app
    return None


def states(node):
    names = []
    for state in node.getState().getStates():
        names.append(pyatspi.stateToString(state) if hasattr(pyatspi, "stateToString") else str(state))
    return ",".join(sorted(str(n).replace("STATE_", "").lower() for n in names))


def tree(node, depth=0, out=None):
    out = [] if out is None else out
    out.append(f"{'  ' * depth}{node.getRoleName()} \"{node.name}\" [{states(node)}]"
               + (f" ({node.description})" if node.description else ""))
    shown = node.childCount if node.getRole() != pyatspi.ROLE_LIST else min(node.childCount, 2)
    for i in range(shown):
        child = node[i]
        if child is not None:
            tree(child, depth + 1, out)
    if shown < node.childCount:
        out.append(f"{'  ' * (depth + 1)}... {node.childCount - shown} more")
    return out


def press_action(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return None
    for i in range(action.nActions):
        if action.getName(i).lower() == "press":
            return lambda: action.doAction(i)
    return None


def text_of(editor):
    text = editor.queryText()
    return text.getText(0, -1)


def line_at_caret(editor):
    text = editor.queryText()
    line, _, _ = text.getTextAtOffset(text.caretOffset, pyatspi.TEXT_BOUNDARY_LINE_START)
    return line


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)


def main():
    pyatspi.Registry.registerEventListener(note, "object:text-changed:insert", "object:text-caret-moved")
    app = wait_for("the application lzcalc on the accessibility bus", application)
    editor = wait_for("the editor (an editable multi-line text named 计算区)", lambda: find(
        app, lambda n: n.getRole() == pyatspi.ROLE_TEXT and n.name == "计算区"))
    for needed in (pyatspi.STATE_EDITABLE, pyatspi.STATE_MULTI_LINE, pyatspi.STATE_FOCUSED):
        # The focus comes with the window's activation: polled, like the rest.
        wait_for(f"the editor's state {needed}", lambda: editor.getState().contains(needed))
    print(f"ok   editor found; line at the caret: {line_at_caret(editor)!r}")

    subprocess.run(["xdotool", "type", "--delay", "50", "1+2"], check=True)
    # Input replacement, on by default, writes the plus sign full width.
    typed = wait_for("1+2 on the line at the caret", lambda: next(
        (t for t in ("1+2", "1＋2") if line_at_caret(editor).startswith(t)), None))
    start = text_of(editor).index(typed)
    events.clear()
    key("Return")
    caret_after = start + len(typed) + len("=3\n")
    wait_for("a caret event at the new line", lambda: any(
        t == "object:text-caret-moved" and s == editor and d == caret_after for t, s, d, _ in events))
    inserts = [(d, a) for t, s, d, a in events if t.startswith("object:text-changed:insert") and s == editor]
    if inserts != [(start + 3, "=3")]:
        raise SystemExit(f"FAIL: after Return the inserts were {inserts}, not one \"=3\" at {start + 3}")
    print("ok   Return: one insert \"=3\", then the caret moved to the next line")
    print("     the editor's events:", [(t, d, a) for t, s, d, a in events if s == editor])

    window = find(app, lambda n: n.getRole() == pyatspi.ROLE_FRAME and "计算器" in n.name)
    print("--- the calculator window")
    print("\n".join(tree(window)))

    # F12 is pressed again now and then until the panel shows: a key that
    # comes while the window is busy is not lost, but one that comes before
    # the window takes keys is.
    last_f12 = [0.0]

    def panel_shown():
        if time.monotonic() - last_f12[0] > 3:
            key("F12")
            last_f12[0] = time.monotonic()
        return find(app, lambda n: n.name == "输入" and n.getRole() in (
            pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW, pyatspi.ROLE_DIALOG))

    panel = wait_for("the input panel 输入 after F12", panel_shown)
    plus = wait_for("the keypad key named 加", lambda: find(
        panel, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "加"))
    if not plus.getState().contains(pyatspi.STATE_SHOWING):
        standard = find(panel, lambda n: n.name == "标准" and press_action(n))
        if standard is None:
            raise SystemExit("FAIL: no page button 标准 with a press action")
        press_action(standard)()
        wait_for("the keypad on show", lambda: plus.getState().contains(pyatspi.STATE_SHOWING))
    press = press_action(plus)
    if press is None:
        raise SystemExit("FAIL: the key 加 has no press action")
    press()
    wait_for("＋ typed by the key 加", lambda: line_at_caret(editor).startswith("＋"))
    print("ok   the keypad key 加 pressed through its press action typed ＋")
    print("--- the input panel")
    print("\n".join(tree(panel)))


if __name__ == "__main__":
    main()
