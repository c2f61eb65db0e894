#!/usr/bin/env bash
# Installs the Debian packages the program and its tests need, when any is
# missing. Non-interactive; uses sudo when not run as root. Packages named
# as arguments are needed too (tools/fuzz.sh adds the clang it builds with).
set -euo pipefail
packages=(cmake make g++ ccache qt6-base-dev qt6-qpa-plugins libgtest-dev libgmock-dev
          libbenchmark-dev zlib1g-dev fonts-noto-cjk fonts-klee xvfb xauth imagemagick
          dpkg-dev lintian desktop-file-utils appstream qt6-translations-l10n xdotool
          poppler-utils valgrind "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq "${missing[@]}"
fi
