#!/usr/bin/env bash
# Checks the build's version as read from a tree (cmake/KvrBuildVersion.cmake) on scratch trees:
# the revision counts the commits and rises with each, uncommitted changes and a tree without
# history give a package version that still installs over the one before, the header is not
# rewritten while the version stays, and the changelog is one valid entry of the version.
# Usage: check_version.sh SOURCE_FOLDER
set -euo pipefail
script="$(cd "$1" && pwd)/cmake/KvrBuildVersion.cmake"
work=$(mktemp -d "${TMPDIR:-/tmp}/kvr-version.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "version: $*" >&2; exit 1; }

tree="$work/tree"
mkdir -p "$tree"
git -C "$tree" init -q
commit() {
  echo "$1" >>"$tree/file"
  git -C "$tree" add file
  GIT_COMMITTER_DATE="$2 12:00:00 +0000" git -C "$tree" -c user.name=Test -c user.email=test@example.invalid \
    commit -q -m "$1" --date "$2 12:00:00 +0000"
}
read_version() { cmake -DSOURCE_DIR="$1" -DOUTPUT_DIR="$work/out" -DMAJOR=0 -DMINOR=1 -P "$script"; }
define() { sed -n "s/^#define $1 \\(.*\\)/\\1/p" "$work/out/KvrBuildVersion.h"; }
package() { sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$work/out/KvrPackageVersion.cmake"; }

commit "První změna" 2026-12-01
commit "Druhá změna; s [hranatými] závorkami" 2026-12-02
read_version "$tree"
[ "$(define KVR_VERSION_REVISION)" = 2 ] || fail "revision $(define KVR_VERSION_REVISION) after 2 commits"
[ "$(define KVR_BUILD_DATE)" = '"2026-12-02"' ] || fail "date $(define KVR_BUILD_DATE)"
[ "$(define KVR_BUILD_COMMIT)" = "\"$(git -C "$tree" log -1 --format=%h)\"" ] || fail "commit $(define KVR_BUILD_COMMIT)"
[ "$(define KVR_BUILD_CHANGED)" = 0 ] || fail "a clean tree is marked changed"
[ "$(package)" = 0.1.2 ] || fail "package version $(package) of a clean tree"
dpkg-parsechangelog -l "$work/out/changelog" -S Version | grep -qx 0.1.2 || fail "changelog's version"
zcat "$work/out/changelog.gz" | cmp -s - "$work/out/changelog" || fail "changelog.gz is not the changelog"
awk 'length > 80 { exit 1 }' "$work/out/changelog" || fail "changelog lines over 80 characters"
grep -q "Druhá změna" "$work/out/changelog" || fail "changelog lacks the last change"

# The same tree again: the header stays untouched (nothing is compiled again).
touch -d "2000-01-01" "$work/out/KvrBuildVersion.h"
read_version "$tree"
[ "$(stat -c %Y "$work/out/KvrBuildVersion.h")" = "$(date -d 2000-01-01 +%s)" ] || fail "the header was rewritten"

# Uncommitted changes: the same revision, marked; the package above the clean build's.
clean=$(package)
echo "změna" >>"$tree/file"
read_version "$tree"
[ "$(define KVR_BUILD_CHANGED)" = 1 ] || fail "uncommitted changes not marked"
changed=$(package)
dpkg --compare-versions "$changed" gt "$clean" || fail "$changed is not above $clean"
git -C "$tree" checkout -q file

# The next commit is above both.
commit "Třetí změna" 2026-12-03
read_version "$tree"
dpkg --compare-versions "$(package)" gt "$changed" || fail "$(package) is not above $changed"

# A copy without history: revision 0, today's date, a valid version.
mkdir "$work/copy"
cp "$tree/file" "$work/copy/"
read_version "$work/copy"
[ "$(define KVR_VERSION_REVISION)" = 0 ] || fail "revision $(define KVR_VERSION_REVISION) without history"
[ "$(define KVR_BUILD_DATE)" = "\"$(date -u +%F)\"" ] || fail "date $(define KVR_BUILD_DATE) without history"
[ "$(define KVR_BUILD_COMMIT)" = '""' ] || fail "a commit without history"
[[ "$(package)" =~ ^0\.1\.0\+[0-9]{14}$ ]] || fail "package version $(package) without history"
dpkg-parsechangelog -l "$work/out/changelog" -S Version >/dev/null || fail "changelog without history"
echo "version: all checks passed"
