"""A private desktop with a private sound server, on which the real program is clicked and heard.

The desktop tests and the benchmark share it.
"""

import array
import bisect
import contextlib
import math
import os
import re
import subprocess
import tempfile
import threading
import time
import unittest
from pathlib import Path

from screen import Screen

RATE = 44100
TITLE = "Kesmo's Player"

# Where to click, in pixels of the player window and of the folder dialog.
SKIN = (220, 400)
MINIMISE, CLOSE = (408, 16), (424, 16)
TOGGLE = (212, 305)
PLAY, PREVIOUS, PAUSE, NEXT, STOP = (84, 460), (152, 468), (215, 452), (284, 468), (352, 457)
ADD, REMOVE_ALL = (131, 258), (296, 258)
OK, CANCEL = (32, 274), (88, 274)


def entry(index):
    return (200, 152 + 13 * index)


def slider(fraction):
    return (102 + round(229 * fraction), 130)


def wait_for(what, condition, seconds=30, every=0.02):
    """Gives the first true value of `condition`."""
    deadline = time.monotonic() + seconds
    while not (value := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"waited in vain for {what}")
        time.sleep(every)
    return value


def cpu_seconds(process):
    return time.clock_gettime(~process.pid << 3 | 2)  # Linux's clock of a process's CPU time


def wake_ups(process):
    return sum(int(re.search(r"^voluntary_ctxt_switches:\s+(\d+)", status.read_text(), re.M)[1])
               for status in Path(f"/proc/{process.pid}/task").glob("*/status"))


@contextlib.contextmanager
def stalled(path):
    """Makes the file's reads hang, in a player that has the stalling medium preloaded.

    Gives a condition: whether a read has been caught.
    """
    mark = Path(f"{path}.stalled")
    mark.touch()
    try:
        yield lambda: mark.stat().st_size
    finally:
        mark.unlink()


def encode(path, samples, *options, stereo=False):
    """Makes an MP3 file of samples between -1 and 1."""
    raw = array.array("h", (round(sample * 32767) for sample in samples)).tobytes()
    command = ["lame", "--quiet", "-r", "-s", "44.1", "-m", "j" if stereo else "m", "--resample", "44.1", *options]
    subprocess.run([*command, "-", path], input=raw, check=True, capture_output=True)


def pitch_of(track, second):
    return 400 + 2000 * track + 100 * second


