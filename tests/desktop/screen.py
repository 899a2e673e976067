"""What no command-line tool can do on an X display, or not at a known moment."""

import ctypes
import time
from ctypes import c_int, c_short, c_ulong, c_void_p


class Screen:
    def __init__(self, name):
        self._xlib = ctypes.CDLL("libX11.so.6")
        self._xlib.XOpenDisplay.restype = self._xlib.XGetImage.restype = c_void_p
        self._xfixes = ctypes.CDLL("libXfixes.so.3")
        self._xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(c_short * 6)
        self._xtest = ctypes.CDLL("libXtst.so.6")
        self._display = c_void_p(self._xlib.XOpenDisplay(name.encode()))
        self._root = c_ulong(self._xlib.XDefaultRootWindow(self._display))

    def close(self):
        self._xlib.XCloseDisplay(self._display)

    def pointer(self):
        """The width, height and hot spot of the mouse pointer that is showing."""
        image = self._xfixes.XFixesGetCursorImage(self._display)
        shape = tuple(image.contents[2:])
        self._xlib.XFree(image)
        return shape

    def pixels(self, left, top, width=1):
        """The colours of a row of pixels."""
        z_pixmap = c_int(2)
        image = c_void_p(self._xlib.XGetImage(self._display, self._root, left, top, width, 1,
                                              c_ulong(0xFFFFFF), z_pixmap))
        row = [self._xlib.XGetPixel(image, x, 0) for x in range(width)]
        self._xlib.XDestroyImage(image)
        return row

    def left_button(self, *states):
        """Presses (True) and releases (False) the left button. Gives the moment before."""
        moment = time.monotonic()
        for down in states:
            self._xtest.XTestFakeButtonEvent(self._display, 1, down, c_ulong(0))
        self._xlib.XSync(self._display, False)
        return moment
