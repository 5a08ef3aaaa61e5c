"""Tavmeli's window figures taken from outside, through the accessibility bus, as a user waits.

    python3 measure_windows.py [--tsv] BUILD_DIR [start] [wizard] [open]

Run it inside a display with a private session bus (run-atspi.sh does both). It prints a small
table (with --tsv: its rows, tab-separated), one row per measure; a measure that cannot be taken
(a wait ran out of time, a program is missing) says "not measured: <why>"; it never hangs:
  start   launch until the first window is on the bus and answers, tavmeli against the bare Qt
          window (bench/bare_window), five runs of each, alternating; medians
  wizard  each Next press of the import until the next page (or the main table with all rows)
          answers, on a 1,000,000-line report net of the same on a three-line report
  open    the file dialog's Open press until the main table reports all rows, a 1,000,000-row
          file net of a two-row file
"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

import atspi_bus as a11y
from generated_files import write_curve, write_report, write_settings, write_two_row_curve

RUNS = 5
# A measured step may take long on a loaded machine; a start that has not shown after this is
# reported as not measured.
STEP_TIMEOUT = 60.0
START_TIMEOUT = 20.0
# The large input's lines or rows: 1,000,000, or TAVMELI_ATSPI_LINES.
BIG = int(os.environ.get("TAVMELI_ATSPI_LINES", "1000000"))
ROLE_MENU_ITEM = 35

WORK = {
    "start": "start until the first window answers, against a bare Qt window (median of %d)"
             % RUNS,
    "wizard": "wizard Next: page 1, page 2, page 3 until the next page answers, %d lines net of "
              "3 (median of 3)" % BIG,
    "open": "File > Open of a %d-row .acv until the table reports all rows, net of 2 rows "
            "(median of 3)" % BIG,
}
TARGET = {"start": "<= x1.3", "wizard": "each <= 300 ms", "open": "<= 200 ms"}


class NotMeasured(Exception):
    """A measure that cannot run here; the text says why."""


def environment():
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="C.UTF-8")
    env.pop("TAVMELI_EXIT_AFTER_FIRST_FRAME", None)
    return env


class Program:
    """A program started for one measure and ended (by its process id) after it."""

    def __init__(self, bus, command, folder):
        self.bus = bus
        self.launched = time.perf_counter()
        self.process = subprocess.Popen(command, cwd=folder, env=environment(),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.app = None

    def first_window(self, timeout=START_TIMEOUT):
        """Waits until the program's first window is on the bus, showing and answering; gives
        the window and the seconds since launch."""
        def probe():
            if self.process.poll() is not None:
                raise NotMeasured("%s ended (status %d) before its first window showed"
                                  % (os.path.basename(self.process.args[0]),
                                     self.process.returncode))
            if self.app is None:
                self.app = a11y.application_of(self.bus, self.process.pid)
                if self.app is None:
                    return None
            for window in self.app.children():
                if window.showing():
                    return window
            return None
        window, answered = a11y.wait_for("the first window", probe, timeout)
        return window, answered - self.launched

    def showing_windows(self):
        return [w for w in self.app.children() if w.showing()]

    def end(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()


def median_ms(seconds):
    return statistics.median(seconds) * 1000.0


# ---- start -------------------------------------------------------------------------------------
def measure_start(bus, build, work):
    bare = os.path.join(build, "bench", "bare_window")
    if not os.access(bare, os.X_OK):
        raise NotMeasured("no %s: build the bare_window target" % bare)
    folder = program_folder(build, work, "start", (40, 60))
    commands = {"bare": [bare], "tavmeli": [os.path.join(folder, "tavmeli")]}
    times = {"bare": [], "tavmeli": []}
    for run in range(RUNS + 1):  # the first run of each warms the file cache and is not counted
        for which in ("bare", "tavmeli"):
            program = Program(bus, commands[which], folder)
            try:
                _, took = program.first_window()
            finally:
                program.end()
            if run > 0:
                times[which].append(took)
    bare_ms, program_ms = median_ms(times["bare"]), median_ms(times["tavmeli"])
    return [(WORK["start"], "%.0f ms (bare Qt window %.0f ms)" % (program_ms, bare_ms),
             TARGET["start"], "x%.2f" % (program_ms / bare_ms))]


def program_folder(build, work, name, column_ends):
    """A folder holding a copy of tavmeli beside a settings.ini of the given column ends."""
    folder = os.path.join(work, name)
    os.makedirs(folder, exist_ok=True)
    shutil.copy2(os.path.join(build, "tavmeli"), os.path.join(folder, "tavmeli"))
    write_settings(os.path.join(folder, "settings.ini"), *column_ends)
    return folder


# ---- the main window ---------------------------------------------------------------------------
def open_main_window(bus, folder):
    """Starts tavmeli, clicks its splash away and gives the program with its main window."""
    program = Program(bus, [os.path.join(folder, "tavmeli")], folder)
    splash, _ = program.first_window()
    x, y, width, height = splash.extents()
    subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2), "click",
                    "1"], check=True, timeout=10)

    def main_window():
        for window in program.showing_windows():
            if a11y.find(window, role=a11y.ROLE_MENU_BAR, depth=2) is not None:
                return window
        return None
    program.main, _ = a11y.wait_for("the main window", main_window, STEP_TIMEOUT)
    program.table, _ = a11y.wait_for(
        "the curve table", lambda: a11y.find(program.main, name="Storage curve"), STEP_TIMEOUT)
    return program


def menu_entry(window, name):
    bar = a11y.find(window, role=a11y.ROLE_MENU_BAR, depth=3)
    return a11y.find(bar, role=ROLE_MENU_ITEM, name=name) if bar is not None else None


def wait_rows(program, rows):
    """Waits until the curve table reports the given number of rows; gives the moment."""
    return a11y.wait_for("%d rows in the curve table" % rows,
                         lambda: program.table.row_count() == rows, STEP_TIMEOUT)[1]


def new_page(program, shown_before):
    """Waits for a window that shows now and did not before the press, with as few calls per
    look as can be (each waits for a free turn of the event loop); gives the window, the moment
    it answered, and its Next button, looked for once it has answered."""
    def probe():
        for window in program.app.children():
            if window not in shown_before and window.showing():
                return window
        return None
    window, answered = a11y.wait_for("the next page", probe, STEP_TIMEOUT)
    button = a11y.find(window, role=a11y.ROLE_PUSH_BUTTON, name="Next", depth=3)
    if button is None:
        raise NotMeasured("a window came instead of the next page: %r" % window.accessible_name())
    return window, answered, button


# ---- wizard ------------------------------------------------------------------------------------
def wizard_steps(bus, folder, report, rows):
    """The three Next presses' times in seconds on one report, in a fresh program."""
    program = open_main_window(bus, folder)
    try:
        menu_entry(program.main, "Volume from Terramodel").press()
        page, _ = a11y.wait_for("the report file page", lambda: next(
            (w for w in program.showing_windows()
             if a11y.find(w, role=a11y.ROLE_TEXT, name="File:", depth=3)), None), STEP_TIMEOUT)
        a11y.find(page, role=a11y.ROLE_TEXT, name="File:", depth=3).set_text(report)
        next_button = a11y.find(page, role=a11y.ROLE_PUSH_BUTTON, name="Next", depth=3)
        steps = []
        for _ in range(2):
            shown_before = set(program.showing_windows())
            pressed = time.perf_counter()
            next_button.press()
            page, answered, next_button = new_page(program, shown_before)
            steps.append(answered - pressed)
        pressed = time.perf_counter()
        next_button.press()
        steps.append(wait_rows(program, rows) - pressed)
        return steps
    finally:
        program.end()


