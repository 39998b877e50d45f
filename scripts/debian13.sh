#!/usr/bin/env bash
# Runs README's test command on Debian 13 from a Debian 12 (or 13) machine:
#   1. makes a Debian 13 ("trixie") tree with debootstrap, once, cached outside the
#      checkout (~/.cache/kalvor/debian13, or KALVOR_DEBIAN13_TREE); delete the
#      folder to start afresh;
#   2. clones this checkout's HEAD into it (uncommitted changes are not taken, as
#      on a newcomer's clean clone);
#   3. runs `bash scripts/test.sh` there as root: with the network while it
#      installs what is missing, then in a network namespace of its own with only
#      loopback, so its X servers, sound servers and buses never meet the host's;
#   4. prints the suite's summary and fails when the suite fails.
# The tree's mounts live in a mount namespace of this script's own and go with it.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
if [ "$(id -u)" -ne 0 ]; then
  exec sudo --preserve-env=KALVOR_DEBIAN13_TREE,KALVOR_DEBIAN_MIRROR,HOME bash "$0" "$@"
fi
tree=${KALVOR_DEBIAN13_TREE:-${HOME:-/root}/.cache/kalvor/debian13}
mirror=${KALVOR_DEBIAN_MIRROR:-http://deb.debian.org/debian}
started=$SECONDS

for tool in debootstrap unshare chroot ip git; do
  command -v "$tool" >/dev/null || {
    echo "debian13.sh needs $tool (apt-get install debootstrap iproute2 util-linux git)" >&2
    exit 1
  }
done

# A tree whose making stopped half-way has no mark and is made again.
if [ ! -f "$tree/.kalvor-ready" ]; then
  echo "== Making the Debian 13 tree in $tree"
  rm -rf "$tree"
  mkdir -p "$(dirname "$tree")"
  debootstrap --variant=minbase --include=ca-certificates trixie "$tree" "$mirror"
  cat >"$tree/etc/apt/sources.list" <<EOF
deb $mirror trixie main
deb $mirror trixie-updates main
deb http://deb.debian.org/debian-security trixie-security main
EOF
  # Packages installed in the tree start no services of their own.
  printf '#!/bin/sh\nexit 101\n' >"$tree/usr/sbin/policy-rc.d"
  chmod 755 "$tree/usr/sbin/policy-rc.d"
  touch "$tree/.kalvor-ready"
fi
cp -L /etc/resolv.conf "$tree/etc/resolv.conf"

# A fresh clone each time, and a fresh /tmp.
rm -rf "$tree/root/kalvor" "$tree/tmp"
mkdir -m 1777 "$tree/tmp"
git clone --quiet --no-hardlinks "$repo" "$tree/root/kalvor"
echo "== Debian 13: $(cat "$tree/etc/debian_version"), checkout $(git -C "$repo" rev-parse --short HEAD)"

log=$(mktemp)
trap 'rm -f "$log"' EXIT
# inside NETWORK COMMAND: COMMAND in the tree, in a mount, PID and IPC namespace of its
# own; NETWORK "isolated" also gives it a network namespace with only loopback.
inside() {
  local net=()
  [ "$1" = isolated ] && net=(--net)
  shift
  unshare --mount --pid --ipc --fork --propagation private "${net[@]}" \
    bash -s "$tree" "$@" <<'EOF'
set -eu
tree=$1
shift
ip link set lo up 2>/dev/null || true
mount --rbind /dev "$tree/dev"
mount -t tmpfs -o mode=1777 shm "$tree/dev/shm"
mount -t proc proc "$tree/proc"
mount --rbind /sys "$tree/sys"
mount -t tmpfs -o mode=755 run "$tree/run"
mkdir -p "$tree/run/lock"
exec chroot "$tree" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  LANG=C.UTF-8 TERM=dumb "$@"
EOF
}

echo "== Installing what is missing (network)"
inside network bash -c 'cd /root/kalvor && apt-get update -q && bash scripts/install-deps.sh'

echo "== README's test command on Debian 13 (loopback only)"
rc=0
inside isolated bash -c 'cd /root/kalvor && bash scripts/test.sh' 2>&1 | tee "$log" || rc=${PIPESTATUS[0]}

echo
echo "== Debian 13: $((SECONDS - started)) s in all, the suite's summary:"
sed -n '/^== Summary/,$p' "$log"
exit "$rc"
