#!/usr/bin/env bash
# Makes the Debian package from a build folder and checks it as a workstation would get it:
# lintian finds no error in it, its version is the build's, its files, its desktop entry, icon and
# AppStream data valid, the newest release and changelog entry the build's, its dependencies, its
# binaries hardened and without the compiler's notes, the private folder's run paths, and the program unpacked into a scratch root
# finding its libraries, answering --help and --version without a display, an unknown option and
# a start without a display with their messages, and starting.
# Usage: check_package.sh BUILD_FOLDER
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/kvr-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "package: $*" >&2; exit 1; }

# A shallow clone or a tree without git history makes no package (its version would be older
# than any installed): nothing to check there, which the test reports as skipped rather than
# failed, saying which the build found and what makes the tree whole.
refused=$(sed -n 's/^set(KVR_PACKAGE_REFUSED "\(.*\)")$/\1/p' "$build/generated/KvrPackageVersion.cmake" 2>/dev/null || true)
if [ -n "$refused" ]; then
  echo "package: not checked, $refused"
  exit 77
fi

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/out/kaveron_*.deb)
root="$work/root"
dpkg-deb -x "$deb" "$root"

app=cz.kaveron.Kaveron
# lintian's errors fail; its warnings are shown.
lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || { cat "$work/lintian.log" >&2; fail "lintian found errors"; }
[ -s "$work/lintian.log" ] && cat "$work/lintian.log"

# Each build has its own version, rising with the tree's commits (0.1.<commits>[+<time>]).
version=$(dpkg-deb -f "$deb" Version)
[[ "$version" =~ ^[0-9]+\.[0-9]+\.[0-9]+(\+[0-9]{14})?$ ]] || fail "version $version is not the build's"
dpkg --compare-versions "$version" gt 0.1 || fail "version $version is not above 0.1"
grep -q "set(CPACK_PACKAGE_VERSION \"$version\")" "$build/generated/KvrPackageVersion.cmake" || fail "version $version is not the last build's"

for f in usr/bin/kvr usr/lib/kaveron/kvr-jetread usr/lib/kaveron/libKVRdata.so usr/lib/kaveron/libKVRZaklad.so usr/lib/kaveron/libKVRVystupy.so \
         usr/lib/kaveron/libKVRControls.so usr/lib/kaveron/libKVRPlatformCore.so usr/lib/kaveron/libKVRPlatformWidgets.so \
         usr/share/kaveron/vzor.mdb usr/share/kaveron/Konstrukce.txt usr/share/kaveron/Revize.kvr usr/share/kaveron/Ukazka.mdb \
         usr/share/applications/$app.desktop usr/share/metainfo/$app.metainfo.xml \
         usr/share/doc/kaveron/copyright usr/share/doc/kaveron/changelog.gz; do
  [ -s "$root/$f" ] || fail "missing $f"
done
[ ! -e "$root/usr/bin/kvr-jetread" ] || fail "kvr-jetread is on the users' PATH"
for script in postinst postrm; do
  ! dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -qx "./$script" || fail "the package has a $script"
done

