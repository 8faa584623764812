#!/usr/bin/env bash
# Installs the Debian packages the build needs when they are missing (apt-get as root; otherwise it
# prints the command to run).
set -euo pipefail
# clang and its runtimes (libFuzzer, the sanitizers) are for the fuzz build, scripts/fuzz.sh; tweeny
# (header-only) is the peer measured by bench/tween_peer.cpp.
packages=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev libsqlite3-dev
          libpng-dev nlohmann-json3-dev libcurl4-openssl-dev libcpp-httplib-dev libfreetype-dev
          fonts-wqy-microhei clang libclang-rt-14-dev libtweeny-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq || true
  apt-get install -y -qq "${missing[@]}" >/dev/null
else
  echo "Missing packages: ${missing[*]}"
  echo "Install them with: sudo apt-get install ${missing[*]}"
  exit 1
fi
