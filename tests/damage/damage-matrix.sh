#!/usr/bin/env bash
# The damage matrix: the real JYX started under Xvfb on a program folder in
# which one data file is damaged, for every data file x every damage x view 1
# and view 2. Each run is checked for: the program still running after its
# start (no abort), no sanitizer report on its error output (when the
# programs are a sanitized build), every other file as an undamaged run
# leaves it, and the person files (BirthData.qzv, Names.qzv) whole.
#
#   tests/damage/damage-matrix.sh <folder of the built programs> <work folder> [parallel runs] [seconds a run]
#
# Run as root: the programs run as the user nobody, so that a file without
# read permission really cannot be read. Prints one line per case and a
# summary; the table is also left in <work folder>/matrix.tsv.
set -uo pipefail
bin=$(cd "$1" && pwd)
work=$2
parallel=${3:-4}
seconds=${4:-8}
mkdir -p "$work"
work=$(cd "$work" && pwd)

damages=(empty cut garbage huge nan negative longline folder noread)
transient='^(CheckMain|ResSel|EphSel|Eph-Range-Extract|Eph-Range|Items|Help)\.qzv$|^tmp$|Tmp\.qzv$|^\.|^JYX$|^JyxRes$|^JyxEph$|^JyxHelp$'

display_base=$((200 + RANDOM % 200))
xvfbs=()
for ((i = 0; i < parallel; i++)); do
  Xvfb ":$((display_base + i))" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfbs+=($!)
done
trap 'kill "${xvfbs[@]}" 2>/dev/null' EXIT
sleep 1

# Starts JYX in folder $1 on display $2 for the run's seconds as nobody;
# leaves "alive" or "ended <code>" in $1.result and its error output in
# $1.stderr.
run_jyx() {
  local folder=$1 display=$2
  local home=$folder.home
  mkdir -p "$home"
  chown -R nobody "$folder" "$home" 2>/dev/null
  [ -e "$folder.noread" ] && chown root "$(cat "$folder.noread")" && chmod 000 "$(cat "$folder.noread")"
  (cd "$folder" && exec setpriv --reuid=65534 --regid=65534 --clear-groups \
    env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$home" DISPLAY=":$display" \
    ASAN_OPTIONS=detect_leaks=0:halt_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ./JYX >"$folder.stdout" 2>"$folder.stderr") &
  local pid=$!
  sleep "$seconds"
  if kill -0 "$pid" 2>/dev/null; then
    echo alive >"$folder.result"
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  else
    wait "$pid"
    echo "ended $?" >"$folder.result"
  fi
  # The packs the run started end with it.
  pkill -9 -f "^$folder/Jyx" 2>/dev/null || true
  sleep 0.3
  [ -e "$folder.noread" ] && chmod 644 "$(cat "$folder.noread")"
}

# A program folder after the first-run restore.
base=$work/base
rm -rf "$base" "$base".*
mkdir -p "$base"
for p in JYX JyxRes JyxEph JyxHelp; do cp "$bin/$p" "$base/"; done
run_jyx "$base" "$display_base"
printf 'A note\r\n' >"$base/Agenda-2007-08-14.qzv"
rm -f "$base"/CheckMain.qzv
mapfile -t files < <(cd "$base" && ls -1 | grep -E '\.qzv$' | grep -Ev "$transient" | sort)

# Pref.qzv's first two lines choose the start view.
for view in 1 2; do
  vb=$work/view$view
  rm -rf "$vb" "$vb".*
  cp -a "$base" "$vb"
  {
    if [ "$view" = 2 ]; then printf ' 2 \r\n 1 \r\n'; else printf ' 1 \r\n 0 \r\n'; fi
    tail -n +3 "$base/Pref.qzv"
  } >"$vb/Pref.qzv.new" && mv "$vb/Pref.qzv.new" "$vb/Pref.qzv"
  ref=$work/ref$view
  rm -rf "$ref" "$ref".*
  cp -a "$vb" "$ref"
  run_jyx "$ref" "$display_base"
done

damage() {
  local f=$1 kind=$2 folder=$3
  local path=$folder/$f
  case $kind in
    empty) : >"$path" ;;
    cut) local n; n=$(stat -c %s "$path"); head -c $((n / 2)) "$path" >"$path.x" && mv "$path.x" "$path" ;;
    garbage) head -c 2000 /dev/urandom >"$path" ;;
    huge) sed -i 's/[^\r]*/1e300/' "$path"; [ -s "$path" ] || printf '1e300\r\n' >"$path" ;;
    nan) sed -i 's/[^\r]*/nan/' "$path"; [ -s "$path" ] || printf 'nan\r\n' >"$path" ;;
    negative) sed -i 's/[^\r]*/-3000000000/' "$path"; [ -s "$path" ] || printf -- '-3000000000\r\n' >"$path" ;;
    longline) { head -c 300000 /dev/zero | tr '\0' '7'; printf '\r\n'; cat "$path"; } >"$path.x" && mv "$path.x" "$path" ;;
    folder) rm -f "$path" && mkdir "$path" ;;
    noread) echo "$path" >"$folder.noread" ;;
  esac
}

