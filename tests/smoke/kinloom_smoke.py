"""Drives the built program through its accessibility tree, as assistive
technology does: start on a family file, see its main window with its tabs
and the centre person's name, type his first names and take the edit back
and forth from the Edit menu and its key, open his consistency window from
the toolbar and close it, make a new tree from the Document
menu, open a list from the tree window's Document menu and the new-tree
chooser from the list window's, save the tree to a tree file, close those
windows, open the tree file again from the File menu, open a damaged tree
file and see it refused by name, close the window while reading the
tree (a screen reader must never crash the program), open the file again from
the home page's recent files and do the same there, convert a file of the
older format opened from its File menu, then quit from the File menu.

Usage (inside dbus-run-session): kinloom_smoke.py KINLOOM FAMILYFILE
"""

import os
import struct
import subprocess
import sys
import time

PATIENCE = float(os.environ.get("KINLOOM_SMOKE_PATIENCE", "180"))  # seconds: the program runs under the sanitizers


# What the failure report shows of the tree.
shown_on_failure = []


def fail(message):
    print("smoke: FAILED: " + message, flush=True)
    for root in shown_on_failure:
        for depth, node in walk_with_depth(root):
            if depth <= 8:
                print("  " * depth + "%s %r" % (role(node), name(node)), flush=True)
    sys.exit(1)


def walk_with_depth(node, depth=0):
    if node is None or depth > 60:
        return
    yield depth, node
    for child in children(node):
        yield from walk_with_depth(child, depth + 1)


def start_display():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1600x1000x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    with os.fdopen(read_end, "rb") as pipe:
        while not number.endswith(b"\n"):
            chunk = pipe.read(1)
            if not chunk:
                break
            number += chunk
    if not number.strip():
        fail("the virtual X server did not start")
    os.environ["DISPLAY"] = ":" + number.decode().strip()
    return xvfb


def wait_for(what, condition, patience=PATIENCE):
    deadline = time.monotonic() + patience
    while time.monotonic() < deadline:
        try:
            found = condition()
        except Exception:  # objects come and go while the tree is read
            found = None
        if found:
            return found
        time.sleep(0.2)
    fail("timed out waiting for " + what)


