#!/usr/bin/env bash
# backup_ratio.sh FILE [RUNS] [BENCH_ARCHIVE...]: the backup of bench_archive (default
# build/bin/bench_archive) against `gzip -1` of the same file, run by turns on two pinned cores
# (CORES, default 6,7); every program given takes its turn in every round. Prints min / median /
# max in ms and the ratio to the gzip run of the same round.
set -euo pipefail
FILE=${1:?usage: backup_ratio.sh FILE [RUNS] [BENCH_ARCHIVE...]}
RUNS=${2:-3}
shift $(( $# >= 2 ? 2 : 1 ))
PROGRAMS=("$@")
[ ${#PROGRAMS[@]} -gt 0 ] || PROGRAMS=("$(dirname "$0")/../../build/bin/bench_archive")
CORES=${CORES:-6,7}
for ((i = 0; i < RUNS; ++i)); do
  s=$(date +%s%N); taskset -c "$CORES" gzip -1 -c "$FILE" >/dev/null; e=$(date +%s%N)
  line="$(( (e - s) / 1000000 ))"
  for p in "${PROGRAMS[@]}"; do
    line+=" $(taskset -c "$CORES" "$p" --agenda "$FILE" 2>/dev/null | awk '/^backup into an archive/ {print $(NF-1)}')"
  done
  echo "$line"
done | python3 -c '
import statistics as st, sys
names = sys.argv[1:]
rows = [[float(x) for x in l.split()] for l in sys.stdin]
def span(v): return "min %.0f  median %.0f  max %.0f" % (min(v), st.median(v), max(v))
print("%-40s %s ms" % ("gzip -1", span([r[0] for r in rows])))
for i, name in enumerate(names, 1):
    print("%-40s %s ms" % (name[-40:], span([r[i] for r in rows])))
    print("%-40s %s" % ("  ratio to gzip -1", "min %.2f  median %.2f  max %.2f" % (lambda v: (min(v), st.median(v), max(v)))([r[i] / r[0] for r in rows])))
' "${PROGRAMS[@]}"
