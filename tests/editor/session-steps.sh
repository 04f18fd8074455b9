# Steps the editor's desktop tests share; sourced, not run.

fail() { echo "FAIL: $*" >&2; exit 1; }

# Polls `condition` (a command) for up to 60 s.
wait_for() {
  for _ in $(seq 600); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
