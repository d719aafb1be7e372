#!/usr/bin/env python3
"""Measures the module beside what a host would use instead and prints one table.

Each row is a ratio against its peer measured in the same run: rounds alternate the module and the
peer (A B A B ...), and each side gives its median and spread (the median absolute deviation).

  bench.py --native build/bench --win32 build/win32 --sdk build/sdk [--rounds 11]
  bench.py --smoke --native build/native      (or --win32 build/win32): every program once, smallest size

The Windows rows run `wine`, in the prefix and on the display that the caller's environment names
(make bench sets up both). The native rows read the data that make_bench_data.py wrote into
NATIVE/bench-data. --smoke asserts no timing: it fails only when a program fails or gives no number.
"""

import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

LANGUAGE = "DEU"
SCALES = [1, 10, 100]


class BenchError(Exception):
    """A measuring program failed; the message says which and how."""


def run(command, wine=False):
    """Runs a command and returns its standard output; Wine's output goes through a file, since its
    helper processes would keep a pipe open."""
    if wine:
        command = ["wine"] + command
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        rc = subprocess.run(command, stdout=out, stderr=err, stdin=subprocess.DEVNULL).returncode
        out.seek(0)
        err.seek(0)
        text, errors = out.read().decode(errors="replace"), err.read().decode(errors="replace")
    if rc != 0:
        raise BenchError(f"{' '.join(map(str, command))}: exit {rc}\n{text}{errors}")
    return text


def numbers(text, command):
    try:
        return [float(word) for word in text.split()]
    except ValueError:
        raise BenchError(f"{command}: no numbers in {text!r}") from None


class Sample:
    """The values of one side of a row over the rounds."""

    def __init__(self):
        self.values = []

    def median(self):
        return statistics.median(self.values)

    def spread(self):
        middle = self.median()
        return statistics.median(abs(value - middle) for value in self.values)


def alternate(rounds, measure_a, measure_b, width=1):
    """Runs the two measurements in turn, rounds times; each gives width numbers."""
    a = [Sample() for _ in range(width)]
    b = [Sample() for _ in range(width)]
    for _ in range(rounds):
        for samples, measure in ((a, measure_a), (b, measure_b)):
            for sample, value in zip(samples, measure()):
                sample.values.append(value)
    return a, b


def shown(sample, unit, digits):
    text = f"{sample.median():.{digits}f} {unit}"
    if len(sample.values) > 1:
        text += f" ±{sample.spread():.{digits}f}"
    return text


class Table:
    def __init__(self):
        self.rows = []

    def add(self, what, ours, peer, unit, digits, target, peer_name, difference=False):
        ratio = f"{ours.median() / peer.median():.2f}x" if peer.median() else "-"
        if difference:
            ratio += f" ({ours.median() - peer.median():+.{digits}f} {unit})"
        self.rows.append((what, shown(ours, unit, digits), f"{peer_name}: {shown(peer, unit, digits)}", ratio,
                          target))

    def print(self):
        header = ("what", "this module", "the alternative", "ratio", "target")
        widths = [max(len(row[i]) for row in self.rows + [header]) for i in range(len(header))]
        for row in [header, tuple("-" * w for w in widths)] + self.rows:
            print("| " + " | ".join(cell.ljust(w) for cell, w in zip(row, widths)) + " |")


def constant(value):
    sample = Sample()
    sample.values.append(value)
    return sample


