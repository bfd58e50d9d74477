#!/usr/bin/env bash
# Checks that the program started with a graphical session named that cannot be reached (an X
# display without a server, a Wayland socket that is not there, both) says so in Czech and ends
# with 1, without Qt's English abort or a core dump, and makes no program folder; a platform Qt
# has no plug-in for (a wrong QT_QPA_PLATFORM, a Wayland desktop without Qt's Wayland plug-in)
# is named as such, and the sentence names only the session that failed; a platform named whose
# session's variable is not set is named with it; an X
# display refusing the connection is said in Czech alone.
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
# Without Qt's Wayland plug-in a Wayland socket alone is no session Qt could try: the plug-in is
# named instead (below).
wayland_plugin=0
ls /usr/lib/*/qt6/plugins/platforms/libqwayland-*.so >/dev/null 2>&1 && wayland_plugin=1
sessions=("DISPLAY=:$number" "DISPLAY=:$number WAYLAND_DISPLAY=kvr-none-$number")
[ "$wayland_plugin" = 1 ] && sessions+=("WAYLAND_DISPLAY=kvr-none-$number")
for session in "${sessions[@]}"; do
  # shellcheck disable=SC2086
  answer=$(unreachable $session); rc=$?
  [ "$rc" -eq 1 ] || fail "$session: ends with $rc: $answer"
  grep -q "^kvr: Grafické prostředí, které je nastaveno (.*), nelze zastihnout" <<<"$answer" || fail "$session: says $answer"
  for part in $session; do
    # Without the plug-in the Wayland session was not tried: the plug-in is named, not the
    # variable (only the session that failed is).
    if [ "$wayland_plugin" = 0 ] && [[ $part == WAYLAND_DISPLAY=* ]]; then
      ! grep -q "nastaveno (.*$part" <<<"$answer" || fail "$session: names $part, which Qt could not try: $answer"
      continue
    fi
    grep -qF "$part" <<<"$answer" || fail "$session: does not name $part: $answer"
  done
  ! grep -qi "could not\|platform plugin\|abort" <<<"$answer" || fail "$session: Qt's own text: $answer"
  [ ! -e "$work/no-home" ] || fail "$session: a program folder was made"
done
# A platform Qt has no plug-in for is named, with what Qt has instead.
platform_named() {
  local session=$1 platform=$2 answer rc
  # shellcheck disable=SC2086
  answer=$(unreachable $session); rc=$?
  [ "$rc" -eq 1 ] || fail "$session: ends with $rc: $answer"
  grep -q "^kvr: Knihovna Qt nemá zásuvný modul pro platformu „$platform“, a proto program nelze spustit\..* Dostupné platformy: .*offscreen" <<<"$answer" \
    || fail "$session: says $answer"
  ! grep -qi "nelze zastihnout\|could not\|platform plugin\|abort" <<<"$answer" || fail "$session: $answer"
  [ ! -e "$work/no-home" ] || fail "$session: a program folder was made"
}
platform_named "QT_QPA_PLATFORM=kvr-none-$number" "kvr-none-$number"
# A Wayland desktop: where Qt lacks its Wayland plug-in that is what is said, with the package,
# and not that the desktop cannot be reached.
if [ "$wayland_plugin" = 0 ]; then
  platform_named "XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=kvr-none-$number" wayland
  grep -q "nainstalujte balík qt6-wayland" <<<"$(unreachable XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=kvr-none-$number)" \
    || fail "a Wayland desktop without the plug-in: the package is not named"
fi
# A platform named that lacks its session's variable is named with the variable, whichever other
# session is set (and not said to find neither DISPLAY nor WAYLAND_DISPLAY).
lacking() {
  local what=$1 platform=$2 variable=$3 answer rc
  shift 3
  answer=$("$@" 2>&1); rc=$?
  [ "$rc" -eq 1 ] || fail "$what: ends with $rc: $answer"
  grep -qF "platforma „$platform“ potřebuje proměnnou $variable" <<<"$answer" || fail "$what: says $answer"
  ! grep -q "nejsou nastaveny\|nelze zastihnout\|could not\|abort" <<<"$answer" || fail "$what: $answer"
  [ ! -e "$work/no-home" ] || fail "$what: a program folder was made"
}
lacking "QT_QPA_PLATFORM=wayland with DISPLAY" wayland WAYLAND_DISPLAY \
  unreachable QT_QPA_PLATFORM=wayland "DISPLAY=:$number"
with_arguments() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u LD_LIBRARY_PATH \
      XDG_RUNTIME_DIR="$work" KVR_HOME="$work/no-home" WAYLAND_DISPLAY="kvr-none-$number" timeout 20 "$program" "$@"
}
lacking "-platform xcb with WAYLAND_DISPLAY" xcb DISPLAY with_arguments -platform xcb
# The desktop's own Wayland socket (wayland-0 in XDG_RUNTIME_DIR), which Qt reaches without
# WAYLAND_DISPLAY, is left to Qt: here one no compositor answers on, so what Qt then meets is
# said (the platform not reached, or its plug-in missing), not that a variable is missing.
if python3 -c 'import socket, sys; s = socket.socket(socket.AF_UNIX); s.bind(sys.argv[1]); s.close()' "$work/wayland-0" 2>/dev/null; then
  answer=$(unreachable QT_QPA_PLATFORM=wayland); rc=$?
  [ "$rc" -eq 1 ] || fail "QT_QPA_PLATFORM=wayland with wayland-0: ends with $rc: $answer"
  if [ "$wayland_plugin" = 1 ]; then
    grep -q "^kvr: Grafické prostředí, které je nastaveno (platforma wayland), nelze zastihnout" <<<"$answer" \
      || fail "QT_QPA_PLATFORM=wayland with wayland-0: says $answer"
  else
    grep -q "^kvr: Knihovna Qt nemá zásuvný modul pro platformu „wayland“" <<<"$answer" \
      || fail "QT_QPA_PLATFORM=wayland with wayland-0: says $answer"
  fi
  ! grep -q "potřebuje proměnnou\|could not\|abort" <<<"$answer" || fail "QT_QPA_PLATFORM=wayland with wayland-0: $answer"
  [ ! -e "$work/no-home" ] || fail "QT_QPA_PLATFORM=wayland with wayland-0: a program folder was made"
  rm -f "$work/wayland-0"
else
  echo "display: the desktop's Wayland socket not checked (no python3 to make one)"
fi
# An X display that refuses the connection (a server asking for a key the start lacks): the
# Czech sentence alone, without the X library's English line before it. Only where Xvfb is at hand.
if command -v Xvfb >/dev/null && command -v xauth >/dev/null && command -v mcookie >/dev/null; then
  xauth -q -f "$work/xauth" add ":$number" . "$(mcookie)" 2>/dev/null
  Xvfb ":$number" -auth "$work/xauth" -nolisten tcp >/dev/null 2>&1 &
  server=$!
  for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$number" ] && break; sleep 0.1; done
  answer=$(unreachable "DISPLAY=:$number" XAUTHORITY="$work/no-key"); rc=$?
  kill "$server" 2>/dev/null; wait "$server" 2>/dev/null
  [ "$rc" -eq 1 ] || fail "DISPLAY=:$number refusing: ends with $rc: $answer"
  [ "$answer" = "$(head -1 <<<"$answer")" ] || fail "DISPLAY=:$number refusing: more than the Czech sentence: $answer"
  grep -q "^kvr: Grafické prostředí, které je nastaveno (DISPLAY=:$number), nelze zastihnout" <<<"$answer" \
    || fail "DISPLAY=:$number refusing: says $answer"
else
  echo "display: an X display refusing the connection not checked (no Xvfb)"
fi
echo "display: all checks passed"
