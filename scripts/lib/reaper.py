#!/usr/bin/env python3
"""Runs a command as a child subreaper, so that whatever it leaves running comes back here.

    reaper.py [--namespace FILE] LABEL COMMAND...

Processes the command starts and abandons (daemons, orphans of killed parents) are re-parented
to this process instead of init. With --namespace, FILE names a mount namespace the command
made for itself (as /proc/self/ns/mnt reads inside it, written there by the command): every
process still in it afterwards is the command's too. Once the command has ended, what is still
running after a short grace period is named on standard error, stopped, and the exit status is
3 if the command itself succeeded; otherwise it is the command's.
"""
import ctypes
import os
import signal
import subprocess
import sys
import time

PR_SET_CHILD_SUBREAPER = 36
GRACE_SECONDS = 10


def children_of(pid):
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat", "rb") as f:
                stat = f.read()
        except OSError:
            continue
        # The command name is in parentheses and may hold spaces or parentheses itself.
        fields = stat[stat.rindex(b")") + 2:].split()
        if fields[0] != b"Z" and int(fields[1]) == pid:
            found.append(int(entry))
    return found


def tree(pid):
    out = []
    for child in children_of(pid):
        out.append(child)
        out.extend(tree(child))
    return out


def in_namespace(namespace):
    if not namespace:
        return []
    found = []
    for entry in os.listdir("/proc"):
        if entry.isdigit() and int(entry) != os.getpid():
            try:
                if os.readlink(f"/proc/{entry}/ns/mnt") == namespace:
                    found.append(int(entry))
            except OSError:
                pass
    return found


def describe(pid):
    try:
        with open(f"/proc/{pid}/cmdline", "rb") as f:
            cmd = f.read().replace(b"\0", b" ").decode(errors="replace").strip()
        uid = os.stat(f"/proc/{pid}").st_uid
    except OSError:
        return f"{pid} (gone)"
    return f"pid {pid} uid {uid}: {cmd}"


def reap():
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            return


def main():
    args = sys.argv[1:]
    namespace_file = None
    if args[0] == "--namespace":
        namespace_file, args = args[1], args[2:]
    label, command = args[0], args[1:]
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        print(f"reaper: cannot become a subreaper: {os.strerror(ctypes.get_errno())}", file=sys.stderr)
        return 1
    child = subprocess.Popen(command)
    # An interrupt reaches the whole foreground group; a termination is passed on.
    signal.signal(signal.SIGINT, signal.SIG_IGN)
    signal.signal(signal.SIGTERM, lambda *_: child.terminate())
    status = child.wait()
    if status < 0:  # ended by a signal
        status = 128 - status

    namespace = ""
    if namespace_file:
        try:
            with open(namespace_file) as f:
                namespace = f.read().strip()
        except OSError:
            pass
    me = os.getpid()

    def remaining():
        return sorted(set(tree(me)) | set(in_namespace(namespace)))

    deadline = time.monotonic() + GRACE_SECONDS
    left = remaining()
    while left and time.monotonic() < deadline:
        reap()
        time.sleep(0.2)
        left = remaining()
    if not left:
        return status
    print(f"FAILED: still running after the {label}:", file=sys.stderr)
    for pid in left:
        print(f"  {describe(pid)}", file=sys.stderr)
    for sig in (signal.SIGTERM, signal.SIGKILL):
        for pid in remaining():
            try:
                os.kill(pid, sig)
            except ProcessLookupError:
                pass
        deadline = time.monotonic() + 5
        while remaining() and time.monotonic() < deadline:
            reap()
            time.sleep(0.1)
    reap()
    return status if status != 0 else 3


if __name__ == "__main__":
    sys.exit(main())
