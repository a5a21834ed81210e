# Shared by the packaging tests (sourced): starting an installed launcher and watching the game
# it starts. The caller sets work (its temporary folder, cleaned on exit) and game_root (where
# the installed game lives) and calls cleanup on exit.
game_pid=
cleanup() {
  if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; fi
  rm -rf -- "$work"
}

fail() {
  echo "FAIL: $*" >&2
  if [ -s "$work/game.log" ]; then echo "--- launcher and game output:" >&2; cat "$work/game.log" >&2; fi
  exit 1
}

# Starts the launcher in the background (working directory and command given) and waits until
# it has become the installed game, running in the expected save folder.
start_game() {
  expect_save=$1 start_dir=$2
  shift 2
  (cd "$start_dir" && exec env QT_QPA_PLATFORM=offscreen "$@" >"$work/game.log" 2>&1) &
  game_pid=$!
  i=0
  while :; do
    exe=$(readlink -- "/proc/$game_pid/exe" 2>/dev/null) || fail "the launcher ended before starting the game"
    case "$exe" in "$game_root"/*) break ;; esac
    i=$((i + 1))
    [ "$i" -lt 300 ] || fail "the launcher did not start the installed game within 30 s (running $exe)"
    sleep 0.1
  done
  cwd=$(readlink -- "/proc/$game_pid/cwd" 2>/dev/null) || cwd=
  [ -n "$cwd" ] || fail "the game ended at once"
  [ "$cwd" = "$(readlink -f -- "$expect_save")" ] || fail "the game runs in $cwd, not in $expect_save"
}

stop_game() {
  kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=
}

# The game stays up with the fresh save (it would stop on a save it cannot read).
keeps_running() {
  sleep 2
  kill -0 "$game_pid" 2>/dev/null || fail "the game stopped soon after it started"
}
