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
# Needs root (mounts, chroot) and Debian's mmdebstrap. Packages come from the archives this
# machine's apt already uses: its source lists and its Acquire options are handed to the root,
# with this machine's release in their suites changed to the root's.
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

# Every mount below lives in a mount and process namespace of our own: whatever way this script
# ends (error, Ctrl-C, kill -9), the kernel takes the mounts and the processes inside with it.
if [ -z "${FRESH_CHECK_INSIDE:-}" ]; then
  "$here/scripts/ensure-deps.sh" "$here/deps/check-packages.txt"
  exec env FRESH_CHECK_INSIDE=1 unshare --mount --pid --fork --propagation private -- "$0" "${args[@]}"
fi

commit=$(git -C "$here" rev-parse HEAD)
if [ -n "$(git -C "$here" status --porcelain --untracked-files=no)" ]; then
  echo "fresh-check: uncommitted changes are not checked; checking $commit" >&2
fi
mkdir -p "$cache/apt-archives-$release" "$cache/logs"

# The machine's own archives and fetch options: no archive is named here. Copies of its source
# lists name the root's release where they name this machine's, in the suites only
# ("bookworm-security" becomes "trixie-security"; a list's other words stay as they are).
host_release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
lists="$cache/sources-$release"
rm -rf "$lists"
mkdir -p "$lists"
sources=()
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
  [ -s "$f" ] || continue
  copy="$lists/$(basename "$f")"
  awk -v from="$host_release" -v to="$release" '
    function suite(w) {
      if (from != "" && (w == from || index(w, from "-") == 1)) return to substr(w, length(from) + 1)
      return w
    }
    /^[[:space:]]*Suites:/ {
      n = split(substr($0, index($0, ":") + 1), w, /[[:space:]]+/)
      line = "Suites:"
      for (i = 1; i <= n; i++) if (w[i] != "") line = line " " suite(w[i])
      print line
      next
    }
    /^[[:space:]]*deb(-src)?[[:space:]]/ {
      # deb [options] URI suite component...
      i = 2
      if ($i ~ /^\[/) while ($i !~ /\]$/ && i < NF) i++
      if ($i ~ /^\[/ || $i ~ /\]$/) i++
      $(i + 1) = suite($(i + 1))
    }
    { print }' "$f" >"$copy"
  sources+=("$copy")
done
[ ${#sources[@]} -gt 0 ] || {
  echo "fresh-check: this machine's apt has no source list" >&2
  exit 1
}
aptopts="$cache/aptopts.conf"
apt-config dump | grep -E '^Acquire::(Check-Valid-Until|Check-Date|Retries|https?::Proxy|https?::proxy) ' \
  >"$aptopts" || true

recipe="$release --variant=apt --include=git" # what the root holds; its tarball's key with the sources
key=$( (echo "$recipe" && cat "${sources[@]}" "$aptopts") | sha256sum | cut -c1-16)
tarball="$cache/debian-$release-$key.tar"
if [ "$refresh" -eq 1 ] || [ ! -s "$tarball" ]; then
  start=$(date +%s)
  rm -f "$cache/debian-$release-"*.tar
  [ "$release" = bookworm ] && rm -f "$cache"/debian12-*.tar # the name before there were two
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
  # This script is the first process of its own process namespace: kill -1 reaches every
  # other process in it (the builds, the tests, the X server) and nothing outside.
  [ $$ -eq 1 ] && kill -KILL -1 2>/dev/null
  # Then the mounts, deepest first; never delete through a mount that is still there.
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
mount --bind "$cache/apt-archives-$release" "$root/var/cache/apt/archives"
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
