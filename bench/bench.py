"""Measures the real program beside its references, all in one run, and prints a table of medians.

Usage: bench.py PLAYER EMPTY_WINDOW STALLING_MEDIUM
"""

import os
import random
import sys
import time
from pathlib import Path
from statistics import median

sys.path.insert(0, str(Path(__file__).parent.parent / "tests" / "desktop"))
import rig
from rig import cpu_seconds, wait_for, wake_ups

PLAYER, EMPTY_WINDOW, STALLING_MEDIUM = (os.path.abspath(path) for path in sys.argv[1:])
CLICK = (True, False)


def row(figure, measured, target, met):
    print(f"| {figure} | {measured} | {target} | {'yes' if met else 'NO'} |", flush=True)


def rates(counter, processes, seconds, rounds=5):
    """For each process, its counter's median growth a second. All are watched at the same time."""
    readings = []
    for _ in range(rounds):
        before = [counter(process) for process in processes]
        time.sleep(seconds)
        readings.append([(counter(process) - start) / seconds for process, start in zip(processes, before)])
    return [median(column) for column in zip(*readings)]


def milliseconds_until(condition, since):
    wait_for("the screen to change", condition, every=0.0005)
    return 1000 * (time.monotonic() - since)


def new_folder(desktop, name):
    folder = desktop.folder / name
    folder.mkdir()
    return folder


def player_with(desktop, folder, preload=None):
    player = rig.Player(desktop, PLAYER, folder, preload)
    player.import_current_folder()
    return player


