#!/usr/bin/env python3
"""Sums up a lane of the suite from ctest's JUnit files: the counts, each skipped test with the
reason it gave (GTEST_SKIP's message, or the last line a shell test printed before exit 77), and
each declared timing-sensitive test that failed and was run once more, with the reason it is
declared for.

    lane-report.py LANE JUNIT_FILE [AGAIN_JUNIT_FILE [DECLARED_FILE]]
    lane-report.py --again JUNIT_FILE DECLARED_FILE

DECLARED_FILE lists the timing-sensitive tests, one "name<TAB>reason" a line (written by CMake,
see sl_test's RETRY_ONCE). --again prints the failed tests of JUNIT_FILE that it declares, one a
line, and exits with 1 when any other test failed or no failed test is found.
"""
import sys
import xml.etree.ElementTree as ET


def skip_reason(output):
    lines = [line.rstrip() for line in (output or "").splitlines()]
    # GoogleTest: "<file>:<line>: Skipped", the message, then "[  SKIPPED ] Suite.Case (n ms)".
    for i, line in enumerate(lines):
        if line.endswith(": Skipped"):
            message = []
            for text in lines[i + 1:]:
                if text.startswith("[  SKIPPED ]"):
                    break
                if text.strip():
                    message.append(text.strip())
            return " ".join(message) or "(no reason given)"
    for line in lines:
        if line.startswith("SKIPPED:"):
            return line[len("SKIPPED:"):].strip()
    meaningful = [line.strip() for line in lines if line.strip()]
    return meaningful[-1] if meaningful else "(no reason given)"


def cases(path):
    """name -> (status, output) of each test case in a JUnit file; None when it cannot be read."""
    try:
        suite = ET.parse(path).getroot()
    except (OSError, ET.ParseError):
        return None
    out = {}
    for case in suite.iter("testcase"):
        text = case.find("system-out")
        out[case.get("name")] = (case.get("status"), text.text if text is not None else "")
    return out


def declared(path):
    reasons = {}
    try:
        with open(path) as f:
            for line in f:
                name, _, reason = line.rstrip("\n").partition("\t")
                if name:
                    reasons[name] = reason
    except OSError:
        pass
    return reasons


def failed(status):
    return status not in ("run", "notrun", "disabled")


def again(junit, declared_file):
    results = cases(junit)
    if results is None:
        return 1
    reasons = declared(declared_file)
    failures = [name for name, (status, _) in results.items() if failed(status)]
    for name in failures:
        if name in reasons:
            print(name)
    return 0 if failures and all(name in reasons for name in failures) else 1


def report(lane, junit, again_junit=None, declared_file=None):
    results = cases(junit)
    if results is None:
        print(f"{lane} lane: no results (cannot read {junit})")
        return
    second = cases(again_junit) if again_junit else None
    reasons = declared(declared_file) if declared_file else {}
    run = passed = 0
    failures = []
    skipped = []
    passed_again = []
    for name, (status, output) in results.items():
        if status in ("notrun", "disabled"):
            skipped.append((name, skip_reason(output)))
            continue
        run += 1
        if status == "run":
            passed += 1
        elif second and second.get(name, ("",))[0] == "run":
            passed += 1
            passed_again.append(name)
        else:
            failures.append(name)
    again_text = f" ({len(passed_again)} only on a second run)" if passed_again else ""
    print(f"{lane} lane: {run + len(skipped)} tests: {passed} passed{again_text}, {len(failures)} failed, "
          f"{len(skipped)} skipped")
    for name in sorted(failures):
        print(f"  failed: {name}")
    for name in sorted(passed_again):
        print(f"  failed once, passed on a second run (timing-sensitive: {reasons.get(name, '?')}): {name}")
    for name, reason in sorted(skipped):
        print(f"  skipped {name}: {reason}")


def main():
    if sys.argv[1] == "--again":
        sys.exit(again(sys.argv[2], sys.argv[3]))
    report(*sys.argv[1:5])


if __name__ == "__main__":
    main()
