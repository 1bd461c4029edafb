#!/usr/bin/env bash
# A PostgreSQL of the tests' own, on a Unix socket in a temporary folder:
#   pgcluster.sh start DIR   makes the cluster in DIR (if new) and starts it; prints nothing
#   pgcluster.sh stop DIR    stops it (fast: connections are cut, as a server going away does)
#   pgcluster.sh psql DIR [psql options...]   psql as the cluster's superuser
# The socket is DIR/socket; the superuser is "postgres"; every other role logs in with a
# password (scram), so a wrong one is refused as on a school's server. initdb and postgres
# refuse to run as root: as root they run as nobody, in folders nobody owns.
set -euo pipefail
cmd=$1 dir=$2
shift 2
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
if [ -z "$bin" ]; then
    echo "pgcluster.sh: no PostgreSQL under /usr/lib/postgresql (deps/test-packages.txt)" >&2
    exit 1
fi
as_owner() {
    if [ "$(id -u)" = 0 ]; then
        setpriv --reuid=nobody --regid=nogroup --clear-groups --reset-env -- "$@"
    else
        "$@"
    fi
}
case $cmd in
start)
    mkdir -p "$dir/socket"
    if [ "$(id -u)" = 0 ]; then
        chown nobody:nogroup "$dir" "$dir/socket"
        chmod 0755 "$dir"
        chmod 0777 "$dir/socket"
    fi
    if [ ! -f "$dir/data/PG_VERSION" ]; then
        as_owner "$bin/initdb" -D "$dir/data" -U postgres --auth-local=trust -E UTF8 \
            --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 || { cat "$dir/initdb.log" >&2; exit 1; }
        # The superuser (the administrator running --set-up) comes in by the socket's peer
        # trust; every other role needs its password.
        printf '%s\n' 'local all postgres trust' 'local all all scram-sha-256' \
            >"$dir/data/pg_hba.conf"
    fi
    as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 120 \
        -o "-k $dir/socket -c listen_addresses= -c fsync=off" start >/dev/null
    ;;
stop)
    as_owner "$bin/pg_ctl" -D "$dir/data" -m fast -w -t 120 stop >/dev/null
    ;;
psql)
    "$bin/psql" -X -q -v ON_ERROR_STOP=1 -h "$dir/socket" -U postgres "$@"
    ;;
*)
    echo "pgcluster.sh: start, stop or psql" >&2
    exit 2
    ;;
esac
