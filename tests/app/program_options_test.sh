#!/usr/bin/env bash
# The program's command line, with no display at all: --help and --version answer and end,
# a wrong seed is refused in one line, and without a display the program says so.
# Usage: program_options_test.sh PROGRAM
set -uo pipefail
program=$1
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
failed=0
# Runs the program with arguments and checks its status and a piece of its output.
expect() {
  local status=$1 text=$2 output actual
  shift 2
  output=$("$program" "$@" 2>&1)
  actual=$?
  if [[ $actual != "$status" || "$output" != *"$text"* ]]; then
    echo "FAIL: quorvane $* ended with $actual, not $status, saying: $output" >&2
    failed=1
  fi
}
expect 0 "--seed N" --help
expect 0 "quorvane 0." --version
expect 2 "--seed takes a whole number" --seed forty-two
expect 2 "--seed needs a number" --seed
expect 1 "no display: DISPLAY is not set" --seed 42
exit $failed
