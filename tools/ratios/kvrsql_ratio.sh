#!/usr/bin/env bash
# kvrsql_ratio.sh FILE [RUNS] [KVRSQL...]: `kvrsql FILE -e "SELECT 1"` against `sqlite3 FILE "SELECT 1"`,
# run by turns on two pinned cores (CORES, default 6,7). Each KVRSQL given (default build/bin/kvrsql)
# takes its turn in every round, so that builds before and after a change meet the same load.
# Prints per program the wall time min / median / max in ms and its ratio to the sqlite3 run of
# the same round.
set -euo pipefail
FILE=${1:?usage: kvrsql_ratio.sh FILE [RUNS] [KVRSQL...]}
RUNS=${2:-30}
shift $(( $# >= 2 ? 2 : 1 ))
PROGRAMS=("$@")
[ ${#PROGRAMS[@]} -gt 0 ] || PROGRAMS=("$(dirname "$0")/../../build/bin/kvrsql")
CORES=${CORES:-6,7}
us() { local s e; s=$(date +%s%N); taskset -c "$CORES" "$@" >/dev/null 2>&1; e=$(date +%s%N); echo $(( (e - s) / 1000 )); }
for ((i = 0; i < RUNS; ++i)); do
  line="$(us sqlite3 "$FILE" "SELECT 1")"
  for p in "${PROGRAMS[@]}"; do line+=" $(us "$p" "$FILE" -e "SELECT 1")"; done
  echo "$line"
done | python3 -c '
import statistics as st, sys
names = sys.argv[1:]
rows = [[int(x) / 1000 for x in l.split()] for l in sys.stdin]
def span(v, f="%.1f"): return ("min " + f + "  median " + f + "  max " + f) % (min(v), st.median(v), max(v))
print("%-40s %s ms" % ("sqlite3", span([r[0] for r in rows])))
for i, name in enumerate(names, 1):
    print("%-40s %s ms" % (name[-40:], span([r[i] for r in rows])))
    print("%-40s %s" % ("  ratio to sqlite3", span([r[i] / r[0] for r in rows], "%.2f")))
' "${PROGRAMS[@]}"