def make_track(path, track, seconds, options=("-b", "128")):
    """Makes a track whose pitch tells its number and each of its (at most 20) seconds."""
    encode(path, (0.4 * math.sin(2 * math.pi * pitch_of(track, n // RATE) * n / RATE)
                  for n in range(seconds * RATE)), *options)


def tone_in(samples):
    """The (track, second) whose pure tone `samples` are, or None."""
    rises = [n + a / (a - b) for n, (a, b) in enumerate(zip(samples, samples[1:])) if a < 0 <= b]
    periods = [b - a for a, b in zip(rises, rises[1:])]
    if len(periods) < 2 or max(samples) < 0.3 or max(periods) > 1.02 * min(periods):
        return None
    step = (RATE * len(periods) / sum(periods) - pitch_of(0, 0)) / 100
    return divmod(round(step), 20) if abs(step - round(step)) < 0.15 else None


class Recording:
    """What the sound server plays, from now on."""

    SLICE = RATE // 100

    def __init__(self, desktop):
        self.samples = array.array("f")
        self._arrivals = []  # (count of samples so far, time)
        self._tones = []  # for each slice so far
        self._since = 0
        self._process = desktop.start(
            "parec", "--device=speakers.monitor", "--format=float32ne", "--channels=1",
            f"--rate={RATE}", "--latency-msec=10", stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()
        wait_for("the recording to start", lambda: self.samples)

    def _read(self):
        with self._process.stdout as stream:
            while chunk := stream.read(4 * self.SLICE):
                self._arrivals.append((len(self.samples) + len(chunk) // 4, time.monotonic()))
                self.samples.frombytes(chunk)

    def stop(self):
        self._process.kill()
        self._reader.join()

    def time_of(self, index):
        """When the sample arrived, which is at most 10 ms after it was played."""
        return self._arrivals[bisect.bisect_right(self._arrivals, (index, math.inf))][1]

    def tones(self):
        """The tone in each hundredth of a second."""
        for start in range(len(self._tones) * self.SLICE, len(self.samples) - self.SLICE, self.SLICE):
            self._tones.append(tone_in(self.samples[start:start + self.SLICE]))
        return self._tones

    def heard(self):
        """Each (track, second) in the order heard, however briefly."""
        tones = [tone for tone in self.tones() if tone]
        return [tone for tone, before in zip(tones, [None, *tones]) if tone != before]

    def wait_to_hear(self, track, second):
        """Counts from the end of the last silence that was waited for."""
        wait_for(f"second {second} of track {track}", lambda: (track, second) in self.tones()[self._since:])

    def wait_for_silence(self, seconds=0.5):
        count = round(seconds * RATE)
        start = len(self.samples)
        wait_for("silence", lambda: len(self.samples) > start + count and not any(self.samples[-count:]))
        self._since = len(self.tones())


class Window:
    def __init__(self, desktop, title):
        self._desktop = desktop
        self.id = wait_for(f'the window "{title}"', lambda: desktop.find(title))
        self.wait_for_focus()

    def wait_for_focus(self):
        wait_for("the focus", lambda: self._desktop.run("xdotool", "getwindowfocus", check=False) == self.id)

    def geometry(self):
        """Left, top, width, height."""
        info = self._desktop.run("xwininfo", "-id", self.id)
        keys = ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")
        return tuple(int(re.search(key + r": +(-?\d+)", info)[1]) for key in keys)

    def property(self, name):
        return self._desktop.run("xprop", "-id", self.id, name)

    def point_at(self, place):
        left, top, _, _ = self.geometry()
        self._desktop.xdo("mousemove", left + place[0], top + place[1])

    def click(self, place, button=1, times=1):
        self.point_at(place)
        self._desktop.xdo("click", "--repeat", times, "--delay", 5, button)


class Player(Window):
    def __init__(self, desktop, program, folder, preload=None):
        # The address sanitizer would insist on being loaded first.
        env = {"LD_PRELOAD": preload, "ASAN_OPTIONS": "verify_asan_link_order=0"} if preload else {}
        self._errors = desktop.folder / f"errors-{time.monotonic_ns()}"
        with self._errors.open("w") as errors:
            self.process = desktop.start(program, env=env, cwd=folder, stderr=errors)
        try:
            super().__init__(desktop, TITLE)
        except AssertionError as failure:
            failure.add_note(f"The player said:\n{self.errors()}")
            raise

    def errors(self):
        return self._errors.read_text(errors="replace")

    def open_dialog(self):
        self.click(ADD)
        return Window(self._desktop, "Disk")

    def close_dialog(self, dialog, button):
        dialog.click(button)
        wait_for("the dialog to close", lambda: not self._desktop.find("Disk"))
        self.wait_for_focus()

    def import_current_folder(self):
        self.close_dialog(self.open_dialog(), OK)

    def close(self):
        self.click(CLOSE)
        return self.process.wait(30)

    def status(self, key):
        """A number from the kernel's account of the process, such as VmRSS (in kB) or Threads."""
        text = Path(f"/proc/{self.process.pid}/status").read_text()
        return int(re.search(rf"^{key}:\s+(\d+)", text, re.M)[1])

    def descriptors(self):
        return len(os.listdir(f"/proc/{self.process.pid}/fd"))


class Desktop(contextlib.ExitStack):
    """Leaving it ends everything that was started on it."""

    WIDTH, HEIGHT = 1280, 1100

    def __init__(self, click_to_focus=True):
        super().__init__()
        self.folder = Path(self.enter_context(tempfile.TemporaryDirectory(prefix="kesmo-")))
        self.sound_server = None
        # Nothing of the caller's own desktop may be reached, least of all the loudspeakers.
        self.env = {key: value for key, value in os.environ.items() if key == "PATH" or "SAN_" in key}
        self.env.update(HOME=str(self.folder), XDG_RUNTIME_DIR=str(self.folder), LANG="C.UTF-8",
                        PULSE_SERVER=f"unix:{self.folder}/sound", ALSA_CONFIG_PATH=os.devnull,
                        DBUS_SESSION_BUS_ADDRESS="disabled:", AUDIODEVICE="none")
        try:
            self._start_display(click_to_focus)
        except BaseException:
            self.close()
            raise

    def _start_display(self, click_to_focus):
        server = self.start("Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0",
                            f"{self.WIDTH}x{self.HEIGHT}x24", "-dpi", "96",
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        with server.stdout as output:
            self.env["DISPLAY"] = ":" + output.readline().decode().strip()
        self.screen = Screen(self.env["DISPLAY"])
        self.callback(self.screen.close)
        if not click_to_focus:
            # For that, Openbox holds back each press to look at it, and on a busy machine drops some.
            settings = self.folder / ".config" / "openbox" / "rc.xml"
            settings.parent.mkdir(parents=True)
            settings.write_text("<openbox_config><mouse/></openbox_config>")
        ready = self.folder / "window-manager-ready"
        self.start("openbox", "--startup", f"touch {ready}", stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("the window manager", ready.exists)

    def start_sound_server(self):
        self.sound_server = self.start(
            "pulseaudio", "-n", "--exit-idle-time=-1", "--use-pid-file=no", "--realtime=no",
            "-L", f"module-native-protocol-unix socket={self.folder}/sound auth-anonymous=1",
            # A sink that rewinds takes back samples that a recording of it has already been given.
            "-L", f"module-null-sink sink_name=speakers rate={RATE} format=float32ne norewinds=1",
            stderr=subprocess.DEVNULL)
        wait_for("the sound server", lambda: "speakers" in self.run("pactl", "list", "short", "sinks", check=False))

    def start(self, *command, env=None, **options):
        process = subprocess.Popen(command, env=self.env | (env or {}), **options)
        self.callback(self._end, process)
        return process

    @staticmethod
    def _end(process):
        process.terminate()
        try:
            process.wait(2)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()

    def run(self, *command, check=True):
        words = [str(word) for word in command]
        return subprocess.run(words, env=self.env, check=check, capture_output=True, text=True,
                              timeout=60).stdout.strip()

    def xdo(self, *words):
        self.run("xdotool", *words)

    def find(self, title):
        """The id of the window that the task bar would list under this title, or None."""
        for line in self.run("wmctrl", "-l", check=False).splitlines():
            window, _, _, name = line.split(None, 3)
            if name == title:
                return str(int(window, 16))
        return None


class DesktopTest(unittest.TestCase):
    """Every player that a test launches has to end with status 0 and no complaint, a sanitizer's included."""

    click_to_focus = True
    expected_errors = ""  # a regular expression

    def setUp(self):
        self.desktop = self.enterContext(Desktop(self.click_to_focus))

    def launch(self, folder, preload=None):
        player = Player(self.desktop, os.environ["KESMO_PLAYER"], folder, preload)
        self.addCleanup(self._assert_ends_cleanly, player)
        return player

    def _assert_ends_cleanly(self, player):
        def has_ended():
            if window := self.desktop.find("Disk") or self.desktop.find(TITLE):
                self.desktop.run("wmctrl", "-i", "-c", window, check=False)
            return player.process.poll() is not None

        with contextlib.suppress(AssertionError):  # reported below, with whatever it has said
            wait_for("the player to end", has_ended, every=0.1)
        status, errors = player.process.returncode, player.errors()
        if status != 0 or not re.fullmatch(self.expected_errors, errors):
            self.fail(f"the player's status is {status}, and it said:\n{errors}")