check_case() {
  local f=$1 kind=$2 view=$3 slot=$4
  local folder=$work/cases/$view-$kind-$f
  rm -rf "$folder" "$folder".*
  mkdir -p "$work/cases"
  cp -a "$work/view$view" "$folder"
  damage "$f" "$kind" "$folder"
  run_jyx "$folder" $((display_base + slot))
  local result sanitizer changed=() persons=kept
  result=$(cat "$folder.result")
  if grep -qE 'runtime error|AddressSanitizer|UndefinedBehaviorSanitizer' "$folder.stderr"; then
    sanitizer=$(grep -m1 -E 'runtime error|AddressSanitizer' "$folder.stderr" | cut -c1-120)
  else
    sanitizer=none
  fi
  for g in "${files[@]}"; do
    [ "$g" = "$f" ] && continue
    cmp -s "$folder/$g" "$work/ref$view/$g" || changed+=("$g")
  done
  for g in BirthData.qzv Names.qzv; do
    [ "$g" = "$f" ] && continue
    cmp -s "$folder/$g" "$work/view$view/$g" || persons=LOST
  done
  printf '%s\t%s\tview %s\t%s\t%s\t%s\t%s\n' "$f" "$kind" "$view" "$result" "$sanitizer" \
    "${changed[*]:-none}" "$persons" >"$folder.line"
  # The case's folder holds a copy of the programs: gone once checked, so
  # that the matrix does not fill the disk (its line and output stay).
  rm -rf "$folder" "$folder.home"
}

checks=()
slot=0
for view in 1 2; do
  for f in "${files[@]}"; do
    for kind in "${damages[@]}"; do
      check_case "$f" "$kind" "$view" "$slot" &
      checks+=($!)
      slot=$(((slot + 1) % parallel))
      if [ "${#checks[@]}" -ge "$parallel" ]; then
        wait "${checks[0]}"
        checks=("${checks[@]:1}")
      fi
    done
  done
done
# Only the checks: the X servers run on until the end.
for c in "${checks[@]}"; do wait "$c"; done

{
  printf 'file\tdamage\tview\tprogram\tsanitizer\tother files changed\tpersons\n'
  cat "$work"/cases/*.line | sort
} >"$work/matrix.tsv"
cat "$work/matrix.tsv"
total=$(($(wc -l <"$work/matrix.tsv") - 1))
aborted=$(tail -n +2 "$work/matrix.tsv" | awk -F'\t' '$4 != "alive"' | wc -l)
undefined=$(tail -n +2 "$work/matrix.tsv" | awk -F'\t' '$5 != "none"' | wc -l)
others=$(tail -n +2 "$work/matrix.tsv" | awk -F'\t' '$6 != "none"' | wc -l)
lost=$(tail -n +2 "$work/matrix.tsv" | awk -F'\t' '$7 != "kept"' | wc -l)
echo "cases: $total, ended early: $aborted, sanitizer reports: $undefined, other files changed: $others, persons lost: $lost"
