#!/usr/bin/env bash
# Checks that the program started with a graphical session named that cannot be reached (an X
# display without a server, a Wayland socket that is not there, both) says so in Czech and ends
# with 1, without Qt's English abort or a core dump, and makes no program folder.
# Usage: check_display.sh KVR_PROGRAM
set -uo pipefail
program=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/kvr-display.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "display: $*" >&2; exit 1; }
# A display number no server answers on this machine.
number=987
while [ -e "/tmp/.X11-unix/X$number" ]; do number=$((number + 1)); done
unreachable() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u LD_LIBRARY_PATH \
      XDG_RUNTIME_DIR="$work" KVR_HOME="$work/no-home" "$@" timeout 20 "$program" 2>&1
}
for session in "DISPLAY=:$number" "WAYLAND_DISPLAY=kvr-none-$number" "DISPLAY=:$number WAYLAND_DISPLAY=kvr-none-$number"; do
  # shellcheck disable=SC2086
  answer=$(unreachable $session); rc=$?
  [ "$rc" -eq 1 ] || fail "$session: ends with $rc: $answer"
  grep -q "^kvr: Grafické prostředí, které je nastaveno (.*), nelze zastihnout" <<<"$answer" || fail "$session: says $answer"
  for part in $session; do
    grep -qF "$part" <<<"$answer" || fail "$session: does not name $part: $answer"
  done
  ! grep -qi "could not\|platform plugin\|abort" <<<"$answer" || fail "$session: Qt's own text: $answer"
  [ ! -e "$work/no-home" ] || fail "$session: a program folder was made"
done
echo "display: all checks passed"
