#!/usr/bin/env python3
"""Monkey test: random clicks, drags, menu choices and key presses on a real
zorbatel or zorbatel2 under its own Xvfb, for a given time.

The program must never crash or hang: it stays alive (or ends normally, when
the monkey happened to answer yes to the exit question; it is then started
again), keeps a window on the screen, does not spin, and is not frozen: when
no input comes, its main thread waits for events in its event loop, not in
some other call. It runs from a copy of its folder with its sound module and
sounds, so every answer plays a sound; --cut-sound cuts one of the sounds
off halfway, as a half-copied sound folder leaves it. The input sequence
follows the seed; the program draws its questions from the clock, so a run
repeats the input, not every question. A failure prints the seed and the
command that repeats the run.

    python3 tests/monkey/monkey.py --program build/default/bin/zorbatel2 --seconds 60 [--seed N] [--cut-sound no.wav]
"""

import argparse
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# Leaks of the libraries under Qt, which are not ours to mend.
LEAK_SUPPRESSIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "lsan.supp")

SCREEN_W, SCREEN_H = 1024, 768
KEYS = ["Tab", "shift+Tab", "space", "Return", "Escape", "Up", "Down", "Left", "Right",
        "Home", "End", "a", "z", "1", "F1", "F4", "alt", "alt+e", "alt+l", "ctrl+w", "ctrl+q"]
CHECK_EVERY = 5.0      # seconds between health checks
QUIET_FOR = 1.0        # seconds without input before a health check
SPIN_SHARE = 0.8       # share of one core used while quiet that counts as spinning
NO_WINDOW_FOR = 8.0    # seconds alive with no visible window that count as stuck
QUIET_SAMPLES = 10     # looks at the main thread's system call while quiet
EVENT_WAITS = {"7", "271", "232", "281"}  # poll, ppoll, epoll_wait, epoll_pwait: an event loop at rest


class Failure(Exception):
    pass


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=False,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def start_xvfb(work):
    display_file = os.path.join(work, "display")
    with open(display_file, "w") as out, open(os.path.join(work, "xvfb.log"), "w") as log:
        server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(out.fileno()), "-screen", "0", f"{SCREEN_W}x{SCREEN_H}x24",
             "-nolisten", "tcp"], pass_fds=(out.fileno(),), stdout=log, stderr=log)
    for _ in range(100):
        with open(display_file) as f:
            number = f.read().strip()
        if number:
            return server, ":" + number
        time.sleep(0.1)
    server.kill()
    raise SystemExit("monkey: Xvfb did not start")


