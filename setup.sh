#!/usr/bin/env bash
# Solvane Calendar set-up: installs what is missing, builds, then either
#   run  - installs the four programs into a program folder and starts JYX
#   test - runs the whole test suite
set -euo pipefail
mode=${1:-run}
here=$(cd "$(dirname "$0")" && pwd)
build=${JYX_BUILD_DIR:-$here/build}

packages=(cmake ninja-build g++ mold pkg-config ccache
  qt6-base-dev libgl-dev libgtest-dev libswe-dev libgif-dev libjpeg62-turbo-dev libjpeg-turbo-progs
  fonts-liberation2 fonts-dejavu-core fonts-dejavu-extra
  xvfb x11-xkb-utils imagemagick iso-codes tzdata poppler-utils
  libxcb1-dev libx11-dev libxtst-dev libxdamage-dev)
# (mold: the linker; the build takes the system's own where it is missing.
# xcb: the window layer clears the window manager's title of a window
# without a caption. Xlib with its XTest and DAMAGE extensions: the on-screen
# tests and bench, which every build configures, drive the real programs
# through the X server and time the screen's changes with them.
# x11-xkb-utils: setxkbmap, with which they give the private X server a
# French, German or Spanish keyboard.)
# The test set-up also builds the fuzz targets and a sanitized build: clang
# with its libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer runtimes.
# openbox: the journeys that open windows run again under a real window
# manager, started on each test's private X server.
if [ "$mode" = test ]; then packages+=(clang libclang-rt-dev openbox); fi

sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd=sudo

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The place and daylight-saving tables were generated from the tz database
# release named in tools/tzfile/TZDATA_VERSION; the tests that regenerate
# them run only against that release, so the test set-up brings tzdata up to
# Debian's current one.
if [ "$mode" = test ]; then
  tz_release=$(head -1 /usr/share/zoneinfo/tzdata.zi 2>/dev/null | sed 's/^# version //')
  if [ "$tz_release" != "$(cat "$here/tools/tzfile/TZDATA_VERSION")" ]; then
    $sudo_cmd apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --only-upgrade tzdata
  fi
fi

jobs=$(nproc)
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$jobs"

case "$mode" in
  test)
    # The whole suite again under AddressSanitizer and
    # UndefinedBehaviorSanitizer (clang's, which also checks float-to-int
    # conversions): every unit, window and screenshot test, each fuzz target
    # for a short fixed number of inputs, then the on-screen journeys with the
    # sanitized programs. Its build runs while the plain build's tests do,
    # below them in priority: those tests mostly wait for the programs they
    # drive, and the build takes the processor time they leave.
    checked=""
    if command -v clang++ >/dev/null; then
      checked=${JYX_ASAN_BUILD_DIR:-$here/build-asan}
      CC=clang CXX=clang++ cmake -S "$here" -B "$checked" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DJYX_SANITIZE=ON -DJYX_BUILD_BENCH=OFF -DJYX_BUILD_ONSCREEN_TESTS=OFF >/dev/null
      # (ninja itself, which ends what it started when it is ended)
      checked_log="$checked/build.log"
      nice -n 10 ninja -C "$checked" -j "$jobs" >"$checked_log" 2>&1 &
      checked_build=$!
      trap 'kill "$checked_build" 2>/dev/null || true' EXIT
    else
      echo "No clang: the sanitized build and the fuzz targets are skipped"
    fi
    # Window tests run offscreen; the few that take screenshots start an Xvfb
    # of their own. The on-screen journeys (each the real programs on a
    # private Xvfb) run after the rest. Most of a test's time is spent
    # waiting for the programs it drives, so more run at a time than there
    # are processors; each wait names the window or the settled screen it
    # waits for, so they run once, busy machine or idle: a journey that fails
    # is a fault to mend.
    ctest --test-dir "$build" --output-on-failure -j $((2 * jobs)) -LE onscreen
    ctest --test-dir "$build" --output-on-failure -j $((3 * jobs)) -L onscreen
    if [ -n "$checked" ]; then
      echo "The sanitized build, made meanwhile:"
      status=0
      wait "$checked_build" || status=$?
      trap - EXIT
      cat "$checked_log"
      [ "$status" -eq 0 ] || exit "$status"
      # Under the sanitizers the unit tests compute throughout: about as
      # many at a time as there are processors. The plain run's times
      # (ctest keeps them) start the longest first.
      costs="Testing/Temporary/CTestCostData.txt"
      if [ ! -e "$checked/$costs" ] && [ -e "$build/$costs" ]; then
        mkdir -p "$(dirname "$checked/$costs")"
        cp "$build/$costs" "$checked/$costs"
      fi
      ctest --test-dir "$checked" --output-on-failure -j $((jobs + 1)) -LE onscreen
      # The on-screen journeys again, driving the sanitized programs: the
      # plain build's journeys, whose own polling of the screen then costs
      # no sanitizer's time, with the sanitized build's settings for its
      # programs.
      echo "The on-screen journeys with the sanitized programs:"
      (
        . "$checked/sanitizer-environment.sh"
        export JYX_TEST_PROGRAMS="$checked/bin"
        ctest --test-dir "$build" --output-on-failure -j $((3 * jobs)) -L onscreen
      )
    fi
    ;;
  run)
    owner=${SUDO_USER:-$(id -un)}
    home=$(getent passwd "$owner" | cut -d: -f6)
    folder=${JYX_PROGRAM_DIR:-$home/SolvaneCalendar}
    mkdir -p "$folder"
    # The programs go in stripped: the debug information stays in the build.
    for p in JYX JyxRes JyxEph JyxHelp; do install -s -m 755 "$build/bin/$p" "$folder/$p"; done
    chown -R "$owner" "$folder" 2>/dev/null || true
    echo "Solvane Calendar is installed in $folder"
    if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
      exec "$folder/JYX"
    fi
    # No display: start it under Xvfb and leave a screenshot.
    shot=$folder/screenshot.png
    Xvfb :77 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    sleep 1
    DISPLAY=:77 "$folder/JYX" &
    jyx=$!
    sleep 6
    DISPLAY=:77 import -window root "$shot"
    kill "$jyx" "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    chown "$owner" "$shot" 2>/dev/null || true
    echo "No display here: JYX ran under Xvfb; a screenshot of its start is in $shot"
    ;;
  *)
    echo "usage: setup.sh run|test" >&2
    exit 2
    ;;
esac
