#!/usr/bin/python3
"""Mutation measure of the tests: how many small faults put into the sources
of a folder the tests catch.

For each folder given, the script lists the places of five simple
mutations in its C++ sources (a condition negated, a comparison shifted by
one or turned round, && and || swapped, a call statement deleted, 1 added to
a number), draws a sample of them, and for each one in turn: writes the
mutated source, rebuilds the ci preset (Ninja rebuilds what depends on that
file), runs the tests whose programs were rebuilt (every test when a program
that tests run, such as cvtool, was rebuilt), and puts the source back. A
mutant is killed when a test fails or runs out of time, survives when all
pass; one that does not compile is counted apart and left out of the share.

The source is restored in a finally block, after a signal too, and a copy of
it is kept beside it (NAME.mutate-backup) while it is mutated, which the next
run puts back should this one be killed outright. At the end the script
checks that git sees no change left in the folders.

    /usr/bin/python3 tools/mutate.py library platform --sample 30 --seed 1

--files narrows the places to the sources named, each as a path from the
top of the tree, with a range of lines after a colon to take only part of
it (store/cv_store.cpp:279-315, both lines included). With folders, each
folder keeps the places of the named files inside it; without, the named
files make one group, "files", sampled as one:

    /usr/bin/python3 tools/mutate.py --files resume/cv_twin.cpp \
        store/cv_store.cpp:279-315 --sample 20 --seed 11

Run from the top of the source tree, after the ci preset has been built.
"""

import argparse
import json
import os
import random
import re
import signal
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BACKUP = ".mutate-backup"
# Programs that tests start: a change to one of them can fail any test.
SHARED_PROGRAMS = {"cvtool", "cvtool-pdf", "lock_holder"}
# Programs or modules that one test starts or loads.
PROGRAM_TESTS = {
    "cv-library-preview.so": {"library_preview"},
    "cv-library-preview": {"library_preview"},
    "render_environment_probe": {"render_safe_page"},
}


class Interrupted(Exception):
    pass


def on_signal(signum, _frame):
    raise Interrupted(f"signal {signum}")


# ---------------------------------------------------------------------------
# Where the mutations go


def code_mask(text):
    """The text with comments, string and character literals and
    preprocessor lines blanked out (same length), so that mutations only
    touch code."""
    out = list(text)
    i, n = 0, len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start and c == "#":
            while i < n and text[i] != "\n":
                out[i] = " "
                i += 1
            continue
        if c == "\n":
            line_start = True
            i += 1
            continue
        if not c.isspace():
            line_start = False
        if text.startswith("//", i):
            while i < n and text[i] != "\n":
                out[i] = " "
                i += 1
            continue
        if text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            for k in range(i, end):
                if text[k] != "\n":
                    out[k] = " "
            i = end
            continue
        raw = re.match(r'u8R"|uR"|R"', text[i:i + 4])
        if raw and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            start = i + raw.end()
            paren = text.find("(", start)
            delim = text[start:paren]
            end = text.find(")" + delim + '"', paren)
            end = n if end < 0 else end + len(delim) + 2
            for k in range(i, end):
                if text[k] != "\n":
                    out[k] = " "
            i = end
            continue
        if c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isdigit():
                i += 1  # a digit separator: 30'000
                continue
            k = i + 1
            while k < n and text[k] != c and text[k] != "\n":
                k += 2 if text[k] == "\\" else 1
            for j in range(i, min(k + 1, n)):
                out[j] = " "
            i = k + 1
            continue
        i += 1
    return "".join(out)


def matching_paren(mask, open_at):
    depth = 0
    for k in range(open_at, len(mask)):
        if mask[k] == "(":
            depth += 1
        elif mask[k] == ")":
            depth -= 1
            if depth == 0:
                return k
    return -1


COMPARISONS = {" < ": " <= ", " <= ": " < ", " > ": " >= ", " >= ": " > ",
               " == ": " != ", " != ": " == "}
