# shellcheck shell=bash
# A minimal Debian root for the scripts that work in one (fresh-check.sh, web-build.sh), sourced
# by them after they set `here` (the repository), `cache` (~/.cache/formivia), `keep` and `refresh`
# (0 or 1). Packages come from the archives this machine's apt already uses: its source lists and
# its Acquire options are handed to the root, with this machine's release in their suites changed
# to the root's. The root is the same for both scripts: an apt-variant root holding git.
#
#   debian_root_unshare "$@"     re-runs the script in a mount and process namespace of its own
#   debian_root_tarball RELEASE  makes the root's tarball once (again with refresh=1); sets
#                                root_tarball
#   debian_root_enter            unpacks it into a new folder, mounts /proc, /sys, /dev, /tmp and
#                                the kept downloads; sets root; undone on exit (kept with keep=1)
#   in_root CMD...               runs CMD as root in the root, with a login's environment

# Every mount lives in a mount and process namespace of our own: whatever way the script ends
# (error, Ctrl-C, kill -9), the kernel takes the mounts and the processes inside with it.
debian_root_unshare() {
  if [ -z "${DEBIAN_ROOT_INSIDE:-}" ]; then
    exec env DEBIAN_ROOT_INSIDE=1 unshare --mount --pid --fork --propagation private -- "$0" "$@"
  fi
}

debian_root_tarball() {
  local release=$1 host_release lists copy f aptopts recipe key
  mkdir -p "$cache/apt-archives-$release" "$cache/logs"
  # The machine's own archives and fetch options: no archive is named here. Copies of its source
  # lists name the root's release where they name this machine's, in the suites only
  # ("bookworm-security" becomes "trixie-security"; a list's other words stay as they are).
  host_release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  lists="$cache/sources-$release"
  rm -rf "$lists"
  mkdir -p "$lists"
  root_sources=()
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
    root_sources+=("$copy")
  done
  [ ${#root_sources[@]} -gt 0 ] || {
    echo "$(basename "$0"): this machine's apt has no source list" >&2
    exit 1
  }
  aptopts="$cache/aptopts.conf"
  apt-config dump | grep -E '^Acquire::(Check-Valid-Until|Check-Date|Retries|https?::Proxy|https?::proxy) ' \
    >"$aptopts" || true

  recipe="$release --variant=apt --include=git" # what the root holds; its tarball's key with the sources
  key=$( (echo "$recipe" && cat "${root_sources[@]}" "$aptopts") | sha256sum | cut -c1-16)
  root_tarball="$cache/debian-$release-$key.tar"
  if [ "$refresh" -eq 1 ] || [ ! -s "$root_tarball" ]; then
    local start
    start=$(date +%s)
    rm -f "$cache/debian-$release-"*.tar
    [ "$release" = bookworm ] && rm -f "$cache"/debian12-*.tar # the name before there were two
    rm -rf "$root_tarball.part"
    # shellcheck disable=SC2086 # the recipe is words on purpose
    mmdebstrap --quiet --format=tar --aptopt="$aptopts" $recipe "$root_tarball.part" "${root_sources[@]}"
    mv "$root_tarball.part" "$root_tarball"
    echo "root tarball made in $(($(date +%s) - start)) s: $root_tarball"
  fi
  root_release=$release
}

debian_root_cleanup() {
  local rc=$?
  trap - EXIT INT TERM
  set +e +o pipefail
  # The script is the first process of its own process namespace: kill -1 reaches every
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
    echo "$(basename "$0"): $root still has mounts; not deleted" >&2
  fi
  exit "$rc"
}

debian_root_enter() {
  root=$(mktemp -d "$cache/root.XXXXXX")
  trap debian_root_cleanup EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM

  tar -C "$root" -xf "$root_tarball"
  mount -t proc proc "$root/proc"
  mount -t sysfs sysfs "$root/sys"
  mount --rbind /dev "$root/dev"
  mount --make-rslave "$root/dev"
  mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
  # Downloads are kept between runs (they are the same files); installing is done afresh.
  mount --bind "$cache/apt-archives-$root_release" "$root/var/cache/apt/archives"
  cp -L /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
  # A minimal root keeps no downloaded package; ours are kept for the next run.
  rm -f "$root/etc/apt/apt.conf.d/docker-clean"
  echo 'Binary::apt::APT::Keep-Downloaded-Packages "true";' >"$root/etc/apt/apt.conf.d/10keep"
}

# As root on a new machine: a login's environment, nothing of ours.
in_root() {
  chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}