def children(node):
    try:
        return [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:
        return []


def walk(node):
    for _, found in walk_with_depth(node):
        yield found


def role(node):
    try:
        return node.getRoleName()
    except Exception:
        return ""


def name(node):
    try:
        return node.name or ""
    except Exception:
        return ""


def text_of(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except Exception:
        return ""


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for wanted in ("Press", "press", "click", "Toggle"):
        if wanted in names:
            action.doAction(names.index(wanted))
            return
    if action.nActions:
        action.doAction(0)
        return
    fail("no action on " + name(node))


def press_opening_a_chooser(node):
    """Presses a command that puts up a file chooser: its action answers only
    once the chooser has closed, so the call is not waited for."""
    from gi.repository import Atspi, GLib
    Atspi.set_timeout(1500, -1)
    try:
        press(node)
    except GLib.GError:
        pass
    finally:
        Atspi.set_timeout(-1, -1)


def menu_item(frame, menu_title, item_prefix):
    for node in walk(frame):
        if role(node) in ("menu", "menu item") and name(node) == menu_title:
            for item in walk(node):
                if item != node and role(item) == "menu item" and name(item).startswith(item_prefix):
                    return item
    return None


def first_names_field(pyatspi, frame):
    """The shown field that edits the first names (the family core's boxes
    show them read-only)."""
    for node in walk(frame):
        if role(node) == "text" and text_of(node) == "Jean":
            states = node.getState()
            if states.contains(pyatspi.STATE_SHOWING) and not states.contains(pyatspi.STATE_READ_ONLY):
                return node
    return None


def edit_menu(pyatspi, frame):
    """Types new first names for the centre person as a user does, then
    takes the edit back with Edit > Undo and makes it again with Edit > Redo."""
    for item in ("Undo", "Redo", "Cut", "Copy", "Paste", "Select All"):
        wait_for("Edit > " + item, lambda: menu_item(frame, "Edit", item))
    person_tab = wait_for("the Person tab", lambda: next(
        (n for n in walk(frame) if role(n) == "page tab" and name(n) == "Person"), None))
    press(person_tab)
    field = wait_for("the first-names field of the person entry", lambda: first_names_field(pyatspi, frame))
    field.queryComponent().grabFocus()
    time.sleep(0.3)
    press(menu_item(frame, "Edit", "Select All"))
    time.sleep(0.3)
    pyatspi.Registry.generateKeyboardEvent(0, "Pierre", pyatspi.KEY_STRING)
    pyatspi.Registry.generateKeyboardEvent(36, None, pyatspi.KEY_PRESSRELEASE)  # Return
    wait_for("the typed first names", lambda: text_of(field) == "Pierre")
    time.sleep(0.3)
    press(wait_for("Edit > Undo", lambda: menu_item(frame, "Edit", "Undo")))
    wait_for("the first names back after Edit > Undo", lambda: text_of(field) == "Jean")
    press(wait_for("Edit > Redo", lambda: menu_item(frame, "Edit", "Redo")))
    wait_for("the first names again after Edit > Redo", lambda: text_of(field) == "Pierre")
    # Ctrl+Z in the field, which has no typing left, takes the change back:
    # the file is as it was saved, so that closing asks nothing.
    time.sleep(0.3)
    pyatspi.Registry.generateKeyboardEvent(37, None, pyatspi.KEY_PRESS)  # Control_L
    pyatspi.Registry.generateKeyboardEvent(52, None, pyatspi.KEY_PRESSRELEASE)  # z
    pyatspi.Registry.generateKeyboardEvent(37, None, pyatspi.KEY_RELEASE)
    wait_for("the first names back after Ctrl+Z", lambda: text_of(field) == "Jean")
    print("smoke: Edit > Undo and Redo, then Ctrl+Z, took the typed first names back and made them again",
          flush=True)


def tree_palettes(pyatspi, app, tree):
    """The tree window shows its box palette, whose Formats... button opens
    the format sheet of the selected box; Cancel closes it."""
    wait_for("the tree window's box palette", lambda: next(
        (n for n in walk(tree) if role(n) == "label" and name(n) == "Boxes"), None))
    press(wait_for("the box palette's Formats... button", lambda: next(
        (n for n in walk(tree) if role(n) == "push button" and name(n).startswith("Formats")), None)))

    def sheet():
        for f in children(app):
            if name(f) == "Formats of the box texts" and f.getState().contains(pyatspi.STATE_SHOWING):
                return f
        return None

    formats = wait_for("the format sheet", sheet)
    press(wait_for("the format sheet's Cancel button", lambda: next(
        (n for n in walk(formats) if role(n) == "push button" and name(n) == "Cancel"), None)))
    wait_for("the format sheet closed", lambda: sheet() is None)
    print("smoke: the tree window shows its box palette; Formats... opened the format sheet", flush=True)


def under_development(app):
    """The alert that says a command is not available yet, if one is up."""
    for f in children(app):
        if role(f) in ("alert", "dialog") and any(
                "Kinloom beta" in name(n) or "Kinloom beta" in text_of(n) for n in walk(f)):
            return f
    return None


def choose(frame, menu_title, item_prefix):
    """Chooses a menu item; an item with a sub-menu of presets gives its first."""
    item = wait_for(menu_title + " > " + item_prefix, lambda: menu_item(frame, menu_title, item_prefix))
    presets = [n for n in walk(item) if n != item and role(n) == "menu item"]
    press(presets[0] if presets else item)


def commands_from_the_front_window(pyatspi, app, frame, tree):
    """The document's commands reach it from whichever of its windows is in
    front: a list from the tree window's Document menu, a new tree from the
    list window's, each without the not-available-yet alert."""
    frames_before = {name(f) for f in children(app) if role(f) == "frame"}
    choose(tree, "Document", "List of Events")

    def list_window():
        for f in children(app):
            if role(f) == "frame" and name(f) not in frames_before and menu_item(f, "Document", "New Tree"):
                return f
        if under_development(app):
            fail("the tree window's Document > List of Events said that it is not available yet")
        return None

    liste = wait_for("the list window opened from the tree window's Document menu", list_window)
    print("smoke: the tree window's Document menu opened the list window '%s'" % name(liste), flush=True)
    choose(liste, "Document", "New Tree")

    def chooser():
        if under_development(app):
            fail("the list window's Document > New Tree said that it is not available yet")
        for f in children(app):
            if name(f) == "New Tree" and f.getState().contains(pyatspi.STATE_SHOWING):
                return next((n for n in walk(f) if role(n) == "push button" and name(n) == "Cancel"), None)
        return None

    press(wait_for("the new-tree chooser, titled New Tree, opened from the list window's Document menu", chooser))
    wait_for("the new-tree chooser closed by its Cancel button", lambda: chooser() is None)
    print("smoke: the list window's Document menu opened the new-tree chooser", flush=True)
    press(wait_for("the list window's File > Close Window", lambda: menu_item(liste, "File", "Close")))
    wait_for("the list window closed", lambda: not any(
        role(f) == "frame" and name(f) == name(liste) for f in children(app)))


def file_chooser(pyatspi, app, button, path):
    """The file chooser that is up: its file name set to the path, then its
    button (Save, Open) pressed."""
    def chooser():
        for f in children(app):
            if not f.getState().contains(pyatspi.STATE_SHOWING):
                continue
            accept = next((n for n in walk(f) if role(n) == "push button" and name(n).replace("&", "") == button),
                          None)
            field = next((n for n in walk(f) if role(n) == "text" and f.getState().contains(pyatspi.STATE_SHOWING)
                          and "name" in name(n).lower()), None)
            if accept and field:
                return f, accept, field
        return None

    dialog, accept, field = wait_for("the file chooser with its %s button" % button, chooser)
    if os.environ.get("KINLOOM_SMOKE_DUMP"):
        for depth, node in walk_with_depth(dialog):
            print("  " * depth + "%s %r" % (role(node), name(node)), flush=True)
    field.queryEditableText().setTextContents(path)
    wait_for("the file name typed in the chooser", lambda: text_of(field) == path)
    press(accept)
    wait_for("the file chooser closed", lambda: chooser() is None)


def alert_with(app, words):
    """The alert that is up and whose texts hold the words."""
    for f in children(app):
        if role(f) in ("alert", "dialog"):
            texts = " ".join(name(n) + " " + text_of(n) for n in walk(f))
            if words in texts:
                return f
    return None


def damaged_tree_file(path):
    """A tree file of about a kilobyte whose arrays each refer sixteen
    times to the next one: millions of values once its references are
    followed."""
    objects = []

    def add(data):
        objects.append(data)
        return len(objects) - 1

    def string(text):
        return add(bytes([0x50 | len(text)]) + text.encode())

    def uid(index):
        return add(b"\x83" + struct.pack(">I", index))

    def collection(marker, refs, count=None):
        count = len(refs) if count is None else count
        head = bytes([marker | count]) if count < 15 else bytes([marker | 0xF, 0x12]) + struct.pack(">I", count)
        return add(head + b"".join(struct.pack(">I", r) for r in refs))

    def dictionary(entries):
        return collection(0xD0, [k for k, _ in entries] + [v for _, v in entries], len(entries))

    def class_description(class_name):
        named = string(class_name)
        return dictionary([(string("$classname"), named),
                           (string("$classes"), collection(0xA0, [named, string("NSObject")]))])

    keyed = [string("$null")]
    levels = 6
    for level in range(1, levels + 1):
        following = uid(level + 1) if level < levels else add(b"\x10\x07")
        keyed.append(dictionary([(string("$class"), uid(levels + 1)),
                                 (string("NS.objects"), collection(0xA0, [following] * 16))]))
    keyed.append(class_description("NSArray"))
    top = dictionary([(string("root"), uid(1))])
    root = dictionary([(string("$archiver"), string("NSKeyedArchiver")), (string("$objects"), collection(0xA0, keyed)),
                       (string("$top"), top), (string("$version"), add(b"\x12" + struct.pack(">I", 100000)))])
    out = b"bplist00"
    offsets = []
    for data in objects:
        offsets.append(len(out))
        out += data
    table = len(out)
    out += b"".join(struct.pack(">I", o) for o in offsets)
    out += b"\x00" * 6 + bytes([4, 4]) + struct.pack(">QQQ", len(objects), root, table)
    with open(path, "wb") as f:
        f.write(out)


def tree_file_round_trip(pyatspi, app, frame, tree, tree_window):
    """The tree is saved to a tree file from its File menu and its window
    closed; the main window's File > Open... opens the file again in a tree
    window, which closes; a damaged tree file is refused by name, and the
    main window goes on."""
    folder = os.path.dirname(os.path.abspath(sys.argv[2]))
    saved = os.path.join(folder, "Arbre Martin.kax")
    press_opening_a_chooser(wait_for("the tree window's File > Save As...", lambda: menu_item(tree, "File", "Save As")))
    file_chooser(pyatspi, app, "Save", saved)
    wait_for("the tree file written", lambda: os.path.isfile(saved) and os.path.getsize(saved) > 0)
    print("smoke: the tree window's File > Save As... wrote the tree file (%d bytes)" % os.path.getsize(saved),
          flush=True)
    press(wait_for("the tree window's File > Close Window", lambda: menu_item(tree, "File", "Close")))
    wait_for("the tree window closed", lambda: tree_window() is None)

    press_opening_a_chooser(wait_for("the main window's File > Open...", lambda: menu_item(frame, "File", "Open")))
    file_chooser(pyatspi, app, "Open", saved)
    again = wait_for("the tree file opened again in a tree window", lambda: next(
        (f for f in children(app) if role(f) == "frame" and "Arbre Martin" in name(f)
         and menu_item(f, "Selection", "Select all")), None))
    print("smoke: File > Open... opened the tree file again in the tree window '%s'" % name(again), flush=True)
    press(wait_for("the reopened tree window's File > Close Window", lambda: menu_item(again, "File", "Close")))
    wait_for("the reopened tree window closed", lambda: not any(
        role(f) == "frame" and "Arbre Martin" in name(f) for f in children(app)))

    damaged = os.path.join(folder, "Abimé.kax")
    damaged_tree_file(damaged)
    press_opening_a_chooser(wait_for("the main window's File > Open...", lambda: menu_item(frame, "File", "Open")))
    file_chooser(pyatspi, app, "Open", damaged)
    refusal = wait_for("the alert that names the damaged tree file", lambda: alert_with(app, "Abimé.kax"))
    press(wait_for("the alert's OK button", lambda: next(
        (n for n in walk(refusal) if role(n) == "push button" and name(n).replace("&", "") == "OK"), None)))
    wait_for("the alert closed", lambda: alert_with(app, "Abimé.kax") is None)
    if not any(f == frame for f in children(app)):
        fail("the main window went with the damaged tree file")
    if any(role(f) == "frame" and "Abimé" in name(f) for f in children(app)):
        fail("a window opened for the damaged tree file")
    print("smoke: a damaged tree file was refused by name and the main window goes on", flush=True)


def gedcom_exchange(pyatspi, app, frame):
    """File > Import GEDCOM File... reads another program's file into the
    family file through the import window, whose end alert closes it; File >
    Export GEDCOM File... writes the whole family file as GEDCOM, the
    imported persons with their families among it."""
    here = os.path.dirname(os.path.abspath(__file__))
    source = os.path.join(here, "..", "Imports-Exports", "Imports", "GEDCOM", "golden", "peer-families.ged")
    press(wait_for("File > Import GEDCOM File...", lambda: menu_item(frame, "File", "Import GEDCOM")))
    warning = wait_for("the alert that says the persons are added", lambda: alert_with(app, "are added"))
    press_opening_a_chooser(wait_for("the alert's OK button", lambda: next(
        (n for n in walk(warning) if role(n) == "push button" and name(n).replace("&", "") == "OK"), None)))
    file_chooser(pyatspi, app, "Open", os.path.normpath(source))

    def button_of_a_window(label):
        for f in children(app):
            if not f.getState().contains(pyatspi.STATE_SHOWING):
                continue
            for n in walk(f):
                if role(n) == "push button" and name(n).replace("&", "") == label \
                        and n.getState().contains(pyatspi.STATE_ENABLED):
                    return n
        return None

    press(wait_for("the import window's Import button, once the file is read", lambda: button_of_a_window("Import")))
    end = wait_for("the import's end alert", lambda: alert_with(app, "The import is finished"))
    press(wait_for("the end alert's OK button", lambda: next(
        (n for n in walk(end) if role(n) == "push button" and name(n).replace("&", "") == "OK"), None)))
    wait_for("the import window closed", lambda: button_of_a_window("Import") is None)
    wait_for("an imported person in the individuals palette", lambda: next(
        (n for n in walk(frame) if "REED" in name(n)), None))
    print("smoke: File > Import GEDCOM File... imported the file into the family file", flush=True)

    press(wait_for("File > Export GEDCOM File...", lambda: menu_item(frame, "File", "Export GEDCOM")))
    export = wait_for("the export window's Export button", lambda: button_of_a_window("Export"))
    def scope_pop_up():
        for f in children(app):
            for n in walk(f):
                if role(n) == "combo box" and any(name(i) == "The whole family file" for i in walk(n)):
                    return n
        return None

    scope = wait_for("the export window's pop-up of what goes out", scope_pop_up)
    scope.queryComponent().grabFocus()
    pyatspi.Registry.generateKeyboardEvent(110, None, pyatspi.KEY_PRESSRELEASE)  # Home: its first item
    wait_for("the whole family file chosen", lambda: "The whole family file" in name(scope) + text_of(scope))
    written = os.path.join(os.path.dirname(os.path.abspath(sys.argv[2])), "Export Martin.ged")
    press_opening_a_chooser(export)
    file_chooser(pyatspi, app, "Save", written)
    done = wait_for("the export's end alert", lambda: alert_with(app, "written to the GEDCOM file"))
    press(wait_for("the end alert's OK button", lambda: next(
        (n for n in walk(done) if role(n) == "push button" and name(n).replace("&", "") == "OK"), None)))
    # The written file is then opened with the desktop's application for
    # it; a session without one says so, naming the file and its folder.
    deadline = time.monotonic() + 15
    nothing = None
    while nothing is None and time.monotonic() < deadline:
        try:
            nothing = alert_with(app, "Nothing could open")
        except Exception:  # objects come and go while the tree is read
            nothing = None
        time.sleep(0.2)
    if nothing is not None:
        texts = " ".join(name(n) + " " + text_of(n) for n in walk(nothing))
        if "Export Martin.ged" not in texts or os.path.dirname(written) not in texts:
            fail("the alert that nothing opened the export does not say where it is: %r" % texts)
        press(wait_for("the alert's OK button", lambda: next(
            (n for n in walk(nothing) if role(n) == "push button" and name(n).replace("&", "") == "OK"), None)))
        print("smoke: nothing here opens a GEDCOM file, and the alert said where the export is", flush=True)
    with open(written, encoding="utf-8", errors="replace") as f:
        text = f.read()
    for wanted in ("0 HEAD", "Sam", "/Reed/", "/Martin/", "0 TRLR"):
        if wanted not in text:
            fail("the exported GEDCOM file lacks %r" % wanted)
    print("smoke: File > Export GEDCOM File... wrote the whole family file (%d bytes)" % len(text), flush=True)


def consistency_window(pyatspi, app, frame):
    """The toolbar's consistency button opens the consistency window of the
    centre person, which finds nothing wrong with him; Close ends it."""
    press(wait_for("the toolbar's consistency button", lambda: next(
        (n for n in walk(frame) if role(n) == "push button" and name(n).startswith("Check the consistency")), None)))

    def window():
        for f in children(app):
            if name(f) == "Consistency check" and f.getState().contains(pyatspi.STATE_SHOWING):
                return f
        return None

    shown = wait_for("the consistency window", window)
    wait_for("the consistency window's text that there is no problem", lambda: any(
        text_of(n).startswith("No inconsistency") for n in walk(shown)))
    if alert_with(app, ""):
        fail("an alert came with the consistency window")
    press(wait_for("the consistency window's Close button", lambda: next(
        (n for n in walk(shown) if role(n) == "push button" and name(n) == "Close"), None)))
    wait_for("the consistency window to close", lambda: not window())
    print("smoke: the toolbar's consistency button opened the consistency window, which Close ended",
          flush=True)


def merge_window(pyatspi, app, frame):
    """The Person menu's merge item opens the merge window on its search
    page, without the under-development alert; Cancel ends it."""
    choose(frame, "Person", "Merge with")

    def window():
        for f in children(app):
            if name(f) == "Merge Two Persons" and f.getState().contains(pyatspi.STATE_SHOWING):
                return f
        return None

    shown = wait_for("the merge window", window)
    wait_for("the merge window's Compare button", lambda: next(
        (n for n in walk(shown) if role(n) == "push button" and name(n) == "Compare"), None))
    if under_development(app):
        fail("the merge item said that it is not available yet")
    press(wait_for("the merge window's Cancel button", lambda: next(
        (n for n in walk(shown) if role(n) == "push button" and name(n) == "Cancel"
         and n.getState().contains(pyatspi.STATE_SHOWING)), None)))
    wait_for("the merge window to close", lambda: not window())
    print("smoke: the Person menu's merge item opened the merge window, which Cancel ended", flush=True)


def older_format_file(path, surnames):
    """A file of the program's older format holding surname blocks: a
    header of 770 bytes (highest identifier at 18, index offset at 28, index
    and data-area sizes at 762 and 766), the block index, the data area."""
    blocks = []
    for number, surname in enumerate(surnames, 1):
        text = surname.encode("mac_roman")
        block = bytearray(24)
        block[0:4] = "\u03a9nom".encode("mac_roman")
        struct.pack_into(">IIB", block, 4, number, number, 0)
        block[13] = len(text)
        struct.pack_into(">I", block, 20, len(text))
        blocks.append(bytes(block) + text)
    index, data = b"", b""
    for block in blocks:
        index += struct.pack(">I", len(data))
        data += block
    index += struct.pack(">I", len(data))
    header = bytearray(770)
    struct.pack_into(">I", header, 18, len(surnames))
    struct.pack_into(">I", header, 28, 770)
    struct.pack_into(">II", header, 762, len(index), len(data))
    with open(path, "wb") as f:
        f.write(bytes(header) + index + data)


def older_format_conversion(pyatspi, app, opener):
    """File > Open... on a file of the older format asks where its family
    file goes, converts it in the conversion window and opens it in its
    main window, which its File menu closes."""
    folder = os.path.dirname(os.path.abspath(sys.argv[2]))
    older = os.path.join(folder, "Ancien Martin")
    older_format_file(older, ["Martin", "Reed"])
    press_opening_a_chooser(wait_for("the main window's File > Open...", lambda: menu_item(opener, "File", "Open")))
    file_chooser(pyatspi, app, "Open", older)
    file_chooser(pyatspi, app, "Save", os.path.join(folder, "Converti.kmw"))

    def converted():
        for f in children(app):
            if role(f) == "frame" and "Converti" in name(f) and menu_item(f, "File", "Close"):
                return f
        return None

    frame = wait_for("the main window of the converted family file", converted)
    wait_for("the converted package", lambda: os.path.isfile(os.path.join(folder, "Converti.kmw", "Converti.kinloom")))
    print("smoke: File > Open... converted a file of the older format and opened it", flush=True)
    press(wait_for("the converted file's File > Close Window", lambda: menu_item(frame, "File", "Close")))
    wait_for("the converted file's window closed", lambda: converted() is None)


def new_tree(pyatspi, app, frame, designers):
    """Document > New Tree... opens the new-tree chooser; Create opens the
    chosen tree in a tree window with its View and Selection menus, which
    its File menu closes."""
    press(wait_for("Document > New Tree...", lambda: menu_item(frame, "Document", "New Tree")))

    def chooser():
        for f in children(app):
            for node in walk(f):
                if role(node) == "push button" and name(node) == "Create":
                    return node
        return None

    press(wait_for("the new-tree chooser's Create button", chooser))

    def tree_window():
        for f in children(app):
            if role(f) == "frame" and menu_item(f, "Selection", "Select all"):
                return f
        return None

    tree = wait_for("the tree window with its Selection menu", tree_window)
    print("smoke: Document > New Tree... opened the chooser, and Create the tree window '%s'" % name(tree),
          flush=True)
    tree_palettes(pyatspi, app, tree)
    if designers:
        theme_designers(pyatspi, app, tree)
    commands_from_the_front_window(pyatspi, app, frame, tree)
    tree_file_round_trip(pyatspi, app, frame, tree, tree_window)


def designer_machine_settings():
    """The settings file of a designer machine: every hardware address of
    this machine among "KLDesignerMachines", so that the program's own
    choice of address is in the list."""
    addresses = []
    for interface in sorted(os.listdir("/sys/class/net")):
        try:
            with open("/sys/class/net/%s/address" % interface) as f:
                address = f.read().strip().lower()
        except OSError:
            continue
        if len(address) == 17 and address != "00:00:00:00:00:00":
            addresses.append(address)
    if not addresses:
        return False
    folder = os.path.join(os.environ["XDG_CONFIG_HOME"], "Vantrel")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "Kinloom.ini"), "a") as f:
        f.write("[General]\nKLDesignerMachines=%s\n" % ", ".join(addresses))
    return True