# The binaries built with the hardening flags (stack protector, _FORTIFY_SOURCE, relro, BIND_NOW, PIE;
# Debian 12's flags have no control-flow protection, nor do its C++ runtime objects).
elves=("$root/usr/bin/kvr" "$root"/usr/lib/kaveron/*)
hardening-check --quiet --nocfprotection "${elves[@]}" >"$work/hardening.log" 2>&1 || { cat "$work/hardening.log" >&2; fail "binaries not hardened"; }
# No binary keeps the compiler's version notes, as in Debian's own packages.
for elf in "${elves[@]}"; do
  ! readelf -S -W "$elf" | grep -qF " .comment " || fail "$(basename "$elf") keeps its .comment section"
done
[ "${#elves[@]}" -eq 8 ] || fail "the package has ${#elves[@]} binaries, not 8"
# The program finds the private folder from bin/, whatever lies there finds the libraries beside itself.
runpath() { readelf -d "$1" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p'; }
[ "$(runpath "$root/usr/bin/kvr")" = '$ORIGIN/../lib/kaveron' ] || fail "kvr's RUNPATH is $(runpath "$root/usr/bin/kvr")"
for elf in "$root"/usr/lib/kaveron/*; do
  [ "$(runpath "$elf")" = '$ORIGIN' ] || fail "$(basename "$elf")'s RUNPATH is $(runpath "$elf")"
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
# The newest release and the changelog's newest entry are this build, of the day of its tree.
build_date=$(sed -n 's/^#define KVR_BUILD_DATE "\(.*\)"$/\1/p' "$build/generated/KvrBuildVersion.h")
release=$(grep -m1 -o '<release [^>]*>' "$root/usr/share/metainfo/$app.metainfo.xml")
[ "$release" = "<release version=\"$version\" date=\"$build_date\">" ] || fail "the metainfo's release is $release, the build $version of $build_date"
zcat "$root/usr/share/doc/kaveron/changelog.gz" >"$work/changelog"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] || fail "the changelog's entry is not $version"

# One support contact everywhere the package names one (an office may build with its own).
maintainer=$(dpkg-deb -f "$deb" Maintainer)
grep -qxF "Upstream-Contact: $maintainer" "$root/usr/share/doc/kaveron/copyright" || fail "the copyright's contact is not $maintainer"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Maintainer)" = "$maintainer" ] || fail "the changelog is not signed by $maintainer"

depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libsqlite3-0 libmdb3 qt6-qpa-plugins fonts-liberation xdg-utils; do
  grep -q "$d" <<<"$depends" || fail "Depends lacks $d: $depends"
done

grep -q "qt6-wayland" <<<"$(dpkg-deb -f "$deb" Recommends)" || fail "Recommends lacks qt6-wayland: $(dpkg-deb -f "$deb" Recommends)"

for program in usr/bin/kvr usr/lib/kaveron/kvr-jetread; do
  if env -u LD_LIBRARY_PATH ldd "$root/$program" | grep -q "not found"; then
    env -u LD_LIBRARY_PATH ldd "$root/$program" | grep "not found" >&2
    fail "the unpacked $program misses libraries"
  fi
done
# --help and --version answer and end without a display or a program folder.
for switch in --help --version; do
  answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LD_LIBRARY_PATH KVR_HOME="$work/no-home" \
           timeout 10 "$root/usr/bin/kvr" "$switch" 2>&1) || fail "kvr $switch failed: $answer"
  [ ! -e "$work/no-home" ] || fail "kvr $switch made a program folder"
  case "$switch" in
    --help) grep -q "^Použití: kvr" <<<"$answer" || fail "kvr --help answers: $answer" ;;
    --version) [ "$(wc -l <<<"$answer")" -eq 1 ] && grep -q "^Kaveron ${version%%+*} (" <<<"$answer" \
                 || fail "kvr --version answers: $answer" ;;
  esac
done
# An unknown option is answered with the usage (2); a start without a display says that the
# program needs a graphical session (1), both in Czech and without a program folder.
no_display() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LD_LIBRARY_PATH KVR_HOME="$work/no-home" timeout 10 "$root/usr/bin/kvr" "$@"; }
set +e
answer=$(no_display --cosi 2>&1); rc=$?
set -e
[ "$rc" -eq 2 ] && grep -q "^kvr: neznámý přepínač --cosi" <<<"$answer" && grep -q "^Použití: kvr" <<<"$answer" \
  || fail "kvr --cosi ends with $rc: $answer"
set +e
answer=$(no_display 2>&1); rc=$?
set -e
[ "$rc" -eq 1 ] && grep -q "grafické prostředí" <<<"$answer" || fail "kvr without a display ends with $rc: $answer"
[ ! -e "$work/no-home" ] || fail "kvr without a display made a program folder"
# A session named that cannot be reached is said in Czech too.
bash "$(dirname "$0")/check_display.sh" "$root/usr/bin/kvr" >/dev/null || fail "the unpacked kvr with a session it cannot reach"

# Installed over a station's older build (the first packages were all 0.1), it replaces it.
older="$work/older"
dpkg-deb -R "$deb" "$older"
sed -i 's/^Version: .*/Version: 0.1/' "$older/DEBIAN/control"
echo "older" >"$older/usr/share/kaveron/Konstrukce.txt"
dpkg-deb --root-owner-group -Znone -b "$older" "$work/older.deb" >/dev/null
station="$work/station"
mkdir -p "$station/var/lib/dpkg/info" "$station/var/lib/dpkg/updates"
touch "$station/var/lib/dpkg/status"
install_on_station() { dpkg --root="$station" --force-depends --force-script-chrootless --force-not-root -i "$1" >>"$work/dpkg.log" 2>&1 \
                         || { cat "$work/dpkg.log" >&2; fail "dpkg could not install $(basename "$1")"; }; }
install_on_station "$work/older.deb"
install_on_station "$deb"
[ "$(dpkg-query --root="$station" -W -f='${Version}' kaveron)" = "$version" ] || fail "the station keeps the older build"
cmp -s "$station/usr/share/kaveron/Konstrukce.txt" "$root/usr/share/kaveron/Konstrukce.txt" || fail "the older build's files stay"

# It starts and waits on its first-setting page; an exit within the seconds given is a failure.
set +e
KVR_HOME="$work/home" QT_QPA_PLATFORM=offscreen timeout 4 env -u LD_LIBRARY_PATH "$root/usr/bin/kvr" >"$work/start.log" 2>&1
rc=$?
set -e
[ "$rc" -eq 124 ] || { cat "$work/start.log" >&2; fail "the unpacked program ended at its start ($rc)"; }

echo "package: $(basename "$deb") $(du -k "$deb" | cut -f1) KiB, $(dpkg-deb -c "$deb" | wc -l) entries: all checks passed"
