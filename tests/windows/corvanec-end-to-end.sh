#!/usr/bin/env bash
# corvanec.exe under Wine, next to the Linux corvanec:
#   corvanec-end-to-end.sh <Windows program folder> <Linux build folder> <work folder>
# Both generate the launchers of one project (embedded JARs, version texts
# with a non-ASCII company name, JVM options) from copies of it in folders
# whose names hold spaces, Greek, CJK and "%", with an icon and a temporary
# folder named alike (without "%"), so the tools read and write such paths; with
# SOURCE_DATE_EPOCH set the launchers must be byte-identical. Then: TraceFile
# from the registry, the error texts of both programs, and the launcher made
# by corvanec.exe starting its application with the test JVM. WINEPREFIX comes from ctest.
set -euo pipefail
windows_bin=$1
linux_build=$2
work=$3
export WINEDEBUG=-all SOURCE_DATE_EPOCH=1700000000

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
windows_path() { echo "Z:${1//\//\\}"; }
# Output of the Windows program as the Linux one prints it: LF line ends and
# the Windows form of the paths in it.
unix_lines() { tr -d '\r'; }

rm -rf "$work"
mkdir -p "$work"
folder_name='Ελληνικά 漢字 100% dir'

write_project() {
  local folder=$1
  mkdir -p "$folder/lib" "$folder/jre/bin/server"
  printf 'embedded content\n' >"$folder/embedded.jar"
  printf 'a\n' >"$folder/lib/a.jar"
  touch -d @1690000000 "$folder/embedded.jar" "$folder/lib/a.jar"
  cp "$linux_build/tests/runtime/testjvm/jvm.dll" "$folder/jre/bin/server/jvm.dll"
  cp "$linux_build/tests/runtime/testjvm/testdep.dll" "$folder/jre/bin/testdep.dll"
  cp "$linux_build/bin/res/icon.ico" "$folder/Εικόνα 図.ico"
  {
    printf '\xEF\xBB\xBF[Corvane Project Definition]\r\n'
    printf '%s\r\n' \
      'ApplicationType=0' 'AppIcon=Εικόνα 図.ico' 'TargetExe=app32.exe' 'TargetExe64=app64.exe' \
      'JvmDll=jre\bin\server\jvm.dll' 'JvmSearchOrder=0' 'JvmMinVer=1.8' \
      'JvmOptions=-ms64m|-Dshop.name=Größe' 'Classpath=lib\a.jar' \
      'AppClass=com.example.Shop' 'AppOptions=--default "two words"' \
      'EmbeddedJars=embedded.jar' 'ExtractJarsLocal=1' 'DeleteJars=0' \
      'IncludeVersion=1' 'VerLang=1032' 'FileVer0=1' 'FileVer1=2' 'ProductVer0=1' \
      'CompanyName=Ελληνική Εταιρεία 漢字 Α.Ε.' 'FileDescription=Καταστήματα – 100%' \
      'ProductName=Shop' '[MSGS1033]' 'SetLang=1033'
  } >"$folder/project.cvp"
}

linux_project=$work/linux/$folder_name
windows_project=$work/windows/$folder_name
write_project "$linux_project"
write_project "$windows_project"

# cmd.exe, which starts the preprocessor, would expand a "%" there.
temp_folder=$work/temp/'Ελληνικά 漢字 temp'
mkdir -p "$temp_folder"
echo "== Linux corvanec"
(cd "$linux_project" && TMPDIR=$temp_folder "$linux_build/bin/corvanec" -v project.cvp) >"$work/linux.out"
echo "== corvanec.exe"
(cd "$windows_project" && TMP=$(windows_path "$temp_folder") TEMP=$(windows_path "$temp_folder") \
  wine "$windows_bin/corvanec.exe" -v project.cvp) >"$work/windows.out" ||
  fail "corvanec.exe -v project.cvp failed: $(cat "$work/windows.out")"
[[ -z $(ls -A "$temp_folder") ]] || fail "work files left in the temporary folder: $(ls -A "$temp_folder")"
for launcher in app32.exe app64.exe; do
  if ! cmp "$linux_project/$launcher" "$windows_project/$launcher"; then
    fail "$launcher differs between the Linux and the Windows corvanec"
  fi
