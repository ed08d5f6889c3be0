#!/usr/bin/env bash
# check-deb.sh [BUILD_DIR]: makes the .deb with `cpack -G DEB` in BUILD_DIR (default build),
# installs it with apt-get into a clean copy of the minimal Debian 12 root that
# ../shared/tools/fresh-debian-check builds and caches, and plays 600 frames headless there
# with the installed game. The package's Depends: must bring everything the game needs.
# Needs root (chroot, mounts) and the cached root ($FRESH_ROOT_CACHE/base.tar).
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
cache=${FRESH_ROOT_CACHE:-/var/tmp/fresh-debian}
base=$cache/base.tar
root=$cache/deb-check
[ "$(id -u)" -eq 0 ] || { echo "check-deb: needs root" >&2; exit 2; }
[ -f "$base" ] || { echo "check-deb: no $base; run ../shared/tools/fresh-debian-check once to build it" >&2; exit 2; }

step() { echo "check-deb: $1 ($(( $(date +%s) - started )) s so far)"; }
started=$(date +%s)

rm -f "$build"/vellorin_*.deb
(cd "$build" && cpack -G DEB >"$cache/deb-cpack.log" 2>&1) || { tail -20 "$cache/deb-cpack.log" >&2; exit 1; }
deb=$(ls "$build"/vellorin_*.deb)
step "made $(basename "$deb")"
dpkg-deb --field "$deb" Depends

cleanup() { umount -R "$root/proc" "$root/dev" 2>/dev/null || true; }
cleanup
rm -rf "$root" && mkdir -p "$root"
tar -C "$root" -xf "$base"
trap cleanup EXIT
cp "$deb" "$root/tmp/"
mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev"
step "unpacked a clean root"

in_root() {
  chroot "$root" env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin TERM=dumb DEBIAN_FRONTEND=noninteractive \
    bash -c "$1"
}
in_root "apt-get update -qq && apt-get install -y -qq --no-install-recommends /tmp/$(basename "$deb")" \
  >"$cache/deb-install.log" 2>&1 || { tail -20 "$cache/deb-install.log" >&2; exit 1; }
step "installed with apt-get"
in_root "cd /tmp && command -v vellorin && vellorin --version && vellorin --headless --frames 600 --mute --data-dir /tmp/data >/tmp/state.json && tail -c 300 /tmp/state.json"
step "the installed game played 600 frames headless and exited 0"