def start_up(desktop):
    """From the start of the process until the middle of the window is painted."""
    def middle():
        return desktop.screen.pixels(desktop.WIDTH // 2, desktop.HEIGHT // 2)

    def start(program, painted):
        began = time.monotonic()
        process = desktop.start(program)
        if not painted:
            time.sleep(2)
            painted = middle()
        elapsed = milliseconds_until(lambda: middle() == painted, began)
        process.terminate()
        process.wait()
        wait_for("the window to go", lambda: middle() != painted)
        time.sleep(0.1)
        return elapsed, painted

    looks = {program: start(program, None)[1] for program in (PLAYER, EMPTY_WINDOW)}
    runs = [[start(program, look)[0] for program, look in looks.items()] for _ in range(31)]
    ours, empty = (median(column) for column in zip(*runs))
    row("start until the window is painted", f"{ours:.0f} ms, {ours / empty:.2f} times an empty Qt window",
        "1.6 times", ours <= 1.6 * empty)


def playing(desktop):
    folder = new_folder(desktop, "noise")
    noise = random.Random(1)
    piece = desktop.folder / "noise.mp3"
    rig.encode(piece, (noise.uniform(-0.3, 0.3) for _ in range(2 * 20 * rig.RATE)), "-b", "256", "-t", stereo=True)
    track = folder / "0.mp3"
    track.write_bytes(piece.read_bytes() * 12)
    for number in range(1, 1001):
        (folder / f"{number}.mp3").symlink_to(track)
    player = player_with(desktop, folder)

    def resting(state):
        time.sleep(2)
        [count], [cpu] = (rates(counter, [player.process], 1) for counter in (wake_ups, cpu_seconds))
        row(f"wake-ups {state}", f"{count:.0f} a second, {cpu:.2%} of a core", "55 a second", count <= 55)

    resting("with nothing playing")
    player.click(rig.NEXT)
    reference = desktop.start("mpg123", "-q", "-o", "pulse", track)
    time.sleep(3)
    ours, theirs = rates(cpu_seconds, [player.process, reference], 6)
    reference.terminate()
    row("CPU while playing 256 kbit/s", f"{ours:.2%} of a core, {ours / theirs:.2f} times `mpg123`",
        "1.0 times", ours <= theirs)

    memory = [player.status("VmRSS") / 1024]
    player.point_at(rig.NEXT)
    for _ in range(2):
        desktop.xdo("click", "--repeat", 500, "--delay", 60, 1)
        time.sleep(1)
        memory.append(player.status("VmRSS") / 1024)
    row("resident memory while playing, after 0, 500 and 1,000 track changes",
        "{:.1f}, {:.1f}, {:.1f} MiB".format(*memory), "41 MiB, flat", max(memory) <= 41 and memory[2] - memory[1] < 0.3)

    player.click(rig.PAUSE)
    resting("while paused")
    player.close()


def milliseconds_until_heard(desktop, ear, wanted, buttons=CLICK):
    """From a click until the first hundredth of a second whose tone is `wanted`."""
    time.sleep(random.uniform(0.3, 0.4))
    start = len(ear.tones())
    clicked = desktop.screen.left_button(*buttons)
    time.sleep(0.3)  # looking at the recording any sooner would delay it
    [index] = wait_for("the sound to change",
                       lambda: [n for n, tone in enumerate(ear.tones()) if n >= start and wanted(tone)][:1])
    return 1000 * (ear.time_of(index * ear.SLICE) - clicked)


def responses(desktop, ear):
    folder = new_folder(desktop, "tones")
    for track in range(2):
        rig.make_track(folder / f"{track}.mp3", track, 20)
    player = player_with(desktop, folder)

    def delay(place, wanted):
        player.point_at(place)
        return milliseconds_until_heard(desktop, ear, wanted)

    runs = [(delay(rig.entry(n % 2), lambda tone: tone == (n % 2, 0)),
             delay(rig.PAUSE, lambda tone: tone is None),
             delay(rig.PLAY, lambda tone: tone is not None),
             delay(rig.slider(0.5), lambda tone: tone == (n % 2, 10))) for n in range(9)]
    delays = [median(column) for column in zip(*runs)]
    row("click until the sound changes: open, pause, play, seek",
        "{:.0f}, {:.0f}, {:.0f}, {:.0f} ms".format(*delays), "100 ms", max(delays) <= 100)
    player.close()


def ten_hours(desktop, ear):
    folder = new_folder(desktop, "long")
    track = folder / "long.mp3"
    rig.make_track(track, 0, 20, options=("-t", "-V", "2"))
    piece = track.read_bytes()
    with track.open("ab") as file:
        for _ in range(10 * 180):
            file.write(piece)
    player = player_with(desktop, folder)

    def open_and_pause():
        player.point_at(rig.entry(0))
        opening = milliseconds_until_heard(desktop, ear, lambda tone: tone is not None)
        player.point_at(rig.PAUSE)
        return opening, milliseconds_until_heard(desktop, ear, lambda tone: tone is None)

    opening = median(open_and_pause()[0] for _ in range(5))
    row("a ten-hour file without an index header sounds after", f"{opening:.0f} ms", "250 ms", opening <= 250)
    os.truncate(track, 10**12)  # the real scan is over too soon to be caught in the act
    pausing = median(open_and_pause()[1] for _ in range(5))
    row("pause, while a length is being found", f"{pausing:.0f} ms", "100 ms", pausing <= 100)
    player.close()


def stalls(desktop, ear):
    folder = new_folder(desktop, "stalling")
    for track in range(2):
        rig.make_track(folder / f"{track}.mp3", track, 20, options=("-b", "320"))
    player = player_with(desktop, folder, STALLING_MEDIUM)

    def delay(place, wanted):
        player.click(rig.entry(0))
        time.sleep(0.3)
        player.point_at(place)
        with rig.stalled(folder / "0.mp3") as caught:
            wait_for("a read to hang", caught)
            assert ear.tones()[-1] or ear.tones()[-2], "there has to be a sound to change"
            return milliseconds_until_heard(desktop, ear, wanted)

    runs = [(delay(rig.PAUSE, lambda tone: tone is None),
             delay(rig.STOP, lambda tone: tone is None),
             delay(rig.entry(1), lambda tone: tone == (1, 0))) for _ in range(5)]
    delays = [median(column) for column in zip(*runs)]
    row("while a read hangs: pause, stop, open of another file", "{:.0f}, {:.0f}, {:.0f} ms".format(*delays),
        "100 ms", max(delays) <= 100)

    left, top, _, _ = player.geometry()

    def file_name():
        return desktop.screen.pixels(left + 100, top + 106, 40)

    def hold():
        """From the click until the window shows the file's name."""
        player.click(rig.entry(1))
        time.sleep(0.3)
        player.point_at(rig.entry(0))
        before = file_name()
        with rig.stalled(folder / "0.mp3"):
            return milliseconds_until(lambda: file_name() != before, desktop.screen.left_button(*CLICK))

    held = median(hold() for _ in range(5))
    row("an open that hangs holds the window for", f"{held:.0f} ms", "200 ms", held <= 200)
    player.close()


def importing(desktop):
    """From the click until the playlist shows its entries."""
    folder = new_folder(desktop, "many")
    player = rig.Player(desktop, PLAYER, folder)
    left, top, _, _ = player.geometry()

    def first_entry():  # its beginning, which the dialog does not cover
        return desktop.screen.pixels(left + 100, top + rig.entry(0)[1] + 1, 40)

    def import_once():
        player.click(rig.REMOVE_ALL)
        player.open_dialog().point_at(rig.OK)
        time.sleep(0.2)
        empty = first_entry()
        elapsed = milliseconds_until(lambda: first_entry() != empty, desktop.screen.left_button(*CLICK))
        player.wait_for_focus()
        return elapsed

    times = []
    for step in range(3):
        for number in range(10_000):
            (folder / f"Artist {number % 97} - Album {step} - Title {number}.mp3").touch()
        times.append(median(import_once() for _ in range(5)))
    row('"Ok" on 10,000, 20,000 and 30,000 files', "{:.0f}, {:.0f}, {:.0f} ms".format(*times), "500 ms, linear",
        times[2] <= min(500, 4 * times[0]))
    player.close()


def dialogs(desktop):
    player = rig.Player(desktop, PLAYER, new_folder(desktop, "empty"))
    memory = []
    for _ in range(2):
        for _ in range(200):
            player.close_dialog(player.open_dialog(), rig.CANCEL)
        memory.append(player.status("VmRSS") / 1024)
    row("resident memory after 200 and 400 uses of the dialog", "{:.1f}, {:.1f} MiB".format(*memory), "flat",
        memory[1] - memory[0] < 0.3)
    player.close()


def main():
    print("| figure | measured | target | met |\n|---|---|---|---|")
    with rig.Desktop() as desktop:
        desktop.start_sound_server()
        start_up(desktop)
        playing(desktop)
        dialogs(desktop)
        importing(desktop)
        ear = rig.Recording(desktop)
        responses(desktop, ear)
        ten_hours(desktop, ear)
        stalls(desktop, ear)


if __name__ == "__main__":
    main()
