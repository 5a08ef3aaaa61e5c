"""Plain D-Bus calls on the accessibility (AT-SPI) bus, with nothing cached between them.

Every call goes to the program and waits for its answer, which a Qt program gives only when its
event loop is free: the time a call comes back is the time the program could take a user's next
action. Used by measure_windows.py.
"""

import time

import dbus
import dbus.lowlevel

ACCESSIBLE = "org.a11y.atspi.Accessible"
ACTION = "org.a11y.atspi.Action"
TABLE = "org.a11y.atspi.Table"
COMPONENT = "org.a11y.atspi.Component"
EDITABLE_TEXT = "org.a11y.atspi.EditableText"
PROPERTIES = "org.freedesktop.DBus.Properties"
REGISTRY = ("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")

# AT-SPI roles (Atspi.Role) and states (Atspi.StateType) the measures look at.
ROLE_MENU_BAR = 34
ROLE_PUSH_BUTTON = 43
ROLE_TEXT = 61
ROLE_ENTRY = 79
# Views of many items: never walked into (a table of a million rows has millions of children).
ROLES_NOT_WALKED = {31, 55, 56, 65, 66, 98}
STATE_SHOWING = 25

# The longest any one call may wait for its answer, in seconds.
CALL_TIMEOUT = 30.0


class NotReady(Exception):
    """A wait ran out of time; the text says what was awaited."""


def connect():
    """The accessibility bus of the current session (started on demand by the session bus)."""
    session = dbus.SessionBus()
    launcher = session.get_object("org.a11y.Bus", "/org/a11y/bus")
    address = dbus.Interface(launcher, "org.a11y.Bus").GetAddress(timeout=CALL_TIMEOUT)
    return dbus.bus.BusConnection(str(address))


class Node:
    """One accessible object of one program: its bus name and object path."""

    def __init__(self, bus, name, path):
        self.bus, self.name, self.path = bus, str(name), str(path)

    def _call(self, interface, method, signature="", *args):
        return self.bus.call_blocking(self.name, self.path, interface, method, signature, args,
                                      timeout=CALL_TIMEOUT)

    def _property(self, interface, name):
        return self._call(PROPERTIES, "Get", "ss", interface, name)

    def children(self):
        return [Node(self.bus, name, path) for name, path in self._call(ACCESSIBLE, "GetChildren")]

    def child_count(self):
        return int(self._property(ACCESSIBLE, "ChildCount"))

    def accessible_name(self):
        return str(self._property(ACCESSIBLE, "Name"))

    def role(self):
        return int(self._call(ACCESSIBLE, "GetRole"))

    def showing(self):
        low = int(self._call(ACCESSIBLE, "GetState")[0])
        return bool(low & (1 << STATE_SHOWING))

    def extents(self):
        """The object's x, y, width and height on the screen."""
        return tuple(int(v) for v in self._call(COMPONENT, "GetExtents", "u", 0))

    def row_count(self):
        return int(self._property(TABLE, "NRows"))

    def set_text(self, text):
        return bool(self._call(EDITABLE_TEXT, "SetTextContents", "s", text))

    def press(self):
        """The object's first action (a button's or a menu entry's "Press"), sent without waiting
        for its answer: an entry that opens a modal dialog answers only when the dialog closes."""
        message = dbus.lowlevel.MethodCallMessage(self.name, self.path, ACTION, "DoAction")
        message.append(dbus.Int32(0), signature="i")
        message.set_no_reply(True)
        self.bus.send_message(message)
        self.bus.flush()

    def __eq__(self, other):
        return (self.name, self.path) == (other.name, other.path)

    def __hash__(self):
        return hash((self.name, self.path))


def registry(bus):
    return Node(bus, *REGISTRY)


def process_of(bus, name):
    daemon = bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus")
    return int(dbus.Interface(daemon, "org.freedesktop.DBus").GetConnectionUnixProcessID(name))


def application_of(bus, pid):
    """The program's application object on the bus, or None while it is not registered."""
    for app in registry(bus).children():
        try:
            if process_of(bus, app.name) == pid:
                return app
        except dbus.DBusException:
            continue  # a program that left the bus meanwhile
    return None


def find(node, role=None, name=None, depth=12):
    """The first object under node (node itself included) of the given role and name, walking
    the tree depth first but never into views of many items; None when there is none."""
    try:
        node_role = node.role()
        if (role is None or node_role == role) and (name is None or node.accessible_name() == name):
            return node
        if depth == 0 or node_role in ROLES_NOT_WALKED:
            return None
        for child in node.children():
            found = find(child, role, name, depth - 1)
            if found is not None:
                return found
    except dbus.DBusException:
        return None  # an object that went away while it was walked
    return None


def wait_for(what, probe, timeout, interval=0.001):
    """Calls probe until it gives something other than None or False and returns that, with the
    moment it came back (time.perf_counter()); raises NotReady after timeout seconds."""
    end = time.perf_counter() + timeout
    while True:
        try:
            result = probe()
        except dbus.DBusException:
            result = None
        now = time.perf_counter()
        if result is not None and result is not False:
            return result, now
        if now > end:
            raise NotReady(what)
        time.sleep(interval)