def window_named(pyatspi, app, title):
    for f in children(app):
        if name(f) == title and f.getState().contains(pyatspi.STATE_SHOWING):
            return f
    return None


def button_in(window, label):
    return next((n for n in walk(window) if role(n) == "push button" and name(n) == label), None)


def designer_keys(pyatspi, tree, letter_keycode):
    """Ctrl+Shift and a letter on the tree window's canvas, clicked first."""
    canvas = max((n for n in walk(tree) if role(n) in ("scroll pane", "viewport", "filler", "canvas")),
                 key=lambda n: n.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).width
                 * n.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).height, default=None)
    if canvas is not None:
        box = canvas.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        pyatspi.Registry.generateMouseEvent(box.x + box.width // 2, box.y + box.height // 2, "b1c")
        time.sleep(0.3)
    pyatspi.Registry.generateKeyboardEvent(37, None, pyatspi.KEY_PRESS)  # Control_L
    pyatspi.Registry.generateKeyboardEvent(50, None, pyatspi.KEY_PRESS)  # Shift_L
    pyatspi.Registry.generateKeyboardEvent(letter_keycode, None, pyatspi.KEY_PRESSRELEASE)
    pyatspi.Registry.generateKeyboardEvent(50, None, pyatspi.KEY_RELEASE)
    pyatspi.Registry.generateKeyboardEvent(37, None, pyatspi.KEY_RELEASE)


def theme_designers(pyatspi, app, tree):
    """On a designer machine, Ctrl+Shift+T on the tree's canvas opens the
    theme designer, whose Box content... button opens the content designer
    (closed by Close) and Link line... the link-line designer (closed by
    Done); Ctrl+Shift+G and E open the illustrated designer with its
    placement tools and the fan designer with its style copy."""
    designer_keys(pyatspi, tree, 28)  # t
    classic = wait_for("the theme designer", lambda: window_named(pyatspi, app, "Theme designer"))
    press(wait_for("the designer's Box content... button", lambda: button_in(classic, "Box content…")))
    contents = wait_for("the box-content designer", lambda: window_named(pyatspi, app, "Box contents"))
    press(wait_for("the content designer's Close button", lambda: button_in(contents, "Close")))
    wait_for("the box-content designer closed", lambda: window_named(pyatspi, app, "Box contents") is None)
    press(wait_for("the designer's Link line... button", lambda: button_in(classic, "Link line…")))
    link = wait_for("the link-line designer", lambda: window_named(pyatspi, app, "Link Line Model"))
    press(wait_for("the link-line designer's Done button", lambda: button_in(link, "Done")))
    wait_for("the link-line designer closed", lambda: window_named(pyatspi, app, "Link Line Model") is None)
    close_front_window(pyatspi, app, "Theme designer")
    print("smoke: Ctrl+Shift+T opened the theme designer; its content and link-line designers opened and closed",
          flush=True)
    for keycode, title, label in ((42, "Illustrated template designer", "Align on the remembered box"),
                                  (26, "Fan chart designer", "Copy")):
        designer_keys(pyatspi, tree, keycode)
        window = wait_for("the " + title.lower(), lambda: window_named(pyatspi, app, title))
        wait_for("the %s's %s button" % (title.lower(), label), lambda: button_in(window, label))
        close_front_window(pyatspi, app, title)
        print("smoke: the %s opened with its %s button, and closed" % (title.lower(), label), flush=True)


def close_front_window(pyatspi, app, title):
    """Alt+F4, the window manager's close, on the window in front."""
    time.sleep(0.3)
    pyatspi.Registry.generateKeyboardEvent(64, None, pyatspi.KEY_PRESS)  # Alt_L
    pyatspi.Registry.generateKeyboardEvent(70, None, pyatspi.KEY_PRESSRELEASE)  # F4
    pyatspi.Registry.generateKeyboardEvent(64, None, pyatspi.KEY_RELEASE)
    wait_for("the %s closed" % title.lower(), lambda: window_named(pyatspi, app, title) is None)


def main():
    program, family_file = sys.argv[1], sys.argv[2]
    title = os.path.splitext(os.path.basename(family_file))[0]
    designers = designer_machine_settings()
    xvfb = start_display()
    helpers = [xvfb]
    helpers.append(subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
    helpers.append(subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
    time.sleep(0.5)
    import pyatspi  # after DISPLAY and the bus are set

    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    kinloom = subprocess.Popen([program, family_file], env=env)
    try:
        desktop = pyatspi.Registry.getDesktop(0)

        def application():
            for app in children(desktop):
                if name(app) == "Kinloom":
                    return app
            return None

        app = wait_for("the program on the accessibility bus", application)
        shown_on_failure.append(app)

        def document_frame():
            for frame in children(app):
                if role(frame) == "frame" and title in name(frame):
                    tabs = [n for n in walk(frame) if role(n) == "page tab"]
                    person = [n for n in walk(frame) if "Jean" in name(n) or "Jean" in text_of(n)]
                    if len(tabs) >= 4 and person:
                        return frame
            return None

        frame = wait_for("the main window of the family file with its tabs and centre person", document_frame)
        print("smoke: the main window '%s' shows its tabs and the centre person" % name(frame), flush=True)
        if os.environ.get("KINLOOM_SMOKE_DUMP"):
            for depth, node in walk_with_depth(frame):
                print("  " * depth + "%s %r" % (role(node), name(node)), flush=True)

        edit_menu(pyatspi, frame)
        consistency_window(pyatspi, app, frame)
        merge_window(pyatspi, app, frame)
        new_tree(pyatspi, app, frame, designers)
        gedcom_exchange(pyatspi, app, frame)

        close = wait_for("File > Close Window", lambda: menu_item(frame, "File", "Close"))
        press(close)
        # The import changed the family file: its changes are saved.
        question = wait_for("the question whether to save the imported persons",
                            lambda: alert_with(app, "Do you want to save the changes"))
        press(wait_for("the question's Yes button", lambda: next(
            (n for n in walk(question) if role(n) == "push button" and name(n).replace("&", "") == "Yes"), None)))
        # A screen reader keeps reading while the window closes.
        deadline = time.monotonic() + PATIENCE
        while time.monotonic() < deadline:
            if kinloom.poll() is not None:
                fail("the program ended while its window closed (status %d)" % kinloom.returncode)
            frames = [f for f in children(app) if role(f) == "frame"]
            for node in walk(app):
                role(node), name(node)
            if frames and not any(title in name(f) for f in frames):
                break
            time.sleep(0.05)
        else:
            fail("the main window did not close")
        print("smoke: the window closed while the tree was read", flush=True)

        def home_page():
            for f in children(app):
                if role(f) == "frame" and menu_item(f, "File", "Quit"):
                    return f
            return None

        home = wait_for("the home page", home_page)
        # The file opens again from the home page's recent files, as at the
        # first opening: its tabs, the centre person, and the palette's rows.
        opener = wait_for("the home page's Open button for the recent file", lambda: next(
            (n for n in walk(home) if role(n) == "push button" and name(n) == "Open"), None))
        time.sleep(0.6)  # the recent files are read again after the window closed
        press(opener)
        frame = wait_for("the main window of the file opened again", document_frame)
        wait_for("the individuals palette's rows after the reopening", lambda: next(
            (n for n in walk(frame) if "MARTIN Louise" in name(n)), None))
        wait_for("the imported persons, saved, in the individuals palette after the reopening", lambda: next(
            (n for n in walk(frame) if "REED" in name(n)), None))
        edit_menu(pyatspi, frame)
        print("smoke: the file opened again from the home page works as at its first opening", flush=True)
        older_format_conversion(pyatspi, app, frame)
        press(wait_for("File > Close Window", lambda: menu_item(frame, "File", "Close")))
        home = wait_for("the home page", home_page)
        press(menu_item(home, "File", "Quit"))
        try:
            status = kinloom.wait(timeout=PATIENCE)
        except subprocess.TimeoutExpired:
            if os.environ.get("KINLOOM_SMOKE_GDB"):
                subprocess.run(["gdb", "-p", str(kinloom.pid), "-batch", "-ex", "thread apply all bt 25"])
            fail("the program did not quit")
        if status != 0:
            fail("the program quit with status %d" % status)
        print("smoke: passed", flush=True)
    finally:
        if kinloom.poll() is None:
            kinloom.kill()
        for helper in reversed(helpers):
            helper.terminate()
            try:
                helper.wait(timeout=10)
            except subprocess.TimeoutExpired:
                helper.kill()


if __name__ == "__main__":
    main()
