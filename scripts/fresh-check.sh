#!/usr/bin/env bash
# Runs the README's two commands as a new user would: on a minimal Debian root made here
# (apt and git, nothing else), as root, from a clone of the current commit.
#
#   scripts/fresh-check.sh [--release bookworm|trixie] [--keep] [--refresh]
#
# Prints one line per command with its exit code and time, and the tail of the log of a command
# that failed. Run it after any change to deps/, run.sh, test.sh, or a test that calls a program
# it did not call before. It takes about as long as ./test.sh: it is not part of the suite.
#
#   --release  the Debian release of the root: bookworm (12, the default) or trixie (13)
#   --refresh  make the root's tarball again (one per release, cached under ~/.cache/formivia/)
#   --keep     keep the root afterwards (its path is printed), to look into a failure
#
# Needs root (mounts, chroot) and Debian's mmdebstrap. The root is made by scripts/lib/debian-root.sh
# from the archives this machine's apt already uses, with this machine's release in their suites
# changed to the root's.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cache="${XDG_CACHE_HOME:-$HOME/.cache}/formivia"
keep=0 refresh=0 release=bookworm
args=("$@")
while [ $# -gt 0 ]; do
  case "$1" in
    --keep) keep=1 ;;
    --refresh) refresh=1 ;;
    --release)
      [ $# -ge 2 ] || {
        echo "fresh-check: --release needs a release (bookworm or trixie)" >&2
        exit 2
      }
      release=$2
      shift
      ;;
    --release=*) release=${1#--release=} ;;
    -h | --help)
      awk 'NR > 1 && !/^#/ { exit } NR > 1' "$0" | sed 's/^# \{0,1\}//'
      exit 0
      ;;
    *)
      echo "fresh-check: unknown option $1 (--release bookworm|trixie, --keep, --refresh)" >&2
      exit 2
      ;;
  esac
  shift
done
case "$release" in
  bookworm | trixie) ;;
  *)
    echo "fresh-check: unknown release $release (bookworm or trixie)" >&2
    exit 2
    ;;
esac
if [ "$(id -u)" -ne 0 ]; then
  echo "fresh-check: needs root (it mounts /proc, /sys and /dev into a new root and chroots)" >&2
  exit 1
fi

. "$here/scripts/lib/debian-root.sh"
if [ -z "${DEBIAN_ROOT_INSIDE:-}" ]; then
  "$here/scripts/ensure-deps.sh" "$here/deps/check-packages.txt"
fi
debian_root_unshare "${args[@]}"

commit=$(git -C "$here" rev-parse HEAD)
if [ -n "$(git -C "$here" status --porcelain --untracked-files=no)" ]; then
  echo "fresh-check: uncommitted changes are not checked; checking $commit" >&2
fi
debian_root_tarball "$release"
debian_root_enter

git clone --quiet --no-local "$here" "$root/root/formivia"
git -C "$root/root/formivia" checkout --quiet --detach "$commit"

failed=0
report() { # name, exit code, seconds, log
  printf '%-42s exit %d in %dm%02ds\n' "$1" "$2" $(($3 / 60)) $(($3 % 60))
  if [ "$2" -ne 0 ]; then
    failed=1
    echo "---- last lines of $4"
    tail -n 40 "$4"
    echo "----"
  fi
}
stamp=$release-$(date +%Y%m%d-%H%M%S)
in_root /bin/sh -c '. /etc/os-release; echo "root: $PRETTY_NAME"'

log="$cache/logs/$stamp-test.log"
start=$(date +%s)
set +e
# In the background and waited for, so Ctrl-C is acted on at once, not when the suite ends.
in_root /bin/bash -c 'cd /root/formivia && ./test.sh' </dev/null >"$log" 2>&1 &
wait $!
rc=$?
set -e
report "./test.sh" "$rc" $(($(date +%s) - start)) "$log"

# The run command, as the README says for a machine without a screen. The window must open:
# it is seen mapped on the X server under its title, then Esc (the start screen's way out)
# ends the program, which must end cleanly.
log="$cache/logs/$stamp-run.log"
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || grep -q "@/tmp/.X11-unix/X$display\$" /proc/net/unix; do
  display=$((display + 1))
done
start=$(date +%s)
set +e
(
  in_root timeout 1200 xvfb-run -n "$display" -f /tmp/fresh-xauth -s "-screen 0 1280x1024x24" \
    /bin/bash -c 'cd /root/formivia && ./run.sh' &
  runner=$!
  seen=0
  for _ in $(seq 1 1200); do
    if in_root env DISPLAY=":$display" XAUTHORITY=/tmp/fresh-xauth \
      xdotool search --onlyvisible --name '^Formivia!$' >/dev/null 2>&1; then
      seen=1
      break
    fi
    kill -0 "$runner" 2>/dev/null || break
    sleep 1
  done
  if [ "$seen" -eq 1 ]; then
    echo "fresh-check: the window Formivia! is on show; pressing Esc"
    in_root env DISPLAY=":$display" XAUTHORITY=/tmp/fresh-xauth xdotool key Escape
    wait "$runner"
    rc=$?
  else
    echo "fresh-check: no window Formivia! was seen"
    kill "$runner" 2>/dev/null
    wait "$runner"
    rc=1
  fi
  exit "$rc"
) >"$log" 2>&1 &
wait $!
rc=$?
set -e
report "xvfb-run ./run.sh (window seen, Esc)" "$rc" $(($(date +%s) - start)) "$log"
echo "commit $commit; logs in $cache/logs/$stamp-*.log"
exit "$failed"
