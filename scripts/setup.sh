#!/usr/bin/env bash
# Installs the Debian packages Hourleaf Calculator needs to build, run and be
# tested. Only missing packages are installed; run as root or with sudo.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-svg-dev qt6-image-formats-plugins libgl-dev
  libsodium-dev libpulse-dev qt6-l10n-tools qt6-tools-dev
)
if [ "${1:-}" = "--test" ]; then
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth time bc
    desktop-file-utils appstream shared-mime-info libxml2-utils dpkg-dev lintian
    openbox xdotool x11-utils x11-xserver-utils imagemagick pulseaudio pulseaudio-utils
    cups cups-client printer-driver-cups-pdf poppler-utils python3
    clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep "install ok installed" >/dev/null; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
