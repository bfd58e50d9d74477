#!/usr/bin/env bash
# Checks that the news of a change lands with the change: each item is given to the build whose
# commit first holds its text, so a commit of the main line that brings new items and changes
# nothing but the news file tells stations of changes that earlier builds already had. Every such
# commit since the news were last written apart from their changes is refused, naming it. A
# rewrapped or respaced item is no new item. An item a build has shipped is never edited, moved to
# another day or dropped (a station that has it would be told it again, or lose it): each commit
# of the main line since the rule holds keeps every item of its first parent under its day, and
# the tree's file every item of its last commit; a correction is a new item. A tree without its
# history is not checked.
# Usage: check_news.sh SOURCE_DIR [SINCE] (SINCE, a commit of a scratch tree, for both rules)
set -euo pipefail
source=$1
news=resources/package/changes.txt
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
# made single; DAYS given, each after its day and a tab.
items() {
  news_at "$1" | sed 's/\xc2\xa0/ /g; s/\t/ /g' | awk -v days="${2:-}" '
    function out() { if (item != "") print (days != "" ? day "\t" : "") item; item = "" }
    /^[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9][ \t]*$/ { out(); day = $1; next }
    /^\* / { out(); item = substr($0, 3); next }
    /^  / && item != "" { item = item " " $0; next }
    { out() }
    END { out() }' | tr -s ' ' ' ' | sed 's/ *$//' | LC_ALL=C sort -u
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
while read -r commit; do
  changed=$(changed_item "$commit^1" "$commit")
  [ -z "$changed" ] || fail "commit $(git -C "$source" log -1 --format='%h %s' "$commit") changes an item an earlier build shipped (write a correction as a new item): $changed"
done < <(git -C "$source" rev-list --first-parent "$kept_since..HEAD")
changed=$(changed_item HEAD "")
[ -z "$changed" ] || fail "$news changes an item an earlier build shipped (write a correction as a new item): $changed"
echo "news: $checked commits since ${since:0:8}, each item with its change, and no shipped item changed since ${kept_since:0:8}"
