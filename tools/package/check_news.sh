#!/usr/bin/env bash
# Checks that the news of a change lands with the change: each item is given to the build whose
# commit first holds its text, so a commit of the main line that brings new items and changes
# nothing but the news file tells stations of changes that earlier builds already had. Every such
# commit since the news were last written apart from their changes is refused, naming it. A
# rewrapped or respaced item is no new item. An item a build has shipped is never edited, moved to
# another day or dropped (a station that has it would be told it again, or lose it): each commit
# of the main line since the rule holds keeps every item of its first parent under its day, and
# the tree's file every item of its last commit; a correction is a new item. On a branch the items
# it brought itself may be mended until it joins the main line. A tree without its history is not
# checked.
# Usage: check_news.sh SOURCE_DIR [SINCE] (SINCE, a commit of a scratch tree, for both rules)
set -euo pipefail
source=$1
news=resources/package/changes.txt
reader=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/news_items.cmake
# The last commit whose news were written apart from the changes they tell (before this check).
since=${2:-1cd634a46c71aefc9b4cab8fdeaef41e84ca6f58}
# The last commit before which shipped items were reworded (they stay as they read there).
kept_since=${2:-dfa25df40052c88f2062cd4a7a5a757c1aba4144}
fail() { echo "news: $*" >&2; exit 1; }
if [ "$(git -C "$source" rev-parse --show-toplevel 2>/dev/null)" != "$(cd "$source" && pwd -P)" ] \
   || [ "$(git -C "$source" rev-parse --is-shallow-repository 2>/dev/null)" != false ] \
   || ! git -C "$source" merge-base --is-ancestor "$since" HEAD 2>/dev/null \
   || ! git -C "$source" merge-base --is-ancestor "$kept_since" HEAD 2>/dev/null; then
  echo "news: not checked, the tree has not the history the news were written in"
  exit 77
fi
# The news file at a commit; the tree's own with none.
news_at() {
  if [ -n "$1" ]; then git -C "$source" show "$1:$news" 2>/dev/null; else cat "$source/$news" 2>/dev/null; fi
}
# The items of the news file at a commit, each on one line with its spaces (no-break ones too)
# made single, read by the build's own reader; DAYS given, each after its day and a tab.
items() {
  local file
  file=$(mktemp "${TMPDIR:-/tmp}/kvr-news-items.XXXXXX")
  news_at "$1" >"$file.txt" || true
  cmake -DNEWS="$file.txt" -DOUT="$file" -P "$reader" || { rm -f "$file" "$file.txt"; fail "the news reader failed"; }
  if [ -n "${2:-}" ]; then cat "$file"; else cut -f2- "$file"; fi | LC_ALL=C sort -u
  rm -f "$file" "$file.txt"
}
# The first item of BEFORE's news that AFTER's news (a commit, or the tree with none) no longer
# hold under the same day.
changed_item() {
  LC_ALL=C comm -23 <(items "$1" days) <(items "$2" days) | head -1 | cut -f2-
}
checked=0
while read -r commit; do
  parent=$(git -C "$source" rev-parse "$commit^1")
  files=$(git -C "$source" diff --name-only "$parent" "$commit")
  checked=$((checked + 1))
  [ "$files" = "$news" ] || continue
  added=$(LC_ALL=C comm -13 <(items "$parent") <(items "$commit"))
  [ -z "$added" ] || fail "commit $(git -C "$source" log -1 --format='%h %s' "$commit") brings news and no change: $(head -1 <<<"$added")"
done < <(git -C "$source" rev-list --first-parent "$since..HEAD")
# A branch (HEAD off the main line, main or master) is judged against where it left the main
# line: what the main line shipped stays, what the branch wrote itself it may still mend.
fork=""
for line in main master; do
  git -C "$source" rev-parse -q --verify "refs/heads/$line" >/dev/null || continue
  git -C "$source" merge-base --is-ancestor HEAD "refs/heads/$line" || fork=$(git -C "$source" merge-base HEAD "refs/heads/$line")
  break
done
# What COMMIT is judged against: its first parent, or on a branch the fork.
judged_against() {
  if [ -n "$fork" ] && ! git -C "$source" merge-base --is-ancestor "$1" "$fork"; then echo "$fork"; else git -C "$source" rev-parse "$1^1"; fi
}
while read -r commit; do
  changed=$(changed_item "$(judged_against "$commit")" "$commit")
  [ -z "$changed" ] || fail "commit $(git -C "$source" log -1 --format='%h %s' "$commit") changes an item an earlier build shipped (write a correction as a new item): $changed"
done < <(git -C "$source" rev-list --first-parent "$kept_since..HEAD")
changed=$(changed_item "${fork:-HEAD}" "")
[ -z "$changed" ] || fail "$news changes an item an earlier build shipped (write a correction as a new item): $changed"
echo "news: $checked commits since ${since:0:8}, each item with its change, and no shipped item changed since ${kept_since:0:8}"
