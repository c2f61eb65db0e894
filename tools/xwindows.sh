# Finding the program's windows on a virtual X screen (sourced by the
# scripts that drive the real program: tools/guide_shots.sh,
# tools/windows/lesson-check.sh).

# The id of a visible window with this title (xdotool's own name search
# does not match Japanese titles), or nothing.
window_id() {
  local id
  for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && { echo "$id"; return 0; }
  done
  return 1
}

# Waits up to SECONDS for a window with this title to be on screen.
wait_for_window() {  # wait_for_window TITLE SECONDS
  local tries=$(($2 * 10))
  for _ in $(seq "$tries"); do
    window_id "$1" >/dev/null && return 0
    sleep 0.1
  done
  echo "no window named $1 after $2 s" >&2
  return 1
}
