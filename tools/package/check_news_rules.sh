#!/usr/bin/env bash
# Checks the news check (check_news.sh) on a scratch tree: an item with its change passes, and so
# do an item rewrapped or respaced and a correction written as a new item; an item a build has
# shipped and a later commit rewords, moves to another day or drops is refused, naming the
# commit, and so is the tree's file rewording one of its last commit; news alone are refused.
# Usage: check_news_rules.sh SOURCE_FOLDER
set -euo pipefail
source=$(cd "$1" && pwd)
check="$source/tools/package/check_news.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/kvr-news.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "news rules: $*" >&2; exit 1; }

tree="$work/tree"
mkdir -p "$tree/resources/package"
git -C "$tree" init -q
git -C "$tree" symbolic-ref HEAD refs/heads/main
news="$tree/resources/package/changes.txt"
# write DAY-SECTIONS...: the news file, its days' sections as given.
write() { printf '# Co je nového\n\n%s\n' "$@" >"$news"; }
# commit MESSAGE [FILE]: the news and a line of FILE (a change; none for "-") committed.
commit() {
  [ "${2:-file}" = - ] || echo "$1" >>"$tree/${2:-file}"
  git -C "$tree" add -A
  git -C "$tree" -c user.name=Test -c user.email=test@example.invalid commit -q -m "$1"
}
# The check's answer and code, on the history since the first commit.
run() { bash "$check" "$tree" "$base" 2>&1 && echo "code 0" || echo "code $?"; }
passes() { [[ "$(run)" == *"code 0" ]] || fail "$1: $(run)"; }
refused() {
  local answer
  answer=$(run)
  [[ "$answer" == *"code 1" ]] || fail "$1 is not refused: $answer"
  grep -qF "$2" <<<"$answer" || fail "$1: the refusal does not say \"$2\": $answer"
}

write "2026-12-01
* Sestava dlužníků řadí nájemníky podle jména."
commit "První"
base=$(git -C "$tree" rev-parse HEAD)
write "2026-12-02
* Platba ukáže nájemníka.
2026-12-01
* Sestava dlužníků řadí nájemníky podle jména."
commit "Druhá"
passes "an item with its change"
# Rewrapped and respaced, with a correction as a new item: the same items, and one more.
write "2026-12-03
* Sestava dlužníků řadí nájemníky podle příjmení (oprava).
2026-12-02
* Platba  ukáže
  nájemníka.
2026-12-01
* Sestava dlužníků řadí
  nájemníky podle jména."
commit "Třetí"
passes "a rewrapped item and a correction as a new item"
shipped=$(git -C "$tree" rev-parse HEAD)

# Reworded, moved to another day, dropped: each refused, naming the commit and the item.
write "2026-12-03
* Sestava dlužníků řadí nájemníky podle příjmení (oprava).
2026-12-02
* Platba ukáže nájemníka i jednotku.
2026-12-01
* Sestava dlužníků řadí nájemníky podle jména."
commit "Přeformulovaná položka"
refused "a reworded item" "commit $(git -C "$tree" log -1 --format=%h) Přeformulovaná položka changes an item an earlier build shipped (write a correction as a new item): Platba ukáže nájemníka."
git -C "$tree" reset -q --hard "$shipped"
write "2026-12-03
* Sestava dlužníků řadí nájemníky podle příjmení (oprava).
* Platba ukáže nájemníka.
2026-12-01
* Sestava dlužníků řadí nájemníky podle jména."
commit "Přesunutá položka"
refused "an item moved to another day" "Přesunutá položka changes an item an earlier build shipped"
git -C "$tree" reset -q --hard "$shipped"
write "2026-12-03
* Sestava dlužníků řadí nájemníky podle příjmení (oprava).
2026-12-01
* Sestava dlužníků řadí nájemníky podle jména."
commit "Vypuštěná položka"
refused "a dropped item" "Vypuštěná položka changes an item an earlier build shipped"
git -C "$tree" reset -q --hard "$shipped"

# The check reads an item as the build does: a continuation after one space or a tab, or after a
# blank or a "#" line, is the item's; reworded there, the item is refused, named as the build reads it.
for between in "" "# poznámka" $'\t' " "; do
  case "$between" in
    "" | "#"*) lead="  "; gap="$between"$'\n' ;;
    *) lead="$between"; gap="" ;;
  esac
  git -C "$tree" reset -q --hard "$shipped"
  write "2026-12-03
* Sestava dlužníků řadí nájemníky podle příjmení (oprava).
2026-12-02
* Platba ukáže
${gap}${lead}nájemníka.
2026-12-01
* Sestava dlužníků řadí nájemníky podle jména."
  commit "Jinak zalomená položka"
  passes "an item continued after \"$between\""
  sed -i 's/^\(\s*\)nájemníka\.$/\1nájemníka i jednotku./' "$news"
  commit "Přeformulované pokračování"
  refused "a continuation reworded after \"$between\"" "Přeformulované pokračování changes an item an earlier build shipped (write a correction as a new item): Platba ukáže nájemníka."
done
git -C "$tree" reset -q --hard "$shipped"

# A merge that brings a branch's rewording is refused as well.
git -C "$tree" checkout -q -b branch
sed -i 's/podle jména\./podle jména a data./' "$news"
commit "Větev" branchfile
git -C "$tree" checkout -q -
echo "main" >>"$tree/file"
commit "Hlavní"
git -C "$tree" -c user.name=Test -c user.email=test@example.invalid merge -q --no-ff -m "Sloučení" branch
refused "a merge rewording an item" "Sloučení changes an item an earlier build shipped"
git -C "$tree" reset -q --hard "$shipped"

# On a branch its own item may be mended, committed or not; an item the main line shipped may not.
git -C "$tree" checkout -q -b mending
sed -i 's/^2026-12-03$/2026-12-03\n* Větev: karta ukáže dluh./' "$news"
grep -q "karta ukáže dluh" "$news" || fail "the branch's item not written"
commit "Větev s položkou" branchfile
sed -i 's/karta ukáže dluh\./karta ukáže dluh i přeplatek./' "$news"
commit "Větev opravuje svou položku" branchfile
passes "a branch mending its own item"
sed -i 's/dluh i přeplatek\./dluh, přeplatek i zálohy./' "$news"
passes "a branch's tree mending its own item"
git -C "$tree" checkout -q -- resources/package/changes.txt
sed -i 's/podle jména\./podle jména i data./' "$news"
commit "Větev mění vydanou položku" branchfile
refused "a branch rewording a shipped item" "Větev mění vydanou položku changes an item an earlier build shipped"
git -C "$tree" checkout -q main
git -C "$tree" branch -q -D mending

# Not committed yet: the tree's file rewording an item of its last commit is refused too.
sed -i 's/podle jména\./podle jména i data./' "$news"
refused "the tree's file rewording an item" "resources/package/changes.txt changes an item an earlier build shipped"
git -C "$tree" checkout -q -- resources/package/changes.txt

# News alone, with no change, are refused as before.
write "2026-12-04
* Nová položka bez změny.
2026-12-03
* Sestava dlužníků řadí nájemníky podle příjmení (oprava).
2026-12-02
* Platba ukáže nájemníka.
2026-12-01
* Sestava dlužníků řadí nájemníky podle jména."
commit "Jen novinky" -
refused "news alone" "brings news and no change"
echo "news rules: all checks passed"
