#!/usr/bin/env bash
# Checks the build's version as read from a tree (cmake/KvrBuildVersion.cmake) on scratch trees:
# the revision counts the commits and rises with each, uncommitted changes and a tree without
# history give a package version that still installs over the one before, the header is not
# rewritten while the version stays, the changelog holds the tree's news (each item once, in the
# entry of the build whose commit first held its text, however spaced and wrapped, this build's
# first) and the AppStream releases the same versions and days, and a shallow clone and a tree
# without history are marked, refused a package and their package check skipped saying which.
# Usage: check_version.sh SOURCE_FOLDER
set -euo pipefail
source=$(cd "$1" && pwd)
script="$source/cmake/KvrBuildVersion.cmake"
work=$(mktemp -d "${TMPDIR:-/tmp}/kvr-version.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "version: $*" >&2; exit 1; }

tree="$work/tree"
mkdir -p "$tree"
git -C "$tree" init -q
# commit MESSAGE DAY [FILE]: a line added to FILE (default file) with the news staged.
commit() {
  echo "$1" >>"$tree/${3:-file}"
  git -C "$tree" add "${3:-file}"
  GIT_COMMITTER_DATE="$2 12:00:00 +0000" git -C "$tree" -c user.name=Test -c user.email=test@example.invalid \
    commit -q -m "$1" --date "$2 12:00:00 +0000"
}
read_version() {
  cmake -DSOURCE_DIR="$1" -DOUTPUT_DIR="$work/out" -DMAJOR=0 -DMINOR=1 -DNEWS="$1/changes.txt" \
        -DMETAINFO_IN="$source/resources/desktop/cz.kaveron.Kaveron.metainfo.xml.in" -P "$script" 2>"$work/warnings"
}
define() { sed -n "s/^#define $1 \\(.*\\)/\\1/p" "$work/out/KvrBuildVersion.h"; }
package() { sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$work/out/KvrPackageVersion.cmake"; }
# The versions of the changelog's entries and of the AppStream releases, newest first, one a line.
entries() { dpkg-parsechangelog -l "$work/out/changelog" --all --format rfc822 | sed -n 's/^Version: //p'; }
releases() { sed -n 's/^ *<release version="\([^"]*\)" date="\([^"]*\)">$/\1 \2/p' "$work/out/cz.kaveron.Kaveron.metainfo.xml"; }
# The news of the tree: a day's section, older days below.
news() { printf '# Co je nového\n\n%s\n' "$@" >"$tree/changes.txt"; git -C "$tree" add changes.txt; }
# The package check on a build folder holding only the version read last: its answer and its code.
package_check() {
  mkdir -p "$work/build/generated"
  cp "$work/out/KvrPackageVersion.cmake" "$work/build/generated/"
  bash "$source/tools/package/check_package.sh" "$work/build" 2>&1 && echo "code 0" || echo "code $?"
}
# The versions of the changelog's entries that tell an item beginning with TEXT, one a line.
told_in() { LC_ALL=C awk -v text="  * $1" '/^kaveron \(/ { v = substr($2, 2, length($2) - 2) } index($0, text) == 1 { print v }' "$work/out/changelog"; }
# Characters (not bytes) per line.
longest() { LC_ALL=C.UTF-8 bash -c 'n=0; while IFS= read -r l; do [ ${#l} -gt $n ] && n=${#l}; done; echo $n' <"$1"; }

news "2026-11-30
* Sestava dlužníků řadí nájemníky podle jména."
commit "První změna" 2026-12-01
news "2026-12-02
* Předpis nájemného ukáže i zálohy; s [hranatými] závorkami a středníkem
  na dalším řádku, jehož slova se zalomí až za sedmdesáti osmi znaky, jak je
  čtenář pozná: „žluťoučký kůň“ & spol. (dělení −9223372036854775808 \ −1).
* Druhá položka.
2026-11-30
* Sestava dlužníků řadí nájemníky podle jména."
commit "Druhá změna; s [hranatými] závorkami" 2026-12-02
read_version "$tree"
[ "$(define KVR_VERSION_REVISION)" = 2 ] || fail "revision $(define KVR_VERSION_REVISION) after 2 commits"
[ "$(define KVR_BUILD_DATE)" = '"2026-12-02"' ] || fail "date $(define KVR_BUILD_DATE)"
[ "$(define KVR_BUILD_COMMIT)" = "\"$(git -C "$tree" log -1 --format=%h)\"" ] || fail "commit $(define KVR_BUILD_COMMIT)"
[ "$(define KVR_BUILD_CHANGED)" = 0 ] || fail "a clean tree is marked changed"
[ "$(package)" = 0.1.2 ] || fail "package version $(package) of a clean tree"
# This build's entry holds the newest day's news, the older day's is the build before that day.
[ "$(entries | tr '\n' ' ')" = "0.1.2 0.1.1 " ] || fail "changelog's versions: $(entries | tr '\n' ' ')"
[ "$(releases | tr '\n' ' ')" = "0.1.2 2026-12-02 0.1.1 2026-12-01 " ] || fail "AppStream releases: $(releases | tr '\n' ' ')"
dpkg-parsechangelog -l "$work/out/changelog" -S Changes | grep -q "Předpis nájemného ukáže i zálohy; s \[hranatými\]" \
  || fail "changelog lacks the build's news"
grep -qF -- "−9223372036854775808 \ −1)" "$work/out/changelog" || fail "a backslash before a space not printed as it stands"
dpkg-parsechangelog -l "$work/out/changelog" -S Changes | grep -q "Druhá položka" || fail "changelog lacks the news' second item"
dpkg-parsechangelog -l "$work/out/changelog" -S Changes | grep -q "Sestava dlužníků" && fail "the older day's news in this build's entry"
dpkg-parsechangelog -l "$work/out/changelog" -o 1 -c 1 -S Changes | grep -q "Sestava dlužníků" || fail "the older day's entry"
! grep -q "Druhá změna" "$work/out/changelog" || fail "a commit's subject in the changelog"
zcat "$work/out/changelog.gz" | cmp -s - "$work/out/changelog" || fail "changelog.gz is not the changelog"
[ "$(longest "$work/out/changelog")" -le 78 ] || fail "changelog lines over 78 characters"
[ "$(longest "$work/out/changelog")" -ge 70 ] || fail "changelog lines wrapped short"
grep -q "&amp; spol." "$work/out/cz.kaveron.Kaveron.metainfo.xml" || fail "the metainfo's text is not escaped"
appstreamcli validate --no-net "$work/out/cz.kaveron.Kaveron.metainfo.xml" >"$work/appstream.log" 2>&1 \
  || { cat "$work/appstream.log" >&2; fail "AppStream metainfo invalid"; }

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

# The next commit is above both; without news of its own its entry says only which build it is,
# and the news stays with the build that brought it.
commit "Třetí změna" 2026-12-03
read_version "$tree"
dpkg --compare-versions "$(package)" gt "$changed" || fail "$(package) is not above $changed"
[ "$(entries | tr '\n' ' ')" = "0.1.3 0.1.2 0.1.1 " ] || fail "changelog's versions after a change without news: $(entries | tr '\n' ' ')"
[ "$(releases | head -1)" = "0.1.3 2026-12-03" ] || fail "AppStream release $(releases | head -1)"
dpkg-parsechangelog -l "$work/out/changelog" -c 1 -S Changes | grep -q "Druhá položka" && fail "an older build's news in this build's entry"
[ "$(dpkg-parsechangelog -l "$work/out/changelog" --all -S Changes | grep -c "Druhá položka")" = 1 ] || fail "an item in two entries"

# A branch whose commits are dated before the main line's, merged later: its news is the merge's
# build (the first version that had it), dated by the merge, not by the day it was written; an
# item added later to an older day's section is the build that added it.
git -C "$tree" checkout -q -b branch HEAD~1
news "2026-12-02
* Větev: platba nového nájemníka.
* Předpis nájemného ukáže i zálohy; s [hranatými] závorkami a středníkem
  na dalším řádku, jehož slova se zalomí až za sedmdesáti osmi znaky, jak je
  čtenář pozná: „žluťoučký kůň“ & spol. (dělení −9223372036854775808 \ −1).
* Druhá položka.
2026-11-30
* Sestava dlužníků řadí nájemníky podle jména."
commit "Větev" 2026-12-02 branchfile
git -C "$tree" checkout -q -
GIT_COMMITTER_DATE="2026-12-05 12:00:00 +0000" git -C "$tree" -c user.name=Test -c user.email=test@example.invalid \
  merge -q --no-ff -m "Sloučení" branch
commit "Čtvrtá změna" 2026-12-06
read_version "$tree"
[ "$(entries | tr '\n' ' ')" = "0.1.6 0.1.5 0.1.2 0.1.1 " ] || fail "changelog's versions after a merge: $(entries | tr '\n' ' ')"
[ "$(releases | sed -n 2p)" = "0.1.5 2026-12-05" ] || fail "the merge's release: $(releases | sed -n 2p)"
dpkg-parsechangelog -l "$work/out/changelog" -o 1 -c 1 -S Changes | grep -q "Větev: platba" || fail "the branch's news is not the merge's"
dpkg-parsechangelog -l "$work/out/changelog" -o 1 -c 1 -S Changes | grep -q "Druhá položka" && fail "the merge's entry repeats an older build's news"

# A shallow clone: its revision unknown (0), marked as a changed tree, said, and no package made.
git clone -q --depth 1 "file://$tree" "$work/shallow"
read_version "$work/shallow"
[ "$(define KVR_VERSION_REVISION)" = 0 ] || fail "revision $(define KVR_VERSION_REVISION) of a shallow clone"
[[ "$(package)" =~ ^0\.1\.0\+[0-9]{14}$ ]] || fail "package version $(package) of a shallow clone"
grep -q "shallow clone" "$work/warnings" || fail "the build says nothing of a shallow clone"
cmake -DCPACK_KVR_VERSION_FILE="$work/out/KvrPackageVersion.cmake" -P "$source/cmake/KvrCPackVersion.cmake" >"$work/cpack.log" 2>&1 \
  && fail "a package version read from a shallow clone"
grep -q "No package is made: the tree is a shallow clone" "$work/cpack.log" || fail "the refusal says: $(cat "$work/cpack.log")"
[ "$(package_check)" = "package: not checked, the tree is a shallow clone: its version 0.1.0 would be older than every build installed (fetch its history: git fetch --unshallow)
code 77" ] || fail "the package check on a shallow clone says: $(package_check)"
read_version "$tree"
cmake -DCPACK_KVR_VERSION_FILE="$work/out/KvrPackageVersion.cmake" -P "$source/cmake/KvrCPackVersion.cmake" \
  || fail "the full tree's package refused"

# A tree without history (a git archive export): revision 0, today's date, said, and like the
# shallow clone refused a package, whose version would sort below every build installed.
mkdir "$work/copy"
git -C "$tree" archive HEAD | tar -x -C "$work/copy"
read_version "$work/copy"
[ "$(define KVR_VERSION_REVISION)" = 0 ] || fail "revision $(define KVR_VERSION_REVISION) without history"
[ "$(define KVR_BUILD_DATE)" = "\"$(date -u +%F)\"" ] || fail "date $(define KVR_BUILD_DATE) without history"
[ "$(define KVR_BUILD_COMMIT)" = '""' ] || fail "a commit without history"
[[ "$(package)" =~ ^0\.1\.0\+[0-9]{14}$ ]] || fail "package version $(package) without history"
dpkg-parsechangelog -l "$work/out/changelog" -S Version >/dev/null || fail "changelog without history"
grep -q "no git history" "$work/warnings" || fail "the build says nothing of a tree without history"
cmake -DCPACK_KVR_VERSION_FILE="$work/out/KvrPackageVersion.cmake" -P "$source/cmake/KvrCPackVersion.cmake" >"$work/cpack.log" 2>&1 \
  && fail "a package version read from a tree without history"
grep -q "No package is made: the tree has no git history" "$work/cpack.log" || fail "the refusal says: $(cat "$work/cpack.log")"
[[ "$(package_check)" == "package: not checked, the tree has no git history: "*$'\n'"code 77" ]] \
  || fail "the package check without history says: $(package_check)"
# The same export unpacked inside another repository's folder: git finds that repository, but its
# history is not the tree's, so the tree is one without history.
mkdir "$tree/inner"
git -C "$tree" archive HEAD | tar -x -C "$tree/inner"
read_version "$tree/inner"
[ "$(define KVR_VERSION_REVISION)" = 0 ] || fail "revision $(define KVR_VERSION_REVISION) of a tree inside another repository"
[ "$(define KVR_BUILD_COMMIT)" = '""' ] || fail "the outer repository's commit $(define KVR_BUILD_COMMIT) for a tree inside it"
grep -q "no git history of its own" "$work/warnings" || fail "the build says nothing of a tree inside another repository"
[[ "$(package_check)" == "package: not checked, the tree has no git history: "*$'\n'"code 77" ]] \
  || fail "the package check of a tree inside another repository says: $(package_check)"
rm -rf "$tree/inner"
# A full clone git does not read (another owner's, read as root): git's own reason is told, and
# no package is made. Only where git refuses it here (as root, without a safe.directory for all).
git clone -q "file://$tree" "$work/foreign"
refusal=""
if [ "$(id -u)" = 0 ] && chown -R 65534:65534 "$work/foreign" 2>/dev/null; then
  refusal=$(git -C "$work/foreign" log -1 2>&1 || true)
fi
if grep -q "dubious ownership" <<<"$refusal"; then
  read_version "$work/foreign"
  [ "$(define KVR_BUILD_COMMIT)" = '""' ] || fail "a commit read from a clone git refuses"
  said=$(tr -s ' \n' '  ' <"$work/warnings")
  grep -qF "git does not read the tree's history (detected dubious ownership in repository at '$work/foreign'" <<<"$said" \
    || fail "the build does not pass git's reason on: $said"
  # git's reason in the sentence, its advice after it, each line a sentence and the command on
  # a line of its own, nothing glued to it: copied as shown, it does what git asks.
  grep -qF "history (detected dubious ownership in repository at '$work/foreign'). The build's" <<<"$said" \
    || fail "git's reason is not told whole: $said"
  grep -qF "reads the history. To add an exception for this directory, call:" <<<"$said" || fail "the build drops git's advice: $said"
  grep -qxF "git config --global --add safe.directory $work/foreign" <(sed 's/^ *//; s/ *$//' "$work/warnings") \
    || fail "git's command is not on a line of its own: $(cat "$work/warnings")"
  [[ "$(package_check)" == "package: not checked, git does not read the tree's history (detected dubious ownership in repository at '$work/foreign'): its version 0.1.0 would be older than every build installed"$'\n'"code 77" ]] \
    || fail "the package check of a clone git refuses says: $(package_check)"
  # An export unpacked inside that clone: git refuses the clone around it, but the tree's own
  # reason is that it has no history; git's advice for the clone is not passed on.
  mkdir "$work/foreign/inner"
  git -C "$tree" archive HEAD | tar -x -C "$work/foreign/inner"
  read_version "$work/foreign/inner"
  [ "$(define KVR_BUILD_COMMIT)" = '""' ] || fail "a commit for a tree inside a clone git refuses"
  said=$(tr -s ' \n' '  ' <"$work/warnings")
  grep -q "no git history of its own" <<<"$said" || fail "a tree inside a clone git refuses is told: $said"
  ! grep -q "dubious\|safe.directory" <<<"$said" || fail "a tree inside a clone git refuses is given git's advice: $said"
  [[ "$(package_check)" == "package: not checked, the tree has no git history: "*$'\n'"code 77" ]] \
    || fail "the package check of a tree inside a clone git refuses says: $(package_check)"
else
  echo "version: a clone of another owner not checked (git reads it here)"
fi
rm -rf "$work/foreign"
# Amounts are never broken between their groups of digits, wherever the line is wrapped.
amounts=""
for n in 1 2 3 4 5 6 7 8 9; do amounts+=" částka ${n}0 000,00 a 1 25$n 000,00,"; done
news "2026-12-07
* Částky zůstanou celé:$amounts konec."
commit "Částky" 2026-12-07
read_version "$tree"
grep -Eq '^ +[0-9]{3}[ ,]' "$work/out/changelog" && fail "an amount broken across lines: $(grep -E -B1 '^ +[0-9]{3}[ ,]' "$work/out/changelog")"
grep -q "1 259 000,00" "$work/out/changelog" || fail "an amount's digits not kept together"
# Two builds committed in the same second: one entry (the changelog's dates must fall strictly).
news "2026-12-08
* Pátá položka.
2026-12-07
* Částky zůstanou celé:$amounts konec."
commit "Pátá změna" 2026-12-08
news "2026-12-08
* Šestá položka.
* Pátá položka.
2026-12-07
* Částky zůstanou celé:$amounts konec."
commit "Šestá změna" 2026-12-08
read_version "$tree"
dpkg-parsechangelog -l "$work/out/changelog" -c 1 -S Changes | grep -q "Pátá položka" || fail "a build of the same second has an entry of its own"
[ "$(dpkg-parsechangelog -l "$work/out/changelog" -o 1 -c 1 -S Date)" != "$(dpkg-parsechangelog -l "$work/out/changelog" -c 1 -S Date)" ] \
  || fail "two entries of one date"

# An item is the build's that first held its text, whatever spaces (no-break ones too) and line
# ends it is written with: an amount given its no-break space or lines wrapped anew leave it
# there, reworded it is news of the build that reworded it, given back its older text it is the
# older build's again. Each is told once.
nbsp=$(printf '\302\240')
news "2026-12-09
* Sedmá položka: záloha 1 000,00 Kč.
* Osmá položka, dlouhá na dva řádky,
  zalomená takto.
* Devátá položka říká původně toto."
commit "Sedmá změna" 2026-12-09
first=$(git -C "$tree" rev-list --count HEAD)
news "2026-12-10
* Desátá položka.
2026-12-09
* Sedmá položka: záloha 1${nbsp}000,00 Kč.
* Osmá položka,
    dlouhá na dva řádky,  zalomená takto.
* Devátá položka říká nově tohle."
commit "Osmá změna" 2026-12-10
second=$(git -C "$tree" rev-list --count HEAD)
read_version "$tree"
for told in "Sedmá položka:0.1.$first" "Osmá položka,:0.1.$first" "Devátá položka říká nově:0.1.$second" "Desátá položka:0.1.$second"; do
  [ "$(told_in "${told%%:*}")" = "${told#*:}" ] || fail "\"${told%%:*}\" told in $(told_in "${told%%:*}" | tr '\n' ' '), not in ${told#*:}"
done
news "2026-12-11
* Jedenáctá položka.
2026-12-10
* Desátá položka.
2026-12-09
* Sedmá položka: záloha 1${nbsp}000,00 Kč.
* Osmá položka,
  dlouhá na dva řádky, zalomená takto.
* Devátá položka říká původně toto."
commit "Devátá změna" 2026-12-11
third=$(git -C "$tree" rev-list --count HEAD)
read_version "$tree"
for told in "Sedmá položka:0.1.$first" "Osmá položka,:0.1.$first" "Devátá položka říká původně:0.1.$first" "Desátá položka:0.1.$second" \
            "Jedenáctá položka:0.1.$third"; do
  [ "$(told_in "${told%%:*}")" = "${told#*:}" ] || fail "\"${told%%:*}\" told in $(told_in "${told%%:*}" | tr '\n' ' '), not in ${told#*:}"
done
[ "$(grep -c '^  \* ' "$work/out/changelog")" = "$(grep -c '^\* ' "$tree/changes.txt")" ] || fail "items told more than once or not at all"
# Another line of history from the first of these builds, read into the same output folder: what
# the builds above told is not taken for its own (its second commit brings the tenth item anew).
# A version of the news the build would refuse, mended in the next commit, stops no later build.
git -C "$tree" checkout -q -b other "HEAD~2"
news "2026-12-09
* Sedmá položka: záloha 1 000,00 Kč.
řádek, který není položkou
2026-12-12"
commit "Jiná změna" 2026-12-12
news "2026-12-13
* Desátá položka.
2026-12-09
* Sedmá položka: záloha 1 000,00 Kč.
* Osmá položka, dlouhá na dva řádky,
  zalomená takto.
* Devátá položka říká původně toto."
commit "Další jiná změna" 2026-12-13
read_version "$tree" || fail "a refused version of the news in the history stops the build: $(cat "$work/warnings")"
[ "$(told_in "Desátá položka")" = "0.1.$(git -C "$tree" rev-list --count HEAD)" ] || fail "another history's item told in $(told_in "Desátá položka")"
[ "$(told_in "Devátá položka")" = "0.1.$first" ] || fail "another history's older item told in $(told_in "Devátá položka")"
echo "version: all checks passed"
