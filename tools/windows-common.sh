# Shared by tools/windows.sh, tools/windows-qt.sh and tools/test-windows.sh
# (sourced from the repository's top folder): the packages a Windows
# cross-build needs, and where its Qt, GoogleTest and wine live.

# Debian packages of the Windows build, its packages and its tests, on top
# of tools/packages.sh's own.
windows_packages=(g++-mingw-w64-x86-64-posix wine wine64 msitools wixl unzip
                  libz-mingw-w64-dev googletest locales xz-utils dpkg-dev python3 xclip xdotool xvfb xauth imagemagick fonts-wine
                  osslsigncode openssl)

qt_version=6.4.2
# Everything built or unpacked for Windows is kept here, outside the
# repository, and reused by the next run.
windows_cache=${KANJI_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kanjilesson-windows}
# A prebuilt Qt for MinGW, when the machine has one (see tools/windows-qt.sh
# for what it holds); never required.
prebuilt_qt=${KANJI_PREBUILT_QT:-$PWD/../shared/windows/qt-mingw-$qt_version.tar.xz}
toolchain=$PWD/cmake/windows/mingw-w64-x86_64.cmake

# Sets windows_qt to a Qt for MinGW: the one named in KANJI_WINDOWS_QT, the
# prebuilt tarball unpacked into the cache, Qt built from Debian's source
# package by an earlier run, or, failing all of them, that build now (about
# 25 minutes on 2 cores).
find_windows_qt() {
  if [ -n "${KANJI_WINDOWS_QT:-}" ]; then
    windows_qt=$KANJI_WINDOWS_QT
  elif [ -f "$prebuilt_qt" ]; then
    local sum unpacked
    sum=$(sha256sum "$prebuilt_qt" | cut -c1-16)
    unpacked=$windows_cache/qt-prebuilt-$sum
    if [ ! -f "$unpacked/.complete" ]; then
      echo "Unpacking the prebuilt Qt for Windows from $prebuilt_qt"
      rm -rf "$unpacked"
      mkdir -p "$unpacked"
      tar -xJf "$prebuilt_qt" -C "$unpacked"
      touch "$unpacked/.complete"
    fi
    windows_qt=$unpacked/qt-mingw
  else
    windows_qt=$windows_cache/qt-mingw-$qt_version
    if [ ! -f "$windows_qt/.complete" ]; then
      echo "No prebuilt Qt for Windows at $prebuilt_qt: building it from Debian's source package"
      bash tools/windows-qt.sh "$windows_qt"
    fi
  fi
  [ -f "$windows_qt/lib/cmake/Qt6/qt.toolchain.cmake" ] ||
    { echo "not a Qt for MinGW: $windows_qt" >&2; return 1; }
  echo "Qt for Windows: $windows_qt"
}

# Sets windows_gtest to GoogleTest for MinGW, built from Debian's source
# (/usr/src/googletest) once per version, in seconds.
find_windows_gtest() {
  local version
  version=$(dpkg-query -W -f='${Version}' googletest)
  windows_gtest=$windows_cache/googletest-$version
  [ -f "$windows_gtest/.complete" ] && return 0
  echo "Building GoogleTest $version for MinGW"
  local work
  work=$(mktemp -d)
  cmake -S /usr/src/googletest -B "$work" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$windows_gtest" >/dev/null
  cmake --build "$work" -j "$(nproc)" >/dev/null
  cmake --install "$work" >/dev/null
  rm -rf "$work"
  touch "$windows_gtest/.complete"
}

# What every Windows script needs first: the packages, Qt and GoogleTest.
prepare_windows_build() {
  bash tools/packages.sh "${windows_packages[@]}"
  find_windows_qt
  find_windows_gtest
}

# Configures build-windows/ for the cross-build (programs and tests).
configure_windows_build() {
  cmake -S . -B build-windows -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$windows_qt/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" \
        -DQT_ADDITIONAL_PACKAGES_PREFIX_PATH="$windows_gtest" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DKANJI_HOME="$PWD/build-windows/dist" "$@" >/dev/null
}