LOGIC = {" && ": " || ", " || ": " && "}
STATEMENT_START = re.compile(r"\n([ \t]+)((?:[A-Za-z_][\w:]*(?:\(\))?(?:->|\.))*[A-Za-z_][\w:<>]*)\(")
KEYWORDS = {"return", "if", "while", "for", "switch", "case", "delete", "throw",
            "emit", "Q_UNUSED", "Q_ASSERT", "static_assert", "sizeof", "co_return"}


def mutations_of(path, text):
    """Every mutation of one source: (offset, old, new, kind)."""
    mask = code_mask(text)
    found = []
    for m in re.finditer(r"\b(if|while)\s*\(", mask):
        open_at = m.end() - 1
        close = matching_paren(mask, open_at)
        if close < 0:
            continue
        old = text[open_at:close + 1]
        inner = old[1:-1]
        if inner.startswith("const ") or "; " in inner:
            continue  # an if with an initialiser
        found.append((open_at, old, "(!" + old + ")", "negate condition"))
    for op, new in COMPARISONS.items():
        for m in re.finditer(re.escape(op), mask):
            found.append((m.start(), op, new, "comparison " + op.strip() + " -> " + new.strip()))
    for op, new in LOGIC.items():
        for m in re.finditer(re.escape(op), mask):
            found.append((m.start(), op, new, op.strip() + " -> " + new.strip()))
    for m in STATEMENT_START.finditer(mask):
        # A declaration (QFile file(path);) has a space before its name and
        # does not match; a keyword does.
        first = re.split(r"[:.\-<]", m.group(2))[0]
        if first in KEYWORDS:
            continue
        open_at = m.end() - 1
        close = matching_paren(mask, open_at)
        if close < 0 or mask[close + 1:close + 2] != ";":
            continue
        start = m.start(1)
        old = text[start:close + 2]
        if "\n" in mask[m.end():close] and mask[m.end():close].count("{"):
            continue  # a call with a lambda body: too much at once
        # An empty block in its place: also the body of an if without braces.
        found.append((start, old, "{}", "delete call"))
    for m in re.finditer(r"(?<![\w.'])(\d+)(?![\w.'])", mask):
        value = int(m.group(1))
        found.append((m.start(), m.group(1), str(value + 1), "constant + 1"))
    return found


FILES_GROUP = "files"


def parse_files(named):
    """{path from the top: (first line, last line) or None} of --files,
    FILE or FILE:FIRST-LAST."""
    chosen = {}
    for given in named:
        path, _, lines = given.partition(":")
        path = os.path.normpath(path)
        if not os.path.isfile(os.path.join(ROOT, path)):
            raise SystemExit(f"--files: no file {path}")
        span = None
        if lines:
            m = re.fullmatch(r"(\d+)-(\d+)", lines)
            if not m or int(m.group(1)) > int(m.group(2)):
                raise SystemExit(f"--files: {given}: lines as FIRST-LAST")
            span = (int(m.group(1)), int(m.group(2)))
        if path in chosen:
            raise SystemExit(f"--files: {path} named twice")
        chosen[path] = span
    return chosen


def sites_of(folder, path):
    text = open(os.path.join(ROOT, path), encoding="utf-8").read()
    return [{"folder": folder, "file": path, "offset": offset, "old": old, "new": new,
             "kind": kind, "line": text.count("\n", 0, offset) + 1}
            for offset, old, new, kind in mutations_of(path, text)]


def collect(folders, files=None):
    """Every place of the folders' sources, or only of the files (a dict
    from parse_files) when given."""
    sites = []
    if files is not None and not folders:
        for path in files:
            sites += sites_of(FILES_GROUP, path)
    for folder in folders:
        base = os.path.join(ROOT, folder)
        for dirpath, _dirs, names in os.walk(base):
            for name in sorted(names):
                path = os.path.relpath(os.path.join(dirpath, name), ROOT)
                if files is None and name.endswith(".cpp"):
                    sites += sites_of(folder, path)
                elif files is not None and path in files:
                    sites += sites_of(folder, path)
    if files is not None:
        outside = [p for p in files if folders and not any(
            p.startswith(os.path.normpath(f) + os.sep) for f in folders)]
        if outside:
            raise SystemExit("--files: not in the folders given: " + " ".join(outside))
        sites = [s for s in sites if files[s["file"]] is None
                 or files[s["file"]][0] <= s["line"] <= files[s["file"]][1]]
    return sites


