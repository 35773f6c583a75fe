#!/usr/bin/env python3
"""Sums up a lane of the suite from ctest's JUnit file: the counts, and each skipped test with
the reason it gave (GTEST_SKIP's message, or the last line a shell test printed before exit 77),
and each test that passed only when run a second time (RETRIED_FILE: the names ctest saw fail).

    lane-report.py LANE JUNIT_FILE [RETRIED_FILE]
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


def main():
    lane, path = sys.argv[1], sys.argv[2]
    try:
        suite = ET.parse(path).getroot()
    except (OSError, ET.ParseError) as e:
        print(f"{lane} lane: no results ({e})")
        return
    retried = set()
    if len(sys.argv) > 3:
        try:
            retried = set(open(sys.argv[3]).read().splitlines())
        except OSError:
            pass
    run = passed = failed = 0
    skipped = []
    second = []
    for case in suite.iter("testcase"):
        status = case.get("status")
        if status == "notrun" or status == "disabled":
            out = case.find("system-out")
            skipped.append((case.get("name"), skip_reason(out.text if out is not None else "")))
            continue
        run += 1
        if status == "run":
            passed += 1
            if case.get("name") in retried:
                second.append(case.get("name"))
        else:
            failed += 1
    again = f" ({len(second)} only on a second run)" if second else ""
    print(f"{lane} lane: {run + len(skipped)} tests: {passed} passed{again}, {failed} failed, {len(skipped)} skipped")
    for name in sorted(second):
        print(f"  failed once, passed on a second run: {name}")
    for name, reason in sorted(skipped):
        print(f"  skipped {name}: {reason}")


if __name__ == "__main__":
    main()
