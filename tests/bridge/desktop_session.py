"""A private desktop for one run of the program: a virtual X display with a window manager, a
session bus, the accessibility bus and the program itself, all in a temporary folder that goes with
the session. Nothing here sleeps for a fixed time: each step waits on a state with a deadline."""

import http.server
import os
import shutil
import signal
import subprocess
import tempfile
import threading
import time

ACCESSIBILITY_BUS_LAUNCHER_PLACES = (
    "/usr/libexec/at-spi-bus-launcher",
    "/usr/lib/at-spi2-core/at-spi-bus-launcher",
)


class SessionError(RuntimeError):
    pass


def wait_until(predicate, timeout, what, interval=0.02):
    """Polls `predicate` until it returns something true, for at most `timeout` seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise SessionError("timed out waiting for " + what)
        time.sleep(interval)


class RegistrationServer:
    """Answers every request with 200 on the loopback interface and keeps the paths asked for."""

    def __init__(self):
        targets = self.targets = []

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                targets.append(self.path)
                body = b"ok"
                self.send_response(200)
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def log_message(self, *args):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    @property
    def address(self):
        return "http://127.0.0.1:%d" % self.server.server_address[1]

    def close(self):
        self.server.shutdown()
        self.server.server_close()


class DesktopSession:
    """Starts Xvfb, openbox, a session bus and the accessibility bus; `start_program` then starts
    the program on it with a storage folder and a home of its own."""

    def __init__(self, program, screen="1400x1400x24"):
        self.program = program
        self.root = tempfile.mkdtemp(prefix="pelmora-bridge-")
        self.screen = screen
        self.processes = []
        self.app = None
        self.env = None

    # -- the desktop --------------------------------------------------------------------------

    def __enter__(self):
        try:
            self._start_desktop()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()

    def _folder(self, name, mode=0o700):
        path = os.path.join(self.root, name)
        os.makedirs(path, mode=mode, exist_ok=True)
        os.chmod(path, mode)
        return path

    def _spawn(self, args, **kwargs):
        log = open(os.path.join(self.root, os.path.basename(args[0]) + ".log"), "ab")
        process = subprocess.Popen(args, env=self.env, stdout=kwargs.pop("stdout", log), stderr=log,
                                   stdin=subprocess.DEVNULL, start_new_session=True, **kwargs)
        self.processes.append(process)
        return process

    def _start_desktop(self):
        home = self._folder("home")
        env = {
            "PATH": self._folder("bin") + ":/usr/bin:/bin",
            "HOME": home,
            "XDG_RUNTIME_DIR": self._folder("runtime"),
            "XDG_CONFIG_HOME": self._folder("home/.config"),
            "XDG_DATA_HOME": self._folder("home/.local/share"),
            "XDG_CACHE_HOME": self._folder("home/.cache"),
            "XDG_CONFIG_DIRS": "/etc/xdg",
            "XDG_DATA_DIRS": "/usr/local/share:/usr/share",
            "LANG": "C.UTF-8",
        }
        self.env = env
        self._write_fake_mail_programs()

        # The display: Xvfb picks a free number and writes it to the pipe.
        read_fd, write_fd = os.pipe()
        xvfb = self._spawn(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", self.screen,
                            "-nolisten", "tcp", "-noreset"], pass_fds=(write_fd,))
        os.close(write_fd)
        number = b""
        with os.fdopen(read_fd, "rb") as pipe:
            while not number.endswith(b"\n"):
                chunk = pipe.read(1)
                if not chunk:
                    raise SessionError("Xvfb did not start (see %s/Xvfb.log)" % self.root)
                number += chunk
        env["DISPLAY"] = ":" + number.decode().strip()
        if xvfb.poll() is not None:
            raise SessionError("Xvfb ended at once")

        # The session bus, its address read from its own output.
        bus = self._spawn(["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"],
                          stdout=subprocess.PIPE)
        address = bus.stdout.readline().decode().strip()
        if not address:
            raise SessionError("the session bus did not start")
        env["DBUS_SESSION_BUS_ADDRESS"] = address

        # The window manager; its start-up command says when it is running.
        ready = os.path.join(self.root, "wm-ready")
        self._spawn(["openbox", "--sm-disable", "--startup", "touch " + ready])
        wait_until(lambda: os.path.exists(ready), 20, "the window manager")

        # The accessibility bus; the registry on it is started by the bus itself when asked for.
        launcher = next((p for p in ACCESSIBILITY_BUS_LAUNCHER_PLACES if os.path.exists(p)), None)
        if not launcher:
            raise SessionError("the accessibility bus launcher is not installed")
        self._spawn([launcher, "--launch-immediately"])
        wait_until(self._a11y_bus_up, 20, "the accessibility bus")

    def _a11y_bus_up(self):
        probe = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                                "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                               env=self.env, capture_output=True, timeout=10)
        return probe.returncode == 0 and b"unix:" in probe.stdout

    def _write_fake_mail_programs(self):
        # Mail programs and the desktop's opener, first in PATH, leave a mark and start nothing.
        bin_dir = os.path.join(self.root, "bin")
        self.mail_marks = self._folder("mail-programs")
        for name in ("thunderbird", "evolution", "xdg-open", "gio", "kde-open", "gnome-open",
                     "exo-open", "x-www-browser", "sensible-browser"):
            path = os.path.join(bin_dir, name)
            with open(path, "w") as script:
                script.write("#!/bin/sh\nprintf '%%s\\n' \"$@\" > '%s/%s.args'\n" % (self.mail_marks, name))
            os.chmod(path, 0o700)

    def mail_programs_started(self):
        return sorted(f[:-5] for f in os.listdir(self.mail_marks) if f.endswith(".args"))

    # -- the program --------------------------------------------------------------------------

    def start_program(self, device, registered=True, extra_args=()):
        # Each program of the session starts on a storage folder of its own, as on a first run.
        self.stop_program()
        shutil.rmtree(os.path.join(self.root, "storage"), ignore_errors=True)
        for mark in os.listdir(self.mail_marks):
            os.remove(os.path.join(self.mail_marks, mark))
        self.storage = self._folder("storage")
        if registered:
            open(os.path.join(self.storage, "firstEntry"), "w").close()
        env = dict(self.env)
        # The sanitizer build's settings reach the program, so that a finding ends it. The X11
        # keyboard library reads its keymap names with strndup past their ends, which strict string
        # checks take for an overflow before the program has run a line of its own: not for it.
        for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if name in os.environ:
                env[name] = os.environ[name]
        if "ASAN_OPTIONS" in env:
            env["ASAN_OPTIONS"] += ":strict_string_checks=0"
        env.update({
            "QT_QPA_PLATFORM": "xcb",
            "QT_ACCESSIBILITY": "1",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        })
        log = open(os.path.join(self.root, "pelmora.log"), "ab")
        self.app = subprocess.Popen([self.program, "--device", device, "--storage", self.storage,
                                     *extra_args], env=env, stdout=log, stderr=log,
                                    stdin=subprocess.DEVNULL, start_new_session=True)
        return self.app

    def program_log(self):
        try:
            with open(os.path.join(self.root, "pelmora.log"), "rb") as f:
                return f.read().decode(errors="replace")
        except OSError:
            return ""

    def outbox(self):
        folder = os.path.join(self.storage, "outbox")
        if not os.path.isdir(folder):
            return []
        return sorted(os.path.join(folder, f) for f in os.listdir(folder) if f.endswith(".eml"))

    # -- the end ------------------------------------------------------------------------------

    def stop_program(self):
        if self.app and self.app.poll() is None:
            self.app.terminate()
            try:
                self.app.wait(10)
            except subprocess.TimeoutExpired:
                self.app.kill()
                self.app.wait()

    def close(self):
        self.stop_program()
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for process in reversed(self.processes):
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
        if os.environ.get("PELMORA_BRIDGE_KEEP"):
            print("session folder kept:", self.root)
        else:
            shutil.rmtree(self.root, ignore_errors=True)
