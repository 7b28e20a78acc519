#!/usr/bin/env python3
"""Quits the real program again and again while its first web requests start, and counts how it ends.

Each session is a desktop of its own (Xvfb, openbox, a session bus) with a music player on that bus
(the tests' mpris_player) whose song names its artwork on a stand-in web server on loopback: the
program asks for the artwork as soon as it sees the player, its first web request, which opens and
starts libcurl (and with it OpenSSL), and decodes the picture once it has it. Each run starts the program, sends SIGTERM at a moment drawn
at random from the stretch around that first request (from the program's first line to a little
after the request starts, as a warm-up run measured it), and waits for the process to end. A run
fails when the program ends on a signal, with another status than 0, with a sanitizer report, or
not within the hang limit (it is then killed). Sessions run side by side to load the machine:
`taskset -c 0,1 bench/app/quit_during_first_requests.py build/test/app/korvane --runs 1000
--sessions 4` holds two cores under four programs starting and quitting.

Prints, per session and in all: the runs, the failures by kind (with the program's output of each
kept in the work folder), how many quits came once the first request had started (the program had
opened libcurl for it), and how long the program took from SIGTERM to its end and from its line
"Shutdown complete" to its end (median, 99th percentile, slowest); last, the artwork requests the
stand-in answered and those a quit cut off.

The sanitizer build's leak check is switched off (ASAN_OPTIONS detect_leaks=0): it scans the
program's memory after the program has ended its own work, and its time is no part of the exit.
"""

import argparse
import http.server
import os
import random
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import struct
import zlib


