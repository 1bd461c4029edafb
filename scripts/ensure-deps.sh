#!/usr/bin/env bash
# Installs the Debian packages listed in the given list files (deps/run-packages.txt
# when none is given) that are missing.
# As root it installs them; as another user it prints the command and stops.
# When another installation holds apt's lock, it says so and waits for it to end.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
lists=("$@")
[ ${#lists[@]} -eq 0 ] && lists=("$here/deps/run-packages.txt")
mapfile -t wanted < <(cat "${lists[@]}" | grep -v -E '^\s*(#|$)')
missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "Formivia needs these Debian packages: ${missing[*]}" >&2
  echo "Install them as root with: apt-get update && apt-get install -y ${missing[*]}" >&2
  exit 1
fi

# The process holding one of apt's and dpkg's locks, if any. They are fcntl locks, which the
# kernel lists in /proc/locks by device and inode.
lock_holder() {
  local f dev key pid
  for f in /var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock \
    /var/cache/apt/archives/lock; do
    [ -e "$f" ] || continue
    dev=$((16#$(stat -c %D "$f")))
    key=$(printf '%02x:%02x:%s' $(((dev >> 8) & 0xfff)) $(((dev & 0xff) | ((dev >> 12) & 0xfff00))) \
      "$(stat -c %i "$f")")
    # "N: POSIX ADVISORY WRITE pid dev:inode ..."; a waiting lock's line has "->" and holds nothing.
    pid=$(awk -v key="$key" '$2 != "->" && $6 == key { print $5; exit }' /proc/locks 2>/dev/null)
    if [ -n "$pid" ]; then
      echo "$pid $(cat "/proc/$pid/comm" 2>/dev/null || echo '?')"
      return 0
    fi
  done
  return 1
}
wait_for_apt() {
  local holder
  holder=$(lock_holder) || return 0
  echo "Waiting for another installation to end (${holder#* }, process ${holder%% *}, holds apt's lock)..."
  while lock_holder >/dev/null; do sleep 2; done
}

echo "Installing: ${missing[*]}"
# apt's own wait covers a lock taken between our look and its start.
apt=(apt-get -o DPkg::Lock::Timeout=3600)
wait_for_apt
"${apt[@]}" update -qq
wait_for_apt
DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y -qq "${missing[@]}"
