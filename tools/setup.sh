#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks, then configures and builds
# both programs. Safe to run again: it installs and rebuilds only what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-svg-dev qt6-multimedia-dev libgl-dev libfontconfig-dev qt6-qpa-plugins qt6-translations-l10n
    libqt6multimedia6 gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
    fonts-noto-color-emoji fonts-liberation2 fonts-comic-neue fonts-dejavu-core
    libxcb1-dev
    xvfb xdotool imagemagick x11-utils x11-xserver-utils xserver-xephyr wmctrl
    openbox tint2 weston qt6-wayland kwin-x11 sway mutter
    appstream desktop-file-utils dpkg-dev file lintian devscripts
    dbus at-spi2-core python3-pyatspi orca
    python3 clang libclang-rt-14-dev valgrind
    e2fsprogs
    chromium tidy
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)"
