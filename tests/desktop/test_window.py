"""The program's window under a real window manager, driven by real input."""

import os
import subprocess
import time

import rig
from rig import wait_for


class WindowTest(rig.DesktopTest):
    def start(self):
        return self.launch(self.desktop.folder)

    def drag(self, player, by):
        left, top, _, _ = player.geometry()
        player.point_at(rig.SKIN)
        self.desktop.xdo("mousedown", 1)
        # Motion counts only from when the window manager has taken over, which nothing announces.
        wait_for("the window to follow", lambda: (
            self.desktop.xdo("mousemove_relative", "--", *by) or player.geometry()[:2] != (left, top)), every=0.2)
        self.desktop.xdo("mouseup", 1)

    def assert_does_not_follow_the_pointer(self, player):
        time.sleep(0.3)
        before = player.geometry()
        self.desktop.xdo("mousemove_relative", 30, 20, "sleep", 0.3)
        self.assertEqual(player.geometry(), before)

    def test_starts_centred_and_frameless_with_an_icon(self):
        player = self.start()
        left, top, width, height = player.geometry()
        self.assertEqual((width, height), (437, 506))
        self.assertAlmostEqual(left + width / 2, rig.Desktop.WIDTH / 2, delta=1)
        self.assertAlmostEqual(top + height / 2, rig.Desktop.HEIGHT / 2, delta=1)
        self.assertIn("= 0, 0, 0, 0", player.property("_NET_FRAME_EXTENTS"))
        self.assertIn("32 x 32", player.property("_NET_WM_ICON"))
        self.assertNotIn("SKIP_TASKBAR", player.property("_NET_WM_STATE"))

    def test_every_way_to_close_ends_with_status_0(self):
        ways = {"x": lambda player: player.click(rig.CLOSE),
                "space bar": lambda player: self.desktop.xdo("key", "space"),
                "window manager": lambda player: self.desktop.run("wmctrl", "-i", "-c", player.id)}
        for name, close in ways.items():
            with self.subTest(name):
                player = self.start()
                close(player)
                player.process.wait(30)

    def test_drags_by_the_skin_again_and_again_and_lets_go(self):
        player = self.start()
        for by in ((20, 10), (-15, -20)):
            self.drag(player, by)
            self.assert_does_not_follow_the_pointer(player)
        player.point_at(rig.PLAY)
        wait_for("the hand", lambda: self.desktop.screen.pointer() == (32, 32, 12, 1), seconds=10)
        player.click(rig.CLOSE)  # the very next click counts
        player.process.wait(30)

    def test_a_quick_click_on_the_skin_does_not_glue_the_window_to_the_pointer(self):
        player = self.start()
        player.point_at(rig.SKIN)
        self.desktop.xdo("mousedown", 1, "mouseup", 1)
        self.assert_does_not_follow_the_pointer(player)

    def test_other_buttons_and_controls_do_not_drag(self):
        player = self.start()
        for place, button in ((rig.SKIN, 3), (rig.PAUSE, 1)):
            player.point_at(place)
            self.desktop.xdo("mousedown", button)
            self.assert_does_not_follow_the_pointer(player)
            self.desktop.xdo("mouseup", button)

    def test_minimises_again_after_a_restore(self):
        player = self.start()
        for _ in range(3):
            player.click(rig.MINIMISE)
            wait_for("minimising", lambda: "Iconic" in player.property("WM_STATE"))
            self.desktop.run("wmctrl", "-i", "-a", player.id)
            player.wait_for_focus()

    def test_the_toggle_swaps_the_buttons_for_moving_credits_and_back(self):
        player = self.start()
        player.click(rig.TOGGLE, times=3)
        left, top, _, _ = player.geometry()
        rows = set()
        wait_for("the credits to move", lambda: (
            rows.add(tuple(self.desktop.screen.pixels(left + 100, top + 170, 230))) or len(rows) > 5))
        player.click(rig.ADD)
        self.assert_does_not_follow_the_pointer(player)
        self.assertIsNone(self.desktop.find("Disk"))
        player.click(rig.TOGGLE)
        player.open_dialog()

    def test_the_dialog_is_modal_and_closes_by_its_close_box(self):
        player = self.start()
        dialog = player.open_dialog()
        self.assertEqual(dialog.geometry()[2:], (122, 288))
        self.assertNotIn("RESIZE", dialog.property("_NET_WM_ALLOWED_ACTIONS"))
        functions, decorations = (int(word, 16) for word in dialog.property("_MOTIF_WM_HINTS").split(", ")[1:3])
        self.assertEqual((functions, decorations), (0x24, 0x1A))  # move and close; border, title and menu
        player.click(rig.CLOSE)
        self.desktop.xdo("sleep", 0.3)
        self.desktop.run("wmctrl", "-i", "-c", dialog.id)
        wait_for("the dialog to close", lambda: not self.desktop.find("Disk"))
        player.close_dialog(player.open_dialog(), rig.CANCEL)
        player.click(rig.CLOSE)
        player.process.wait(30)

    def test_the_dialog_and_the_player_are_minimised_and_restored_together(self):
        player = self.start()
        dialog = player.open_dialog()
        self.desktop.xdo("windowminimize", dialog.id)
        wait_for("the player to go too", lambda: "Iconic" in player.property("WM_STATE"))
        self.desktop.run("wmctrl", "-i", "-a", player.id)
        dialog.wait_for_focus()

    def test_sleeps_while_there_is_nothing_to_do(self):
        process = self.start().process
        time.sleep(1)
        began, cpu, wake_ups = time.monotonic(), rig.cpu_seconds(process), rig.wake_ups(process)
        time.sleep(2)
        cpu, wake_ups = rig.cpu_seconds(process) - cpu, rig.wake_ups(process) - wake_ups
        seconds = time.monotonic() - began
        self.assertLess(cpu / seconds, 0.2)  # a hundred times what it takes
        self.assertLess(wake_ups / seconds, 250)  # ten times

    def test_a_start_that_fails_names_the_cause_in_one_line(self):
        def start(**env):
            result = subprocess.run([os.environ["KESMO_PLAYER"]], env=self.desktop.env | env,
                                    capture_output=True, text=True, timeout=30)
            self.assertEqual(result.returncode, 1, result.stderr)
            return result.stderr

        self.assertRegex(start(DISPLAY=""), r"\A.*display.*\n\Z")
        self.assertRegex(start(QT_QPA_PLATFORM="absent"), r'\A.*plugin "absent".*\n\Z')
        self.assertIn("libqxcb.so", start(DISPLAY="", QT_DEBUG_PLUGINS="1"))