def program_copy(program, work, cut_sound=None):
    """A copy of the program folder (program, sound module, sounds,
    translation and settings files), so that a language chosen at random
    stays in it; `cut_sound` names a sound cut off halfway."""
    source = os.path.dirname(os.path.abspath(program))
    folder = os.path.join(work, "bin")
    os.makedirs(folder)
    shutil.copy2(program, folder)
    for name in os.listdir(source):
        path = os.path.join(source, name)
        if name.endswith((".lng", ".ini")) or name == "zorbatel_sound.so":
            shutil.copy2(path, folder)
        elif name == "suoni":
            shutil.copytree(path, os.path.join(folder, name))
    if cut_sound:
        sound = os.path.join(folder, "suoni", cut_sound)
        os.truncate(sound, os.path.getsize(sound) // 2)
    return os.path.join(folder, os.path.basename(program))


class Program:
    def __init__(self, path, env, log):
        self.path, self.env, self.log = path, env, log
        self.process = None
        self.starts = 0

    def start(self):
        self.process = subprocess.Popen([self.path], env=self.env, stdout=self.log, stderr=self.log,
                                        stdin=subprocess.DEVNULL)
        self.starts += 1
        deadline = time.time() + 20
        while time.time() < deadline:
            if self.windows():
                return
            if self.process.poll() is not None:
                raise Failure(f"ended with status {self.process.returncode} while starting")
            time.sleep(0.1)
        raise Failure("showed no window within 20 seconds of its start")

    def windows(self):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                               capture_output=True, text=True, check=False)
        return found.stdout.split()

    def main_thread_call(self):
        """The system call the main thread waits in, as a number, "running",
        or None once the program has ended."""
        try:
            with open(f"/proc/{self.process.pid}/task/{self.process.pid}/syscall") as f:
                return f.read().split()[0]
        except (OSError, IndexError):
            return None

    def cpu_seconds(self):
        with open(f"/proc/{self.process.pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def click(rng):
    xdotool("mousemove", rng.randrange(SCREEN_W), rng.randrange(SCREEN_H))
    xdotool("click", rng.choice([1, 1, 1, 1, 3]))


def drag(rng):
    """A real drag: press, small steps that start it, then on to the target."""
    x, y = rng.randrange(SCREEN_W), rng.randrange(SCREEN_H)
    tx, ty = rng.randrange(SCREEN_W), rng.randrange(SCREEN_H)
    xdotool("mousemove", x, y)
    xdotool("mousedown", 1)
    for step in range(1, 4):
        xdotool("mousemove", x + 5 * step, y + 5 * step)
        time.sleep(0.05)
    for step in range(1, 5):
        xdotool("mousemove", x + (tx - x) * step // 4, y + (ty - y) * step // 4)
        time.sleep(0.05)
    xdotool("mouseup", 1)


def menu_choice(rng):
    """A menu of the menu bar at the top of the window, then one of its entries."""
    xdotool("mousemove", rng.randrange(4, 320), rng.randrange(3, 18))
    xdotool("click", 1)
    time.sleep(0.1)
    if rng.random() < 0.5:
        xdotool("mousemove", rng.randrange(4, 320), rng.randrange(20, 200))
        xdotool("click", 1)
    else:
        xdotool("key", *rng.choices(["Down", "Up", "Right", "Left"], k=rng.randrange(1, 4)), rng.choice(["Return", "Escape"]))


def key(rng):
    xdotool("key", rng.choice(KEYS))


def shot(folder, actions):
    os.makedirs(folder, exist_ok=True)
    subprocess.run(["import", "-window", "root", os.path.join(folder, f"after-{actions:05d}.png")], check=False)


ACTIONS = [(click, 45), (drag, 15), (menu_choice, 15), (key, 25)]


def check_health(program, rng_pause):
    """Alive (or ended normally: started again), a window shown, not spinning."""
    status = program.process.poll()
    if status is not None:
        if status != 0:
            raise Failure(f"ended with status {status}" + (" (a signal)" if status < 0 else ""))
        program.start()
        return
    before = program.cpu_seconds()
    calls = []
    for _ in range(QUIET_SAMPLES):
        time.sleep(rng_pause / QUIET_SAMPLES)
        if program.process.poll() is not None:
            return check_health(program, rng_pause)
        calls.append(program.main_thread_call())
    busy = (program.cpu_seconds() - before) / rng_pause
    if busy > SPIN_SHARE:
        raise Failure(f"hangs: it used {busy:.0%} of a core while no input came")
    if not any(call in EVENT_WAITS or call in ("running", None) for call in calls):
        raise Failure(f"is frozen: while no input came, its main thread waited in system call {calls[-1]}, "
                      "never for events")
    deadline = time.time() + NO_WINDOW_FOR
    while not program.windows():
        if program.process.poll() is not None:
            return check_health(program, rng_pause)
        if time.time() > deadline:
            raise Failure(f"runs with no window on the screen for {NO_WINDOW_FOR:.0f} seconds")
        time.sleep(0.2)


def run(args):
    rng = random.Random(args.seed)
    work = tempfile.mkdtemp(prefix="monkey-")
    server = program = None
    log_path = os.path.join(work, "program.log")
    try:
        server, display = start_xvfb(work)
        os.environ["DISPLAY"] = display  # for xdotool
        runtime = os.path.join(work, "runtime")
        os.makedirs(runtime, mode=0o700)
        env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=runtime, HOME=work,
                   XDG_CONFIG_HOME=os.path.join(work, "config"))
        # The program starts no speech service of its own: one started from
        # a run would outlive it.
        os.makedirs(os.path.join(work, "config", "speech-dispatcher"))
        with open(os.path.join(work, "config", "speech-dispatcher", "speechd.conf"), "w") as conf:
            conf.write("DisableAutoSpawn\n")
        env.pop("QT_QPA_PLATFORM", None)
        env.setdefault("LSAN_OPTIONS", "suppressions=" + LEAK_SUPPRESSIONS)
        with open(log_path, "w") as log:
            program = Program(program_copy(args.program, work, args.cut_sound), env, log)
            program.start()
            actions = 0
            deadline = time.time() + args.seconds
            next_check = time.time() + CHECK_EVERY
            while time.time() < deadline:
                action = rng.choices([a for a, _ in ACTIONS], weights=[w for _, w in ACTIONS])[0]
                action(rng)
                actions += 1
                time.sleep(rng.uniform(0.0, 0.08))
                if program.process.poll() is not None or time.time() >= next_check:
                    check_health(program, QUIET_FOR)
                    next_check = time.time() + CHECK_EVERY
                    if args.shots:
                        shot(args.shots, actions)
            check_health(program, QUIET_FOR)
        cut = f", {args.cut_sound} cut off" if args.cut_sound else ""
        print(f"monkey: {os.path.basename(args.program)} took {actions} actions in {args.seconds} s "
              f"(seed {args.seed}, started {program.starts} times{cut})")
        return 0
    except Failure as failure:
        print(f"monkey: FAILED: {os.path.basename(args.program)} {failure} (seed {args.seed})")
        cut = f" --cut-sound {args.cut_sound}" if args.cut_sound else ""
        print(f"monkey: repeat with: python3 {sys.argv[0]} --program {args.program} "
              f"--seconds {args.seconds} --seed {args.seed}{cut}")
        with open(log_path, errors="replace") as log:
            tail = log.readlines()[-30:]
        if tail:
            print("monkey: the program's last output:\n" + "".join(tail), end="")
        return 1
    finally:
        if program:
            program.stop()
        if server:
            server.send_signal(signal.SIGTERM)
            server.wait()
        shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--program", required=True, help="path of zorbatel or zorbatel2")
    parser.add_argument("--seconds", type=float, default=60)
    parser.add_argument("--seed", type=int, default=random.SystemRandom().randrange(1 << 31))
    parser.add_argument("--shots", help="folder for a screenshot at each health check")
    parser.add_argument("--cut-sound", help="a sound of suoni/ (si1.wav .. si4.wav, no.wav) to cut off halfway")
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            raise SystemExit(f"monkey: missing tool {tool}")
    print(f"monkey: seed {args.seed}", flush=True)
    return run(args)


if __name__ == "__main__":
    sys.exit(main())
