#!/usr/bin/env bash
# Makes the Debian package from a build folder and checks it as a workstation would get it:
# its files, its desktop entry, icon and AppStream data valid, its dependencies, and the program
# unpacked into a scratch root finding its libraries and starting.
# Usage: check_package.sh BUILD_FOLDER
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/kvr-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "package: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/out/kaveron_*.deb)
root="$work/root"
dpkg-deb -x "$deb" "$root"

app=cz.kaveron.Kaveron
for f in usr/bin/kvr usr/bin/kvr-jetread usr/lib/kaveron/libKVRdata.so usr/lib/kaveron/libKVRZaklad.so usr/lib/kaveron/libKVRVystupy.so \
         usr/lib/kaveron/libKVRControls.so usr/lib/kaveron/libKVRPlatformCore.so usr/lib/kaveron/libKVRPlatformWidgets.so \
         usr/share/kaveron/vzor.mdb usr/share/kaveron/Konstrukce.txt usr/share/kaveron/Revize.kvr usr/share/kaveron/Ukazka.mdb \
         usr/share/applications/$app.desktop usr/share/metainfo/$app.metainfo.xml; do
  [ -s "$root/$f" ] || fail "missing $f"
done
for size in 16 22 24 32 48 64 128 256; do
  icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/$app.png"
  [ -s "$icon" ] || fail "missing icon $size"
  file "$icon" | grep -q "PNG image data, $size x $size" || fail "icon $size is not a ${size}x${size} PNG"
done

desktop-file-validate "$root/usr/share/applications/$app.desktop" || fail "desktop entry invalid"
grep -qx "Icon=$app" "$root/usr/share/applications/$app.desktop" || fail "desktop entry names another icon"
grep -qx "Categories=Office;Finance;" "$root/usr/share/applications/$app.desktop" || fail "desktop entry categories"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app.metainfo.xml" || fail "AppStream metainfo invalid"

depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libsqlite3-0 libmdb3 qt6-qpa-plugins fonts-liberation xdg-utils; do
  grep -q "$d" <<<"$depends" || fail "Depends lacks $d: $depends"
done

for program in kvr kvr-jetread; do
  if env -u LD_LIBRARY_PATH ldd "$root/usr/bin/$program" | grep -q "not found"; then
    env -u LD_LIBRARY_PATH ldd "$root/usr/bin/$program" | grep "not found" >&2
    fail "the unpacked $program misses libraries"
  fi
done
# It starts and waits on its first-setting page; an exit within the seconds given is a failure.
set +e
KVR_HOME="$work/home" QT_QPA_PLATFORM=offscreen timeout 4 env -u LD_LIBRARY_PATH "$root/usr/bin/kvr" >"$work/start.log" 2>&1
rc=$?
set -e
[ "$rc" -eq 124 ] || { cat "$work/start.log" >&2; fail "the unpacked program ended at its start ($rc)"; }

echo "package: $(basename "$deb") $(du -k "$deb" | cut -f1) KiB, $(dpkg-deb -c "$deb" | wc -l) entries: all checks passed"
