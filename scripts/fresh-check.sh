#!/usr/bin/env bash
# Runs the README's two commands as a new user would: on a minimal Debian 12 root made here
# (apt and git, nothing else), as root, from a clone of the current commit.
#
#   scripts/fresh-check.sh [--keep] [--refresh]
#
# Prints one line per command with its exit code and time, and the tail of the log of a command
# that failed. Run it after any change to deps/, run.sh, test.sh, or a test that calls a program
# it did not call before. It takes about as long as ./test.sh: it is not part of the suite.
#
#   --refresh  make the root's tarball again (it is cached under ~/.cache/formivia/)
#   --keep     keep the root afterwards (its path is printed), to look into a failure
#
# Needs root (mounts, chroot) and Debian's mmdebstrap. Packages come from the archives this
# machine's apt already uses: its source lists and its Acquire options are handed to the root.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cache="${XDG_CACHE_HOME:-$HOME/.cache}/formivia"
keep=0 refresh=0
for arg in "$@"; do
  case "$arg" in
    --keep) keep=1 ;;
    --refresh) refresh=1 ;;
    -h | --help)
      sed -n '2,16p' "$0" | sed 's/^# \{0,1\}//'
      exit 0
      ;;
    *)
      echo "fresh-check: unknown option $arg (--keep, --refresh)" >&2
      exit 2
      ;;
  esac
done
if [ "$(id -u)" -ne 0 ]; then
  echo "fresh-check: needs root (it mounts /proc, /sys and /dev into a new root and chroots)" >&2
  exit 1
fi

# Every mount below lives in a mount and process namespace of our own: whatever way this script
# ends (error, Ctrl-C, kill -9), the kernel takes the mounts and the processes inside with it.
if [ -z "${FRESH_CHECK_INSIDE:-}" ]; then
  "$here/scripts/ensure-deps.sh" "$here/deps/check-packages.txt"
  exec env FRESH_CHECK_INSIDE=1 unshare --mount --pid --fork --propagation private -- "$0" "$@"
fi

commit=$(git -C "$here" rev-parse HEAD)
if [ -n "$(git -C "$here" status --porcelain --untracked-files=no)" ]; then
  echo "fresh-check: uncommitted changes are not checked; checking $commit" >&2
fi
mkdir -p "$cache/apt-archives" "$cache/logs"

# The machine's own archives and fetch options: no archive is named here.
sources=()
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
  [ -s "$f" ] && sources+=("$f")
done
[ ${#sources[@]} -gt 0 ] || {
  echo "fresh-check: this machine's apt has no source list" >&2
  exit 1
}
aptopts="$cache/aptopts.conf"
apt-config dump | grep -E '^Acquire::(Check-Valid-Until|Check-Date|Retries|https?::Proxy|https?::proxy) ' \
  >"$aptopts" || true

recipe="bookworm --variant=apt --include=git" # what the root holds; its tarball's key with the sources
key=$( (echo "$recipe" && cat "${sources[@]}" "$aptopts") | sha256sum | cut -c1-16)
tarball="$cache/debian12-$key.tar"
if [ "$refresh" -eq 1 ] || [ ! -s "$tarball" ]; then
  start=$(date +%s)
  rm -f "$cache"/debian12-*.tar
  rm -rf "$tarball.part"
  # shellcheck disable=SC2086 # the recipe is words on purpose
  mmdebstrap --quiet --format=tar --aptopt="$aptopts" $recipe "$tarball.part" "${sources[@]}"
  mv "$tarball.part" "$tarball"
  echo "root tarball made in $(($(date +%s) - start)) s: $tarball"
fi

root=$(mktemp -d "$cache/root.XXXXXX")
cleanup() {
  local rc=$?
  trap - EXIT INT TERM
  set +e +o pipefail
  # The mounts, deepest first (the namespace's processes end with this script); never delete
  # through a mount that is still there.
  findmnt -rn -o TARGET | grep -F "$root/" | sort -r | while read -r m; do
    umount -l "$m" 2>/dev/null || true
  done
  if [ "$keep" -eq 1 ]; then
    echo "root kept: $root"
  elif ! findmnt -rn -o TARGET | grep -qF "$root/"; then
    rm -rf --one-file-system "$root"
  else
    echo "fresh-check: $root still has mounts; not deleted" >&2
  fi
  exit "$rc"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

tar -C "$root" -xf "$tarball"
mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount --rbind /dev "$root/dev"
mount --make-rslave "$root/dev"
mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
# Downloads are kept between runs (they are the same files); installing is done afresh.
mount --bind "$cache/apt-archives" "$root/var/cache/apt/archives"
cp -L /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
# A minimal root keeps no downloaded package; ours are kept for the next run.
rm -f "$root/etc/apt/apt.conf.d/docker-clean"
echo 'Binary::apt::APT::Keep-Downloaded-Packages "true";' >"$root/etc/apt/apt.conf.d/10keep"

git clone --quiet --no-local "$here" "$root/root/formivia"
git -C "$root/root/formivia" checkout --quiet --detach "$commit"

# As root on a new machine: a login's environment, nothing of ours.
in_root() {
  chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}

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
stamp=$(date +%Y%m%d-%H%M%S)

log="$cache/logs/$stamp-test.log"
start=$(date +%s)
set +e
in_root /bin/bash -c 'cd /root/formivia && ./test.sh' </dev/null >"$log" 2>&1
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
) >"$log" 2>&1
rc=$?
set -e
report "xvfb-run ./run.sh (window seen, Esc)" "$rc" $(($(date +%s) - start)) "$log"
echo "commit $commit; logs in $cache/logs/$stamp-*.log"
exit "$failed"
