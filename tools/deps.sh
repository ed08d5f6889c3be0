#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need.
# As root it runs apt-get; otherwise it prints the exact line to run and fails.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config clang libclang-rt-14-dev clang-format
  libsdl2-dev libx11-dev libgl-dev libopengl-dev libegl-dev libgl1-mesa-dri libglm-dev
  libopenal-dev libssl-dev libcurl4-openssl-dev nlohmann-json3-dev libstb-dev libnotify-dev
  fonts-dejavu-core fonts-font-awesome
  libgtest-dev libgmock-dev libbenchmark-dev
  libpng-dev libjpeg62-turbo-dev libebur128-dev
  libavcodec-dev libavformat-dev libavutil-dev libswscale-dev libswresample-dev
  xdg-utils desktop-file-utils appstream dpkg-dev file dbus-daemon
  xvfb xauth x11-utils ffmpeg openbox xdotool
  imagemagick
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing Debian packages. Install them with:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
