#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the demo need.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

PACKAGES=(
  # build and tests
  cmake ninja-build g++ ccache libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  # the linker CI's builds use
  lld
  # the sanitizers' symbolizer: the leak checker's suppressions name functions
  llvm-14
  # database
  firebird3.0-server firebird3.0-server-core firebird3.0-utils firebird-dev libfbclient2
  libsoci-dev libsoci-firebird4.0 libsoci-odbc4.0 libboost-dev unixodbc-dev tdsodbc
  # JSON texts the database procedures are given (header-only)
  nlohmann-json3-dev
  # web requests of the messaging (libcurl) and the tests' loopback server
  libcurl4-openssl-dev libcpp-httplib-dev
  # desktop front (Qt 6 Widgets, its offscreen and X11 platforms, a font, a
  # freedesktop icon theme, a virtual display for screenshots)
  qt6-base-dev qt6-qpa-plugins fonts-dejavu-core adwaita-icon-theme xvfb xauth
  # printed reports drawn into PDF pages, and a face metric-compatible with
  # the reports' "Arial"
  libcairo2-dev pkg-config fonts-liberation2
  # the report tests read the drawn PDF pages back: the words' places
  # (pdftotext -bbox) and the pixels (pdftoppm)
  poppler-utils
  # the client form's XML import
  libpugixml-dev
  # the full-disk test mounts a small memory file system in a mount
  # namespace of its own (unshare, mount)
  util-linux mount
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
options=()
# A CI machine is thrown away after the run: dpkg need not wait for the disk
# after every file it unpacks.
if [ "${CI:-}" = "true" ]; then options+=(-o Dpkg::Options::=--force-unsafe-io); fi
$SUDO apt-get install -y -qq --no-install-recommends "${options[@]}" "${missing[@]}"
