# Sourced by the distribution tests: lays out the test project in a folder.
# Every file gets one fixed time, since the launchers carry the embedded
# files' times. With "reversed", the embedded folder's files are created in
# the other order, so a file system that lists in creation order lists them
# differently.

fixture_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/fixture" && pwd)
source_root=$(cd "$fixture_dir/../../.." && pwd)

# A 2x2 24-bit bitmap.
write_splash_bitmap() {
  printf 'BM\x46\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00' >"$1"
  printf '\x28\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x01\x00\x18\x00' >>"$1"
  printf '\x00\x00\x00\x00\x10\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00' >>"$1"
  printf '\x00\x00\x00\x00\x00\x00\x00\x00' >>"$1"
  printf '\x20\x40\x80\xff\xff\xff\x00\x00\x80\x40\x20\x00\x00\x00\x00\x00' >>"$1"
}

make_fixture_project() {
  local folder=$1 order=${2:-}
  mkdir -p "$folder/lib/more"
  cp "$fixture_dir/app.cvp" "$fixture_dir/app.manifest" "$folder/"
  cp "$source_root/res/icon.ico" "$folder/app.ico"
  write_splash_bitmap "$folder/splash.bmp"
  local jars=(lib/app.jar lib/util.zip lib/more/extra.jar)
  if [ "$order" = reversed ]; then jars=(lib/more/extra.jar lib/util.zip lib/app.jar); fi
  local jar
  for jar in "${jars[@]}"; do printf 'content of %s\n' "$jar" >"$folder/$jar"; done
  find "$folder" -exec touch -h -d @1600000000 {} +
}
