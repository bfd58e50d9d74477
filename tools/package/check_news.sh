#!/usr/bin/env bash
# Checks that the news of a change lands with the change: each item is given to the build whose
# commit first holds its text, so a commit of the main line that brings new items and changes
# nothing but the news file tells stations of changes that earlier builds already had. Every such
# commit since the news were last written apart from their changes is refused, naming it. A
# rewrapped or respaced item is no new item. A tree without its history is not checked.
# Usage: check_news.sh SOURCE_DIR
set -euo pipefail
source=$1
news=resources/package/changes.txt
# The last commit whose news were written apart from the changes they tell (before this check).
since=1cd634a46c71aefc9b4cab8fdeaef41e84ca6f58
fail() { echo "news: $*" >&2; exit 1; }
if [ "$(git -C "$source" rev-parse --show-toplevel 2>/dev/null)" != "$(cd "$source" && pwd -P)" ] \
   || [ "$(git -C "$source" rev-parse --is-shallow-repository 2>/dev/null)" != false ] \
   || ! git -C "$source" merge-base --is-ancestor "$since" HEAD 2>/dev/null; then
  echo "news: not checked, the tree has not the history the news were written in"
  exit 77
fi
# The items of the news file at a commit, each on one line with its spaces (no-break ones too)
# made single.
items() {
  git -C "$source" show "$1:$news" 2>/dev/null | sed 's/\xc2\xa0/ /g' | awk '
    /^\* / { if (item != "") print item; item = substr($0, 3); next }
    /^  / && item != "" { item = item " " $0; next }
    { if (item != "") print item; item = "" }
    END { if (item != "") print item }' | tr -s ' \t' '  ' | sed 's/ *$//' | LC_ALL=C sort -u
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
echo "news: $checked commits since ${since:0:8}, each item with its change"