def measure_wizard(bus, build, work):
    folder = program_folder(build, work, "wizard", (20, 34))
    small, big = os.path.join(folder, "small.txt"), os.path.join(folder, "big.txt")
    write_report(small, 3)
    write_report(big, BIG)
    small_steps, big_steps = [], []
    for _ in range(3):
        small_steps.append(wizard_steps(bus, folder, small, 4))
        big_steps.append(wizard_steps(bus, folder, big, BIG + 1))
    net = [median_ms([b[k] for b in big_steps]) - median_ms([s[k] for s in small_steps])
           for k in range(3)]
    return [(WORK["wizard"], "%.0f / %.0f / %.0f ms" % tuple(net), TARGET["wizard"], "-")]


# ---- open --------------------------------------------------------------------------------------
def open_time(bus, folder, path, rows):
    """Seconds from the file dialog's Open press until the table reports all rows."""
    program = open_main_window(bus, folder)
    try:
        menu_entry(program.main, "Open").press()

        def dialog():
            for window in program.showing_windows():
                box = a11y.find(window, role=a11y.ROLE_TEXT, name="File name:", depth=6)
                if box is not None:
                    return window, box
            return None
        window, box = a11y.wait_for("the file dialog", dialog, STEP_TIMEOUT)[0]
        box.set_text(path)
        button = a11y.find(window, role=a11y.ROLE_PUSH_BUTTON, name="Open", depth=6)
        pressed = time.perf_counter()
        button.press()
        return wait_rows(program, rows) - pressed
    finally:
        program.end()


def measure_open(bus, build, work):
    folder = program_folder(build, work, "open", (40, 60))
    curves = os.path.join(folder, "curves")
    os.makedirs(curves)
    small, big = os.path.join(curves, "small.acv"), os.path.join(curves, "big.acv")
    write_two_row_curve(small)
    write_curve(big, BIG)
    small_times, big_times = [], []
    for _ in range(3):
        small_times.append(open_time(bus, folder, small, 2))
        big_times.append(open_time(bus, folder, big, BIG))
    net = median_ms(big_times) - median_ms(small_times)
    return [(WORK["open"], "%.0f ms" % net, TARGET["open"], "-")]


def print_rows(rows, tab_separated):
    if tab_separated:
        for row in rows:
            print("\t".join(row))
        return
    headers = ("Work (through the accessibility bus)", "Measured", "Target", "Ratio")
    widths = [max(len(r[k]) for r in [headers, *rows]) for k in range(4)]
    for row in [headers, tuple("-" * w for w in widths), *rows]:
        print("| " + " | ".join(cell.ljust(w) for cell, w in zip(row, widths)) + " |")


def main():
    arguments = [a for a in sys.argv[1:] if a != "--tsv"]
    build = os.path.abspath(arguments[0])
    wanted = arguments[1:] or ["start", "wizard", "open"]
    measures = {"start": measure_start, "wizard": measure_wizard, "open": measure_open}
    rows = []
    try:
        bus = a11y.connect()
    except Exception as error:  # no bus: nothing can be measured
        bus, why = None, "no accessibility bus (%s)" % error
    for name in wanted:
        if bus is None:
            rows.append((WORK[name], "not measured: " + why, TARGET[name], "-"))
            continue
        work = tempfile.mkdtemp(prefix="tavmeli-atspi-")
        try:
            rows.extend(measures[name](bus, build, work))
        except a11y.NotReady as what:
            rows.append((WORK[name], "not measured: waited too long for %s" % what, TARGET[name],
                         "-"))
        except NotMeasured as why_not:
            rows.append((WORK[name], "not measured: %s" % why_not, TARGET[name], "-"))
        finally:
            shutil.rmtree(work, ignore_errors=True)
    print_rows(rows, "--tsv" in sys.argv)


if __name__ == "__main__":
    main()
