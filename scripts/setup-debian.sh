#!/usr/bin/env bash
# Installs what building and testing Tavmeli needs on Debian 12 (Liberation Sans stands in for
# Arial, the face the windows were laid out for). Safe to run again: packages that
# are already installed are not fetched, and the decimal-comma test locale is made only once.
set -euo pipefail

packages=(
    cmake ninja-build g++ clang-format clang-tidy clang libclang-rt-14-dev
    qt6-base-dev libqt6opengl6-dev qt6-charts-dev qt6-serialport-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth socat locales x11-apps fonts-liberation mawk
    qt6-svg-dev poppler-utils
    python3-numpy
    openbox xdotool x11-utils
    # terrain models and their boundaries read through GDAL, and the rasters of its tests
    libgdal-dev gdal-bin python3-gdal
    # the window figures taken through the accessibility bus (bench/atspi)
    dbus-daemon dbus-bin at-spi2-core python3-dbus
    # the installed program's checks and its Debian package
    desktop-file-utils appstream shared-mime-info librsvg2-bin man-db groff-base file dpkg-dev
    # the history of readings: Qt's SQLite and PostgreSQL drivers, the server its tests start
    libqt6sql6-sqlite libqt6sql6-psql libsqlite3-dev libpq-dev postgresql-15 sqlite3
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    as_root localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