done
expected=$(<"$work/linux.out")
expected=${expected//"$linux_project/"/"$(windows_path "$windows_project")\\"}
[[ $(unix_lines <"$work/windows.out") == "$expected" ]] ||
  fail "console output differs: $(cat "$work/windows.out") / expected: $expected"

echo "== TraceFile from HKCU\\Software\\Brenmoor\\Corvane"
trace=$work/trace.log
wine reg add 'HKCU\Software\Brenmoor\Corvane' /v TraceFile /t REG_SZ /d "$(windows_path "$trace")" /f >/dev/null
(cd "$windows_project" && wine "$windows_bin/corvanec.exe" project.cvp) >/dev/null || fail "generation with a trace failed"
wine reg delete 'HKCU\Software\Brenmoor\Corvane' /v TraceFile /f >/dev/null
if [[ ! -f $trace ]]; then
  fail "no trace file"
else
  grep -q '^cmd: \[\] windres.exe --preprocessor=cpp.exe "' "$trace" || fail "trace lacks the windres record: $(cat "$trace")"
  grep -qF "cmd: [$(windows_path "$windows_bin")\\w64\\ld.exe] -Bstatic" "$trace" || fail "trace lacks the w64 ld record"
  grep -qF '\w32\' "$trace" && fail "trace holds the w32 build, not only the last one"
fi

echo "== error texts"
compare_error() {
  local what=$1 linux_folder=$2 windows_folder=$3
  shift 3
  local linux_out windows_out status=0
  linux_out=$(cd "$linux_folder" && "$linux_build/bin/corvanec" "$@") && fail "$what: Linux corvanec succeeded"
  windows_out=$(cd "$windows_folder" && wine "$windows_bin/corvanec.exe" "$@" | unix_lines) || status=$?
  [[ $status == 255 ]] || fail "$what: exit status $status, not -1"
  linux_out=${linux_out//$linux_folder\//$(windows_path "$windows_folder")\\}
  linux_out=${linux_out//$linux_build\/bin\//$(windows_path "$windows_bin")\\}
  [[ $windows_out == "$linux_out" ]] || fail "$what: got [$windows_out], expected [$linux_out]"
}
compare_error "missing project" "$linux_project" "$windows_project" missing.cvp
sed -i 's/^AppIcon=.*\r$/AppIcon=missing.ico\r/' "$linux_project/project.cvp" "$windows_project/project.cvp"
compare_error "unreadable icon" "$linux_project" "$windows_project" project.cvp
sed -i 's/^AppIcon=.*\r$/AppIcon=Εικόνα 図.ico\r/' "$linux_project/project.cvp" "$windows_project/project.cvp"

tampered=$work/tampered
mkdir -p "$tampered/linux" "$tampered/windows"
cp -r "$linux_build/bin/res" "$linux_build/bin/w32" "$linux_build/bin/w64" "$linux_build/bin/corvanec" "$tampered/linux/"
cp -r "$windows_bin/res" "$windows_bin/w32" "$windows_bin/w64" "$windows_bin/corvanec.exe" "$tampered/windows/"
printf 'x' >>"$tampered/linux/w32/windres"
printf 'x' >>"$tampered/windows/w32/windres.exe"
linux_out=$(cd "$linux_project" && "$tampered/linux/corvanec" project.cvp) && fail "tampered windres: Linux corvanec succeeded"
windows_out=$(cd "$windows_project" && wine "$tampered/windows/corvanec.exe" project.cvp | unix_lines) || true
expected="Unable to create required process: $(windows_path "$tampered/windows")\\w32\\windres.exe
Project generation failed."
[[ $linux_out == "Unable to create required process: $tampered/linux/w32/windres
Project generation failed." ]] || fail "tampered windres, Linux: [$linux_out]"
[[ $windows_out == "$expected" ]] || fail "tampered windres: got [$windows_out], expected [$expected]"

echo "== the launcher made by corvanec.exe starts its application"
calls=$work/jvm-calls.log
(cd "$windows_project" && CORVANE_TESTJVM_LOG=$(windows_path "$calls") wine ./app64.exe "Ärger" >/dev/null) ||
  fail "app64.exe failed"
grep -qx 'main=com/example/Shop' "$calls" || fail "the test JVM saw no main class: $(cat "$calls" 2>/dev/null)"
grep -qx 'option=-Dshop.name=Größe' "$calls" || fail "the test JVM lacks an option"
grep -qx 'arg=Ärger' "$calls" || fail "the test JVM lacks the argument"

if ((failures)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all checks passed"
