#!/bin/sh
# expect.sh PROBE EXPECTED ARGS...: runs the probe and checks that one output
# line equals EXPECTED; "exit=N" checks the exit status instead.
probe="$1"; expected="$2"; shift 2
out=$("$probe" "$@" 2>/dev/null); status=$?
case "$expected" in
  exit=*) [ "exit=$status" = "$expected" ] && exit 0 ;;
  *) [ "$status" -eq 0 ] && printf '%s\n' "$out" | grep -qxF "$expected" && exit 0 ;;
esac
printf 'expected %s, got (exit %s):\n%s\n' "$expected" "$status" "$out" >&2
exit 1