def png(width, height):
    """A picture of one grey, as PNG bytes."""
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    rows = b"".join(b"\x00" + b"\x80" * width for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 0, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


class ArtworkServer(http.server.BaseHTTPRequestHandler):
    """Answers every request with a small picture, a little late, as a web server far away does."""

    PNG = b""

    def do_GET(self):
        time.sleep(0.05)
        try:
            self.send_response(200)
            self.send_header("Content-Type", "image/png")
            self.send_header("Content-Length", str(len(self.PNG)))
            self.end_headers()
            self.wfile.write(self.PNG)
            self.server.count("answered")
        except OSError:
            self.server.count("cut off")

    def log_message(self, *args):
        pass


class Server(http.server.ThreadingHTTPServer):
    """The stand-in, counting the requests it answered and those whose program went first."""

    def __init__(self):
        super().__init__(("127.0.0.1", 0), ArtworkServer)
        self.counts = {}
        self.lock = threading.Lock()

    def count(self, kind):
        with self.lock:
            self.counts[kind] = self.counts.get(kind, 0) + 1


def start_server():
    server = Server()
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class Desktop:
    """Xvfb, openbox, a session bus and a music player, in a folder of their own."""

    def __init__(self, folder, player, art_url):
        self.processes = []
        self.bus_pid = None
        try:
            self._start(folder, player, art_url)
        except Exception:
            self.close()
            raise

    def _start(self, folder, player, art_url):
        read, write = os.pipe()
        self.processes.append(subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        os.close(write)
        with os.fdopen(read) as display:
            number = display.readline().strip()
        bus = subprocess.run(
            ["dbus-daemon", "--session", "--print-address=1", "--print-pid=1", "--fork"],
            capture_output=True, text=True, check=True).stdout.split()
        self.bus_pid = int(bus[1])
        self.environment = dict(os.environ)
        for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY"):
            self.environment.pop(name, None)
        self.environment.update({
            "DISPLAY": ":" + number,
            "DBUS_SESSION_BUS_ADDRESS": bus[0],
            "XDG_CONFIG_HOME": os.path.join(folder, "config"),
            "XDG_DATA_HOME": os.path.join(folder, "data"),
            "XDG_CACHE_HOME": os.path.join(folder, "cache"),
            "XDG_RUNTIME_DIR": os.path.join(folder, "runtime"),
            "KORVANE_LOG_LEVEL": "info",
            "QT_XCB_GL_INTEGRATION": "none",
            "ASAN_OPTIONS": "detect_leaks=0",
        })
        os.makedirs(self.environment["XDG_RUNTIME_DIR"], mode=0o700)
        self.processes.append(subprocess.Popen(
            ["openbox"], env=self.environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        music = subprocess.Popen(
            [player, "bench", "Song", "Artist", "240", art_url], env=self.environment,
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.processes.append(music)
        if music.stdout.readline().strip() != "ready":
            raise RuntimeError("the music player did not start")
        # Its lines read on to the end, so that it never waits on a full pipe.
        threading.Thread(target=music.stdout.read, daemon=True).start()

    def close(self):
        for process in reversed(self.processes):
            process.kill()
            process.wait()
        if self.bus_pid:
            os.kill(self.bus_pid, signal.SIGTERM)


class Run:
    """One start of the program, quit with SIGTERM `delay` seconds after its first line."""

    def __init__(self, program, environment, delay, hang_limit):
        self.lines = []
        started = time.monotonic()
        process = subprocess.Popen([program], env=environment, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.PIPE, text=True, errors="replace")
        first_line = threading.Event()
        reader = threading.Thread(target=self._read, args=(process, started, first_line))
        reader.start()
        first_line.wait(hang_limit)
        time.sleep(delay)
        self.quit_at = time.monotonic() - started
        process.send_signal(signal.SIGTERM)
        try:
            self.status = process.wait(hang_limit)
            self.hung = False
        except subprocess.TimeoutExpired:
            process.kill()
            self.status = process.wait()
            self.hung = True
        self.ended_at = time.monotonic() - started
        reader.join()

    def _read(self, process, started, first_line):
        for line in process.stderr:
            self.lines.append((time.monotonic() - started, line.rstrip("\n")))
            first_line.set()
        first_line.set()

    def at(self, text):
        return next((moment for moment, line in self.lines if text in line), None)

    def failure(self):
        if self.hung:
            return "hung"
        if self.status < 0:
            return signal.Signals(-self.status).name
        if any("Sanitizer" in line for _, line in self.lines):
            return "sanitizer report"
        if self.status != 0:
            return "status %d" % self.status
        return None

    def after_first_request(self):
        opened = self.at("Opened libcurl")
        return opened is not None and opened <= self.quit_at


def quantile(values, fraction):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(fraction * len(ordered)))] if ordered else 0.0


class Tally:
    def __init__(self):
        self.runs = 0
        self.failures = {}
        self.to_end = []
        self.after_complete = []
        self.after_first_request = 0

    def add(self, run, folder):
        self.runs += 1
        failure = run.failure()
        if failure:
            self.failures[failure] = self.failures.get(failure, 0) + 1
            with open(os.path.join(folder, "failed-%d.log" % self.runs), "w") as log:
                log.write("quit at %.3f s, %s\n" % (run.quit_at, failure))
                for moment, line in run.lines:
                    log.write("%.3f %s\n" % (moment, line))
        self.to_end.append(run.ended_at - run.quit_at)
        complete = run.at("Shutdown complete")
        if complete is not None:
            self.after_complete.append(run.ended_at - complete)
        self.after_first_request += run.after_first_request()

    def merge(self, other):
        self.runs += other.runs
        for kind, count in other.failures.items():
            self.failures[kind] = self.failures.get(kind, 0) + count
        self.to_end += other.to_end
        self.after_complete += other.after_complete
        self.after_first_request += other.after_first_request

    def summary(self, name):
        failed = sum(self.failures.values())
        kinds = ", ".join("%s %d" % item for item in sorted(self.failures.items())) or "none"
        lines = ["%s: %d runs, %d failed (%s); %d quits after the first request started"
                 % (name, self.runs, failed, kinds, self.after_first_request)]
        for label, values in (("SIGTERM to end", self.to_end),
                              ('"Shutdown complete" to end', self.after_complete)):
            if values:
                lines.append("  %s: median %.3f s, 99th percentile %.3f s, slowest %.3f s"
                             % (label, statistics.median(values), quantile(values, 0.99),
                                max(values)))
        return "\n".join(lines)


def session(number, arguments, art_url, runs, results):
    folder = tempfile.mkdtemp(prefix="session-%d-" % number, dir=arguments.work)
    desktop = Desktop(folder, arguments.player, art_url)
    tally = Tally()
    try:
        # A warm-up run: from the first line to the moment libcurl opened for the artwork.
        warm = Run(arguments.program, desktop.environment, 3.0, arguments.hang_limit)
        first = warm.lines[0][0] if warm.lines else 0.0
        request = (warm.at("Opened libcurl") or first + 0.5) - first
        generator = random.Random(arguments.seed + number)
        for _ in range(runs):
            delay = generator.uniform(0.0, request + 0.1)
            tally.add(Run(arguments.program, desktop.environment, delay, arguments.hang_limit),
                      folder)
    finally:
        desktop.close()
    results[number] = tally
    print(tally.summary("session %d" % number), flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program", help="the program, e.g. build/test/app/korvane")
    parser.add_argument("--player", help="the tests' mpris_player (found beside the program)")
    parser.add_argument("--runs", type=int, default=1000, help="quits in all (1000)")
    parser.add_argument("--sessions", type=int, default=4, help="desktops side by side (4)")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--hang-limit", type=float, default=30.0,
                        help="seconds after SIGTERM that count as a hang (30)")
    parser.add_argument("--work", help="folder for the sessions and failed runs' logs")
    parser.add_argument("--artwork-side", type=int, default=2000,
                        help="the artwork's width and height in pixels (2000): the larger, the "
                             "longer the program decodes it once fetched")
    arguments = parser.parse_args()
    ArtworkServer.PNG = png(arguments.artwork_side, arguments.artwork_side)
    arguments.program = os.path.abspath(arguments.program)
    if not arguments.player:
        build = os.path.dirname(os.path.dirname(arguments.program))
        arguments.player = os.path.join(build, "platform", "testing", "bus", "mpris_player")
    arguments.work = arguments.work or tempfile.mkdtemp(prefix="korvane-quits-")
    print("work folder:", arguments.work, flush=True)
    server = start_server()
    art_url = "http://127.0.0.1:%d/art.png" % server.server_address[1]
    results = {}
    share, extra = divmod(arguments.runs, arguments.sessions)
    threads = [threading.Thread(target=session,
                                args=(number, arguments, art_url, share + (number < extra), results))
               for number in range(arguments.sessions)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    total = Tally()
    for tally in results.values():
        total.merge(tally)
    print(total.summary("all"))
    print("artwork requests: %d answered, %d cut off as the program ended"
          % (server.counts.get("answered", 0), server.counts.get("cut off", 0)))
    server.shutdown()
    return 1 if total.failures or len(results) < arguments.sessions else 0


if __name__ == "__main__":
    sys.exit(main())