def windows_rows(table, args, rounds):
    win32 = Path(args.win32).resolve()
    binary = win32 / "bin"
    sdk = Path(args.sdk).resolve() if args.sdk else None
    dll = sdk / "bin" / "Brenthax2.dll" if sdk and (sdk / "bin" / "Brenthax2.dll").exists() else binary / "Brenthax2.dll"
    host = str(binary / "bench_host.exe")

    # The SDK's DLL against the same DLL with nothing but what a host loads.
    with tempfile.TemporaryDirectory() as folder:
        stripped = Path(folder) / "Brenthax2.dll"
        shutil.copyfile(dll, stripped)
        run([args.strip, "--strip-all", str(stripped)])
        size = dll.stat().st_size / 1e6
        table.add("DLL in the SDK", constant(size), constant(stripped.stat().st_size / 1e6), "MB", 2,
                  "under 1.2 MB", "stripped")

    for server in (dll, binary / "BareComServer.dll"):
        run(["regsvr32", "/s", str(server)], wine=True)
    # An offer a user chose never to see again would not show.
    subprocess.run(["wine", "reg", "delete", r"HKCU\Software\Quorl", "/f"], stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL)

    def measure(*words):
        return lambda: numbers(run([host, *words], wine=True), f"bench_host {' '.join(words)}")

    ours, bare = alternate(rounds, measure("memory", "weblink"), measure("memory", "bare"))
    table.add("memory after load + first object", ours[0], bare[0], "MiB", 2,
              "at most 3 MiB above the bare DLL", "bare COM DLL", difference=True)

    ours, bare = alternate(rounds, measure("start", "weblink"), measure("start", "bare"))
    table.add("process start to first CoCreateInstance (WebLink)", ours[0], bare[0], "ms", 1, "at most 1.15x",
              "bare COM DLL")

    # As a host meets it: its start has set the module's language (and so loaded the common controls)
    # before it asks for an offer. Then the same offer as the process's first call into the module.
    ours, bare = alternate(rounds, measure("show", "offer"), measure("show", "bare"), width=2)
    table.add("ShowSpecialOffer to visible", ours[0], bare[0], "ms", 1, "at most 1.3x", "bare dialog")
    table.add("ShowSpecialOffer to painted", ours[1], bare[1], "ms", 1, "at most 1.6x", "bare dialog")
    ours, bare = alternate(rounds, measure("show", "first"), measure("show", "bare"), width=2)
    table.add("the same as the process's first call, to visible", ours[0], bare[0], "ms", 1, "", "bare dialog")
    table.add("the same as the process's first call, to painted", ours[1], bare[1], "ms", 1, "", "bare dialog")


def native_rows(table, args, rounds, scales, min_time):
    native = Path(args.native).resolve()
    program = str(native / "tools" / "bench" / "bench_dictionary")
    data = native / "bench-data"

    for scale in scales:
        folder = data / f"{scale}x"

        def first(*words):
            return lambda: numbers(run([program, "first", *words]), "bench_dictionary first")

        ours, peer = alternate(rounds, first("ours", str(folder / "Dictionary.bin"), LANGUAGE),
                               first("gettext", str(folder / "locale"), LANGUAGE))
        target = "at most 1.0x" if scale == 1 else "at most 3x" if scale == 100 else ""
        table.add(f"dictionary load + one language, fresh process, {scale}x", ours[0], peer[0], "µs", 1, target,
                  "gettext first dgettext")

    def loop(name, scale):
        def measure():
            text = run([program, "loops", str(data), LANGUAGE, str(scale), f"--benchmark_filter=^{name}/{scale}x$",
                        "--benchmark_format=json", f"--benchmark_min_time={min_time}"])
            results = json.loads(text)["benchmarks"]
            if len(results) != 1:
                raise BenchError(f"bench_dictionary loops: no result for {name}/{scale}x")
            return [results[0]["real_time"]]
        return measure

    for scale in scales:
        ours, peer = alternate(rounds, loop("TranslateText", scale), loop("dgettext", scale))
        table.add(f"TranslateText hit, {scale}x", ours[0], peer[0], "ns", 1, "below 1.0x", "gettext dgettext")


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--native", help="the native build with bench_dictionary and bench-data")
    parser.add_argument("--win32", help="the Windows build with bench_host.exe and BareComServer.dll")
    parser.add_argument("--sdk", help="the installed SDK whose DLL is measured (else the build's)")
    parser.add_argument("--rounds", type=int, default=11)
    parser.add_argument("--strip", default="i686-w64-mingw32-strip")
    parser.add_argument("--smoke", action="store_true", help="each program once at the smallest size")
    args = parser.parse_args(argv)
    if not args.native and not args.win32:
        parser.error("give --native, --win32 or both")
    rounds = 1 if args.smoke else args.rounds
    scales = [1] if args.smoke else SCALES
    table = Table()
    try:
        if args.win32:
            windows_rows(table, args, rounds)
        if args.native:
            native_rows(table, args, rounds, scales, 0.001 if args.smoke else 0.2)
    except BenchError as error:
        print(f"bench: {error}", file=sys.stderr)
        return 1
    print(f"rounds: {rounds}, language {LANGUAGE}; medians ± median absolute deviation")
    table.print()
    return 0


if __name__ == "__main__":
    sys.exit(main())
