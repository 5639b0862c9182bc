#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and running need, when missing.
set -euo pipefail
packages=(build-essential cmake ninja-build qt6-base-dev qt6-svg-dev libtinyobjloader-dev libsimdjson-dev libgtest-dev libgmock-dev
          libbenchmark-dev clang-14 libclang-rt-14-dev fonts-liberation xvfb xauth
          qt6-translations-l10n   # Qt's own dialogs and the command line's help in Portuguese
          assimp-testmodels)      # other tools' OBJ models, which the import's fitting is tried on
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
