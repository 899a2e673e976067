"""The program driven by real clicks, and judged by what it sends to a sound server."""

import os
import signal
import time

import rig
from rig import wait_for

ONE_COMPLAINT = r"[^\n]*playing silently\n"


class SoundTest(rig.DesktopTest):
    click_to_focus = False

    def setUp(self):
        super().setUp()
        self.music = self.desktop.folder / "music"
        self.music.mkdir()

    def path_of(self, track):
        return self.music / os.fsdecode(b"%d caf\xe9.mp3" % track)  # not UTF-8

    def start(self, *lengths, sound=True, preload=None):
        """Starts the player with tracks of these lengths in its playlist; 0 makes a broken one."""
        for track, seconds in enumerate(lengths):
            path = self.path_of(track)
            rig.make_track(path, track, seconds) if seconds else path.write_bytes(b"no audio" * 999)
        if sound:
            self.connect_sound()
        self.player = self.launch(self.music, preload)
        self.player.import_current_folder()

    def connect_sound(self):
        self.desktop.start_sound_server()
        self.ear = rig.Recording(self.desktop)

    def test_plays_one_track_after_another_past_a_broken_one_each_at_its_pitch(self):
        self.start(3, 0, 2)
        rig.make_track(self.path_of(2), 2, 2, options=("--resample", "32"))
        self.player.click(rig.entry(0))
        self.ear.wait_to_hear(2, 1)
        self.ear.wait_for_silence()
        self.assertEqual(self.ear.heard(), [(0, 0), (0, 1), (0, 2), (2, 0), (2, 1)])

    def test_pause_and_play_lose_and_repeat_nothing(self):
        self.start(4)
        self.player.click(rig.NEXT)
        self.ear.wait_to_hear(0, 1)
        self.player.click(rig.PAUSE)
        self.ear.wait_for_silence()
        self.player.click(rig.PLAY)
        self.ear.wait_to_hear(0, 3)
        self.ear.wait_for_silence()
        self.assertEqual(sum(sample != 0 for sample in self.ear.samples), 4 * rig.RATE)

    def test_seek_and_stop_leave_nothing_of_the_old_place(self):
        self.start(20)
        self.player.click(rig.entry(0))
        self.ear.wait_to_hear(0, 1)
        self.player.point_at(rig.slider(0.2))
        self.desktop.xdo("mousedown", 1)
        self.ear.wait_for_silence()
        before = len(self.ear.heard())
        self.player.point_at(rig.slider(0.5))
        self.desktop.xdo("mouseup", 1)
        self.ear.wait_to_hear(0, 11)
        self.assertEqual(self.ear.heard()[before:before + 2], [(0, 10), (0, 11)])

        self.player.click(rig.STOP)
        self.ear.wait_for_silence()
        before = len(self.ear.heard())
        self.player.click(rig.PLAY)
        self.ear.wait_to_hear(0, 0)
        self.assertEqual(self.ear.heard()[before], (0, 0))

    def test_says_once_that_there_is_no_device_and_finds_one_later(self):
        self.expected_errors = ONE_COMPLAINT
        self.start(20, 20, sound=False)
        self.player.click(rig.NEXT, times=2)
        wait_for("the complaint", self.player.errors)
        self.player.click(rig.PLAY)
        self.connect_sound()
        self.player.click(rig.PLAY)
        wait_for("sound", self.ear.heard)
        self.assertEqual(self.ear.heard()[0][0], 1)

    def test_keeps_its_place_when_the_sound_server_dies(self):
        self.start(20)
        self.player.click(rig.NEXT)
        self.ear.wait_to_hear(0, 2)
        self.desktop.sound_server.kill()
        self.ear.stop()
        _, last = self.ear.heard()[-1]
        time.sleep(3)  # in which a player that went on would lose its place
        self.connect_sound()
        self.player.click(rig.PLAY)
        self.assertAlmostEqual(wait_for("sound", self.ear.heard)[0][1], last, delta=1)

    def test_survives_a_sound_server_that_hangs_and_then_dies(self):
        self.expected_errors = f"({ONE_COMPLAINT})?"
        self.start(20)
        self.player.click(rig.NEXT)
        self.ear.wait_to_hear(0, 0)
        self.player.click(rig.PAUSE)
        self.ear.wait_for_silence()
        self.desktop.sound_server.send_signal(signal.SIGSTOP)
        self.player.click(rig.PLAY)
        self.player.close_dialog(self.player.open_dialog(), rig.CANCEL)  # the window is alive
        self.desktop.sound_server.kill()
        self.ear.stop()
        self.connect_sound()
        self.player.click(rig.PLAY)
        wait_for("sound", self.ear.heard)

        self.desktop.sound_server.send_signal(signal.SIGSTOP)
        self.assertEqual(self.player.close(), 0)

    def test_waits_for_a_medium_that_sleeps_but_does_not_freeze_with_it(self):
        self.start(2, 20, 20, preload=os.environ["KESMO_STALLING_MEDIUM"])
        with rig.stalled(self.path_of(1)) as caught:
            self.player.click(rig.NEXT)
            wait_for("the advance", caught)
            self.ear.wait_for_silence()
        self.ear.wait_to_hear(1, 0)
        with rig.stalled(self.path_of(2)) as caught:
            self.player.click(rig.NEXT)
            wait_for("the open", caught)
            self.assertEqual(self.player.close(), 0)

    def test_a_hundred_quick_clicks_leave_nothing_behind(self):
        self.start(20, 20, 0, 20)
        for number in range(1, 98):  # in between the first and the last, good and bad by turns
            (self.music / f"1 link {number}.mp3").symlink_to(self.path_of(1 + number % 2))
        self.player.click(rig.REMOVE_ALL)
        self.player.import_current_folder()
        self.player.click(rig.NEXT)
        self.ear.wait_to_hear(0, 1)
        threads, descriptors = self.player.status("Threads"), self.player.descriptors()
        self.player.click(rig.NEXT, times=100)
        self.ear.wait_to_hear(3, 1)
        wait_for("threads and descriptors to be as before",
                 lambda: self.player.status("Threads") <= threads and self.player.descriptors() <= descriptors)
