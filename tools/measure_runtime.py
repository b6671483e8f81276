"""Start-up time and steady CPU use of the real program, on the X server in $DISPLAY.

Start-up: from just before exec to the first tick on screen. Nothing in the
program reports its ticks, so the screen is watched: the "Débit total"
readout shows +0 until the first tick and the bit rate after it. Its pixels
are read straight from the X server (XGetImage, about a millisecond a read);
the first frame that shows the readout is the baseline, and the first frame
that differs from it is the first tick on screen.

CPU: utime + stime of the process from /proc/<pid>/stat over a 30-second
window while it ticks ten times a second, as a share of one core; the X
server's own share over the same window is printed alongside.

    python3 measure_runtime.py PROGRAM [LAUNCHES] [CPU_SECONDS]
"""

import ctypes
import os
import statistics
import subprocess
import sys
import time

# The total bit rate readout, in screen pixels: the window sits at (0, 0) and
# its client area starts below the 18-pixel menu bar.
READOUT = (1150 + 20, 18 + 70 + 4, 76, 20)
TIMEOUT = 10.0

x11 = ctypes.CDLL("libX11.so.6")


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_char)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XGetImage.restype = ctypes.POINTER(XImage)
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                          ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
# XDestroyImage is a macro: the data and the structure are freed one by one.
x11.XFree.argtypes = [ctypes.c_void_p]

ZPIXMAP = 2
ALL_PLANES = 0xFFFFFFFF

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the X display")
root = x11.XDefaultRootWindow(display)


def grab(area):
    x, y, w, h = area
    image = x11.XGetImage(display, root, x, y, w, h, ALL_PLANES, ZPIXMAP)
    if not image:
        return b""
    size = image.contents.bytes_per_line * h
    pixels = ctypes.string_at(image.contents.data, size)
    x11.XFree(image.contents.data)
    x11.XFree(image)
    return pixels


def startup_ms(program):
    """(first frame, first tick) on screen, in ms after exec."""
    blank = grab(READOUT)
    started = time.monotonic()
    process = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    baseline, first_frame = None, None
    try:
        while time.monotonic() - started < TIMEOUT:
            pixels = grab(READOUT)
            now = time.monotonic()
            if baseline is None:
                # The readout is painted once its cells are not all one colour.
                if pixels != blank and len(set(pixels[i:i + 4] for i in range(0, len(pixels), 4))) > 1:
                    baseline, first_frame = pixels, now
            elif pixels != baseline:
                return 1000 * (first_frame - started), 1000 * (now - started)
            time.sleep(0.0005)
        raise SystemExit("no tick seen on screen within 10 s")
    finally:
        process.terminate()
        process.wait()


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    # utime and stime are fields 14 and 15 of the line; here counted after the name.
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def x_server_pid():
    out = subprocess.run(["pgrep", "-n", "Xvfb"], capture_output=True, text=True).stdout.split()
    return int(out[0]) if out else None


def cpu_share(program, seconds):
    process = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(3.0)  # start-up and the first ticks are not the steady state
        server = x_server_pid()
        start, server_start, t0 = cpu_seconds(process.pid), cpu_seconds(server), time.monotonic()
        time.sleep(seconds)
        elapsed = time.monotonic() - t0
        used, server_used = cpu_seconds(process.pid) - start, cpu_seconds(server) - server_start
        return 100 * used / elapsed, 100 * server_used / elapsed, elapsed
    finally:
        process.terminate()
        process.wait()


def main():
    program = sys.argv[1]
    launches = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 30.0
    runs = [startup_ms(program) for _ in range(launches)]
    frames, ticks = [r[0] for r in runs], [r[1] for r in runs]
    print(f"start-up, exec to first tick on screen: median {statistics.median(ticks):.0f} ms "
          f"(min {min(ticks):.0f}, max {max(ticks):.0f}, {launches} launches; target <= 400 ms)")
    print(f"  exec to first frame: median {statistics.median(frames):.0f} ms "
          f"(the tick timer starts with the window, 100 ms before its first tick)")
    share, server, elapsed = cpu_share(program, seconds)
    print(f"steady CPU at 10 ticks/s: {share:.1f} % of one core over {elapsed:.0f} s "
          f"(target <= 3 %); X server: {server:.1f} %")


if __name__ == "__main__":
    main()
