#!/usr/bin/env bash
# The class server's rows, against a PostgreSQL of its own (tests/server/pgcluster.sh):
#   30 PCs (formivia-class-client processes) writing 200 checks each at once, against the
#   same 6 000 checks written by psql in one run: every check there once, target 1.5x;
#   the class view of 30 pupils and 1 000 000 checks on the server, against the stock page
#   reading the same rows through Qt's PostgreSQL driver (bench-screens): target 1.2x.
# Usage: bench/server.sh BUILD_DIR [runs]; needs a display (bench/run.sh gives its own).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$1 runs=${2:-15}
pg="$here/tests/server/pgcluster.sh"
client="$build/tests/server/formivia-class-client"
dir=$(mktemp -d)
work=$(mktemp -d)
trap '"$pg" stop "$dir" >/dev/null 2>&1 || true; rm -rf "$dir" "$work"' EXIT
"$pg" start "$dir"
socket="$dir/socket"
printf '*:*:*:aula:aula-bench\n' >"$work/pgpass"
chmod 600 "$work/pgpass"
export PGPASSFILE="$work/pgpass" HOME="$work" XDG_CONFIG_HOME="$work/config"
url() { echo "postgresql:///$1?host=$socket&user=$2"; }
for db in classe pari; do
  "$pg" psql "$dir" -d postgres -c "CREATE DATABASE $db"
  "$build/formivia" --server "$(url $db postgres)" --set-up >/dev/null
done
"$pg" psql "$dir" -d postgres -c "CREATE ROLE aula LOGIN PASSWORD 'aula-bench' IN ROLE formivia_alunni"

# The 30 pupils first, so the timed run only writes checks.
for p in $(seq 1 30); do
  "$client" "$(url classe aula)" "$work/pc$p" "Alunno $p" 0 >/dev/null
  "$pg" psql "$dir" -d pari -c "INSERT INTO pupils(name, folded, picture, identity)
    VALUES('Alunno $p', 'alunno $p', 'sole', md5('$p'))" >/dev/null
done
# psql's run: the same rows (a check and its two boxes, each check in its own transaction,
# as each PC's check is) for the same 30 pupils, one session, one statement after another.
awk 'BEGIN {
  for (p = 1; p <= 30; p++) for (i = 0; i < 200; i++) {
    printf "BEGIN; WITH c AS (INSERT INTO checks(uid, pupil, at_ms, local_time, screen, kind, pattern, unit, exercise, event_no, verdict, seconds) VALUES (md5(%d || \x27-\x27 || %d), %d, 1765700000000, \x272026-12-14 10:00:00\x27, \x27frmcerchio\x27, \x27Cerchio\x27, 1, \x27cm\x27, %d, 1, \x27right\x27, 4.5) RETURNING id) INSERT INTO boxes SELECT id, 0, \x27txtr\x27, \x27Raggio\x27, 1, \x273\x27, \x273\x27, 1 FROM c UNION ALL SELECT id, 1, \x27txtp\x27, \x27Perimetro\x27, 0, \x2718.84\x27, \x2718.84\x27, 1 FROM c; COMMIT;\n", p, i, p, i
  }
}' >"$work/psql.sql"
now() { date +%s.%N; }
start=$(now)
"$pg" psql "$dir" -d pari -f "$work/psql.sql" >/dev/null
psql_s=$(echo "$(now) - $start" | bc)
start=$(now)
pids=()
for p in $(seq 1 30); do
  "$client" "$(url classe aula)" "$work/pc$p" "Alunno $p" 200 >/dev/null &
  pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
ours_s=$(echo "$(now) - $start" | bc)
read -r total distinct <<<"$("$pg" psql "$dir" -d classe -At -F ' ' -c "SELECT count(*), count(DISTINCT uid) FROM checks")"
floor_total=$("$pg" psql "$dir" -d pari -At -c "SELECT count(*) FROM checks")
echo
echo "The class server: 30 PCs writing 200 checks each at once (one run each)"
awk -v a="$psql_s" -v b="$ours_s" -v t="$total" -v d="$distinct" -v f="$floor_total" -v bad="$failed" 'BEGIN {
  printf "  %-44s %8.2f s  (floor, %d checks)\n", "psql, the same checks in one session", a, f
  r = b / a; whole = (t == 6000 && d == 6000 && !bad)
  printf "  %-44s %8.2f s  %5.2fx (target <= 1.5x): %s; %d checks there, %d distinct: %s\n",
         "30 formivia-class-client processes", b, r, r <= 1.5 ? "ok" : "MISSED", t, d,
         whole ? "ok" : "WRONG"
  exit !(r <= 1.5 && whole)
}' && write_ok=1 || write_ok=0

# A million checks behind the 30 pupils, over 60 days; the totals summed once, as the
# trigger would have kept them.
"$pg" psql "$dir" -d classe >/dev/null <<'SQL'
ALTER TABLE checks DISABLE TRIGGER checks_totals;
INSERT INTO checks(uid, pupil, at_ms, local_time, screen, kind, pattern, unit, exercise,
                   event_no, verdict, seconds)
SELECT md5('m' || i), (SELECT id FROM pupils ORDER BY id OFFSET (i % 30) LIMIT 1),
       1765700000000 - i::bigint * 5184, to_char(now() - (i::bigint * 5184 || ' milliseconds')::interval,
       'YYYY-MM-DD HH24:MI:SS'), (ARRAY['frmtriangoli','frmquadrilateri','frmpoligoni','frmcerchio'])[i % 4 + 1],
       (ARRAY['Triangolo rettangolo','Rombo','Esagono','Circonferenza'])[i % 4 + 1], 1, 'cm',
       i / 2, i % 2 + 1, CASE WHEN i % 3 = 0 THEN 'right' ELSE 'wrong' END, 30
FROM generate_series(1, 994000) AS i;
ALTER TABLE checks ENABLE TRIGGER checks_totals;
DELETE FROM kind_totals;
DELETE FROM day_totals;
INSERT INTO kind_totals SELECT pupil, screen, kind, sum((event_no = 1)::int),
  sum((verdict = 'right' AND event_no = 1)::int), sum((verdict = 'right' AND event_no > 1)::int),
  sum((verdict <> 'reveal')::int), sum((verdict = 'right')::int), sum((verdict = 'reveal')::int),
  max(at_ms) FROM checks WHERE verdict <> 'hint' GROUP BY pupil, screen, kind;
INSERT INTO day_totals SELECT substr(local_time, 1, 10), pupil, screen, kind,
  sum((verdict <> 'reveal')::int), sum((verdict = 'right')::int), sum((verdict = 'reveal')::int)
  FROM checks WHERE verdict <> 'hint' GROUP BY 1, 2, 3, 4;
ANALYZE;
SQL
checks=$("$pg" psql "$dir" -d classe -At -c "SELECT count(*) FROM checks")
"$build/bench/bench-screens" "$runs" "$(url classe aula)" server "30 pupils, $checks checks" &&
  view_ok=1 || view_ok=0
[ "$write_ok" = 1 ] && [ "$view_ok" = 1 ]