# ---------------------------------------------------------------------------
# Building and testing


def build_dir(preset):
    return os.path.join(ROOT, "build", preset)


def build(preset, jobs, timeout):
    run = subprocess.run(["cmake", "--build", "--preset", preset, "--parallel", str(jobs)],
                         cwd=ROOT, capture_output=True, text=True, errors="replace",
                         timeout=timeout)
    return run.returncode == 0


def test_programs(preset):
    run = subprocess.run(["ctest", "--preset", preset, "--show-only=json-v1"], cwd=ROOT,
                         capture_output=True, text=True, check=True)
    tests = {}
    for test in json.loads(run.stdout)["tests"]:
        command = test.get("command") or []
        tests[test["name"]] = command[0] if command else None
    return tests


def built_files(preset):
    """Every executable or library of the build with its change time."""
    stamps = {}
    for dirpath, dirs, files in os.walk(build_dir(preset)):
        dirs[:] = [d for d in dirs if not d.endswith("_autogen") and d != "CMakeFiles"]
        for name in files:
            path = os.path.join(dirpath, name)
            if name.endswith((".a", ".so")) or (os.access(path, os.X_OK) and "." not in name):
                stamps[path] = os.stat(path).st_mtime_ns
    return stamps


def affected_tests(before, after, tests):
    changed = {p for p, t in after.items() if before.get(p) != t}
    names = {os.path.basename(p) for p in changed}
    if names & SHARED_PROGRAMS:
        return sorted(tests)
    chosen = {name for name, program in tests.items() if program in changed}
    for program, owners in PROGRAM_TESTS.items():
        if program in names:
            chosen |= owners
    return sorted(chosen)


def run_tests(preset, names, jobs, timeout):
    if not names:
        return "no test rebuilt", []
    pattern = "^(" + "|".join(re.escape(n) for n in names) + ")$"
    # In a session of its own, so that a test left hanging goes with ctest:
    # the tests' own TIMEOUT properties outweigh ctest's --timeout.
    process = subprocess.Popen(["ctest", "--preset", preset, "--parallel", str(jobs),
                                "--timeout", str(timeout), "--stop-on-failure", "-R", pattern],
                               cwd=ROOT, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                               text=True, errors="replace", start_new_session=True)
    try:
        output, _ = process.communicate(timeout=timeout)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.communicate()
        return "killed", ["(timed out)"]
    except BaseException:
        os.killpg(process.pid, signal.SIGKILL)
        process.communicate()
        raise
    failed = re.findall(r"\d+ - (\S+) \(", output)
    return ("killed" if process.returncode != 0 else "survived"), failed


# ---------------------------------------------------------------------------


