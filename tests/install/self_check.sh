# Shared by the install checks (sourced): runs a program's --self-check and
# holds it to what the program needs. The caller defines fail and pass.

sources=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# expect_all_found <program> <root> <label>
# Every resource is reported found, and found inside <root>, so that files
# of another install, of the build tree or of the machine do not count:
# the help index, each cue in data/sounds, both About logos, the program
# icon, the sound, output probe and print modules, and for each
# translations/*.ts a catalogue and the help page in its language for each
# English help/*.html.
expect_all_found() {
  local program=$1 root label=$3 out status line path name page
  root=$(cd "$2" && pwd -P)
  out=$(QT_QPA_PLATFORM=offscreen "$program" --self-check 2>&1)
  status=$?
  if [ "$status" -ne 0 ] || grep -q '^missing' <<<"$out"; then
    echo "$out"
    fail "$label: --self-check exit status $status, or a resource missing"
    return
  fi
  while IFS= read -r line; do
    path=${line##* }
    case $path in "$root"/*) ;; *) fail "$label: found outside $root: $line" ;; esac
  done < <(grep '^found' <<<"$out")
  local wanted=("help index .*/help/index\.html" "About logo .*/logo1\.png"
    "About logo .*/logo2\.png" "program icon .*/hourleaf\.png"
    "sound module .*/libhourleaf_sound\.so" "output probe .*/libhourleaf_output_probe\.so"
    "print module .*/libhourleaf_print\.so")
  for wav in "$sources"/data/sounds/*.wav; do
    name=$(basename "$wav")
    wanted+=("sound cue .*/sounds/${name//./\\.}")
  done
  for ts in "$sources"/translations/*.ts; do
    name=$(basename "$ts" .ts)
    wanted+=("catalogue .*/translations/${name}\.qm")
    for page in "$sources"/help/*.html; do
      page=$(basename "$page")
      wanted+=("help page .*/help/${name#hourleaf_}/${page//./\\.}")
    done
  done
  for w in "${wanted[@]}"; do
    grep -qE "^found +$w\$" <<<"$out" || { echo "$out"; fail "$label: no line 'found $w'"; }
  done
  pass "$label: --self-check found all ${#wanted[@]} resources inside the tree"
}
