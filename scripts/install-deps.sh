#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that
# are missing. The test on a real display runs the program under Xvfb with the
# openbox window manager, drives it with xdotool, reads the window stacking
# with xprop and the printed PDF with poppler's pdfinfo and pdftotext; xwd
# keeps the screen when it fails.
set -euo pipefail
need=(cmake g++ make libgtest-dev libgmock-dev qt6-base-dev fonts-dejavu-core libdxflib-dev
      xvfb openbox xdotool poppler-utils x11-apps x11-utils python3)
missing=()
for p in "${need[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