def restore_leftovers(folders):
    for folder in folders:
        for dirpath, _dirs, files in os.walk(os.path.join(ROOT, folder)):
            for name in files:
                if name.endswith(BACKUP):
                    backup = os.path.join(dirpath, name)
                    os.replace(backup, backup[: -len(BACKUP)])
                    print("restored a source a killed run left mutated:", backup[: -len(BACKUP)])


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("folders", nargs="*", help="folders of the tree, as library or platform")
    parser.add_argument("--sample", type=int, default=30, help="mutants per folder")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--preset", default="ci")
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--timeout", type=int, default=180,
                        help="seconds for the tests of one mutant (a test left hanging is killed)")
    parser.add_argument("--list", action="store_true", help="only count the places")
    parser.add_argument("--files", nargs="+", metavar="FILE[:FIRST-LAST]",
                        help="only these sources (or these lines of them), as resume/cv_twin.cpp "
                        "or store/cv_store.cpp:279-315")
    parser.add_argument("--report", help="write every mutant and its fate to this JSON file")
    args = parser.parse_args()
    if not args.folders and not args.files:
        parser.error("give folders, --files, or both")
    files = parse_files(args.files) if args.files else None
    groups = args.folders or [FILES_GROUP]

    signal.signal(signal.SIGTERM, on_signal)
    signal.signal(signal.SIGINT, on_signal)
    # The folders the mutated sources are in: where a killed run's backups are.
    watched = args.folders or sorted({os.path.dirname(p) or "." for p in files})
    restore_leftovers(watched)
    rng = random.Random(args.seed)
    sites = collect(args.folders, files)
    by_folder = {f: [s for s in sites if s["folder"] == f] for f in groups}
    for folder, found in by_folder.items():
        print(f"{folder}: {len(found)} places", flush=True)
    if args.list:
        return 0

    if not build(args.preset, args.jobs, 3600):
        print("the unmutated tree does not build", file=sys.stderr)
        return 1
    tests = test_programs(args.preset)
    results = []
    try:
        for folder, found in by_folder.items():
            chosen = rng.sample(found, min(args.sample, len(found)))
            for number, site in enumerate(chosen, 1):
                path = os.path.join(ROOT, site["file"])
                original = open(path, encoding="utf-8").read()
                mutated = original[: site["offset"]] + site["new"] + \
                    original[site["offset"] + len(site["old"]):]
                assert original[site["offset"]:site["offset"] + len(site["old"])] == site["old"]
                started = time.monotonic()
                before = built_files(args.preset)
                try:
                    with open(path + BACKUP, "w", encoding="utf-8") as backup:
                        backup.write(original)
                    with open(path, "w", encoding="utf-8") as source:
                        source.write(mutated)
                    if not build(args.preset, args.jobs, 3600):
                        fate, failed = "does not build", []
                    else:
                        names = affected_tests(before, built_files(args.preset), tests)
                        fate, failed = run_tests(args.preset, names, args.jobs, args.timeout)
                finally:
                    with open(path, "w", encoding="utf-8") as source:
                        source.write(original)
                    os.remove(path + BACKUP)
                site = dict(site, fate=fate, failed=failed,
                            seconds=round(time.monotonic() - started))
                results.append(site)
                print(f"{folder} {number}/{len(chosen)} {site['file']}:{site['line']} "
                      f"[{site['kind']}] {site['old'].strip()[:60]!r}: {fate} "
                      f"{' '.join(failed[:3])} ({site['seconds']} s)", flush=True)
    except Interrupted as stop:
        print("stopped:", stop, file=sys.stderr)
    finally:
        # The binaries of the tree as it is, for whoever builds next.
        build(args.preset, args.jobs, 3600)
        if args.report:
            with open(args.report, "w", encoding="utf-8") as out:
                json.dump(results, out, ensure_ascii=False, indent=1)
        diff = subprocess.run(["git", "status", "--porcelain", "--"] + watched, cwd=ROOT,
                              capture_output=True, text=True).stdout
        if diff.strip():
            print("CHANGES LEFT IN THE TREE:\n" + diff, file=sys.stderr)

    print()
    for folder in groups:
        mine = [r for r in results if r["folder"] == folder]
        judged = [r for r in mine if r["fate"] in ("killed", "survived")]
        killed = sum(r["fate"] == "killed" for r in judged)
        stillborn = sum(r["fate"] == "does not build" for r in mine)
        share = f"{100.0 * killed / len(judged):.1f}%" if judged else "-"
        print(f"{folder}: {killed} of {len(judged)} killed ({share}); "
              f"{stillborn} did not build; {sum(r['fate'] == 'no test rebuilt' for r in mine)} "
              f"rebuilt no test")
        for r in mine:
            if r["fate"] == "survived":
                print(f"  survived: {r['file']}:{r['line']} [{r['kind']}] {r['old'].strip()[:70]!r}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
