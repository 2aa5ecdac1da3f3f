#!/usr/bin/env bash
# Installs a built tree into a temporary prefix and checks what a desktop
# needs from it: the program, its data, a valid menu entry whose command,
# icon and file type exist, a MIME package that maps *.hlc to its own icon,
# valid AppStream metadata, and help pages whose links all resolve. The
# program itself must find all its files (--self-check) from the build tree,
# from the temporary prefix (not the one configured) and from the installed
# tree once moved elsewhere, and must report a file taken away as missing.
#
#   tests/install/check_install.sh <build-dir>
set -uo pipefail

build=${1:?usage: check_install.sh <build-dir>}
for tool in cmake desktop-file-validate appstreamcli update-mime-database xmllint; do
  if ! command -v "$tool" >/dev/null; then
    echo "FAIL: $tool is missing (scripts/setup.sh --test installs it)"
    exit 1
  fi
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/usr
share=$prefix/share
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }
. "$(dirname "$0")/self_check.sh"

expect_all_found "$build/app/hourleaf" "$build/app" "build tree"

if ! cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1; then
  cat "$tmp/install.log"
  echo "FAIL: cmake --install"
  exit 1
fi

# Every file the program and the desktop look for.
expected=(
  bin/hourleaf
  share/applications/org.example.Hourleaf.desktop
  share/icons/hicolor/48x48/apps/org.example.Hourleaf.png
  share/icons/hicolor/scalable/apps/org.example.Hourleaf.svg
  share/icons/hicolor/48x48/mimetypes/application-x-hourleaf.png
  share/icons/hicolor/scalable/mimetypes/application-x-hourleaf.svg
  share/mime/packages/hourleaf.xml
  share/metainfo/org.example.Hourleaf.metainfo.xml
  share/hourleaf/help/index.html
  share/hourleaf/help/hourleaf.css
  share/hourleaf/help/es/index.html
  share/hourleaf/icons/logo1.png
  share/hourleaf/icons/logo2.png
  share/hourleaf/sounds/chord.wav
  share/doc/hourleaf/copyright
  share/doc/hourleaf/changelog.gz
  share/man/man1/hourleaf.1.gz
  share/bash-completion/completions/hourleaf
)
for f in "${expected[@]}"; do
  [ -s "$prefix/$f" ] || fail "missing or empty: $f"
done
[ -x "$prefix/bin/hourleaf" ] || fail "bin/hourleaf is not executable"

# The sound, output probe and print modules are loaded at run time from the
# library folder, so no linker checks that they are there; the program must
# link neither Qt Multimedia nor Qt Print Support.
for module in sound:hourleaf_create_sounds output_probe:hourleaf_count_output_devices \
  print:hourleaf_create_print_device; do
  file=libhourleaf_${module%%:*}.so
  found=$(find "$prefix" -path "*/hourleaf/$file" -type f -print -quit)
  if [ -n "$found" ]; then
    pass "${module%%:*} module installed: ${found#"$prefix"/}"
    nm -D --defined-only "$found" | grep -w "${module#*:}" >/dev/null ||
      fail "${module%%:*} module does not export ${module#*:}"
  else
    fail "missing: lib/.../hourleaf/$file"
  fi
done
for lib in Multimedia PrintSupport; do
  if readelf -d "$prefix/bin/hourleaf" | grep "NEEDED.*Qt6$lib" >/dev/null; then
    fail "bin/hourleaf links Qt $lib; it belongs in a module"
  fi
done

# PNG size from the IHDR chunk: width and height, 4 bytes each, at offset 16.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}'; }
for icon in apps/org.example.Hourleaf mimetypes/application-x-hourleaf; do
  png=$share/icons/hicolor/48x48/$icon.png
  if [ -s "$png" ]; then
    size=$(png_size "$png")
    [ "$size" = 48x48 ] && pass "$icon icon is 48x48" || fail "48x48 $icon icon is $size"
  fi
  xmllint --noout "$share/icons/hicolor/scalable/$icon.svg" 2>&1 || fail "scalable $icon icon is not well-formed XML"
done
# Debian keeps the change log compressed with gzip -9n: no name, no time stamp.
log=$share/doc/hourleaf/changelog.gz
if [ -s "$log" ]; then
  gzip -t "$log" || fail "changelog.gz is not valid gzip"
  [ "$(od -An -tu1 -j4 -N4 "$log" | tr -s ' ')" = " 0 0 0 0" ] || fail "changelog.gz carries a time stamp"
  [ "$(od -An -tu1 -j3 -N1 "$log" | tr -d ' ')" = 0 ] || fail "changelog.gz carries a file name"
  zcat "$log" | sed -n 1p | grep '^hourleaf (' >/dev/null || fail "changelog does not begin with a hourleaf entry"
fi

# Desktop entry: valid, and naming things that the install provides.
entry=$share/applications/org.example.Hourleaf.desktop
if [ -s "$entry" ]; then
  if desktop-file-validate "$entry"; then pass "desktop entry validates"; else fail "desktop-file-validate"; fi
  key() { sed -n "s/^$1=//p" "$entry" | sed -n 1p; }
  exec_bin=$(key Exec | awk '{print $1}')
  [ -x "$prefix/bin/$exec_bin" ] || fail "Exec names '$exec_bin', not installed in bin/"
  icon=$(key Icon)
  [ -s "$share/icons/hicolor/48x48/apps/$icon.png" ] || fail "Icon '$icon' has no 48x48 PNG"
  [ -s "$share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "Icon '$icon' has no scalable SVG"
  [ "$(key MimeType)" = "application/x-hourleaf;" ] || fail "MimeType is '$(key MimeType)'"
fi

# MIME package: build the database in the temporary prefix and look the
# extension up in it.
if [ -s "$share/mime/packages/hourleaf.xml" ]; then
  if update-mime-database "$share/mime" >"$tmp/mime.log" 2>&1; then
    if grep -qx '[0-9]*:application/x-hourleaf:\*\.hlc' "$share/mime/globs2"; then
      pass "*.hlc maps to application/x-hourleaf"
    else
      fail "globs2 has no *.hlc -> application/x-hourleaf"
    fi
    grep -q '<comment>Hourleaf time card</comment>' "$share/mime/application/x-hourleaf.xml" \
      || fail "MIME type lacks its comment"
    # The type's own icon, which the install provides; not the generic one.
    if grep -qx 'application/x-hourleaf:application-x-hourleaf' "$share/mime/icons"; then
      pass "application/x-hourleaf has its own icon"
    else
      fail "MIME database names no icon of its own for application/x-hourleaf"
    fi
  else
    cat "$tmp/mime.log"
    fail "update-mime-database"
  fi
fi

# AppStream metadata: valid, launching the installed entry, providing the type.
meta=$share/metainfo/org.example.Hourleaf.metainfo.xml
if [ -s "$meta" ]; then
  if appstreamcli validate --no-net "$meta"; then pass "metainfo validates"; else fail "appstreamcli validate"; fi
  launch=$(xmllint --xpath 'string(/component/launchable[@type="desktop-id"])' "$meta")
  [ -s "$share/applications/$launch" ] || fail "launchable '$launch' is not installed"
  # One ID names the metainfo, the desktop entry and the program's icon.
  id=$(xmllint --xpath 'string(/component/id)' "$meta")
  [ "$launch" = "$id.desktop" ] || fail "desktop entry '$launch' is not named after the ID '$id'"
  [ "$(key Icon)" = "$id" ] || fail "Icon '$(key Icon)' is not named after the ID '$id'"
  # Every release in the change log is listed, newest first.
  logged=$(zcat "$log" | sed -n 's/^hourleaf (\([^)]*\)).*/\1/p' | tr '\n' ' ')
  listed=$(xmllint --xpath '/component/releases/release/@version' "$meta" | sed 's/ *version="\([^"]*\)"/\1 /g' | tr -d '\n')
  [ "$logged" = "$listed" ] || fail "releases in the metainfo ($listed) differ from the change log ($logged)"
  xmllint --xpath 'boolean(/component/screenshots/screenshot/image)' "$meta" | grep -x true >/dev/null ||
    fail "the metainfo shows no screenshot"
  media=$(xmllint --xpath 'string(/component/provides/mediatype)' "$meta")
  [ "$media" = application/x-hourleaf ] || fail "provided mediatype is '$media'"
fi

# Manual page: renders without a warning and names every option --help lists.
page=$share/man/man1/hourleaf.1.gz
if [ -s "$page" ] && command -v man >/dev/null; then
  if warnings=$(LC_ALL=C.UTF-8 MANWIDTH=250 man --warnings -E UTF-8 -l "$page" 2>&1 >"$tmp/man.txt") &&
    [ -z "$warnings" ]; then
    pass "manual page renders"
  else
    fail "manual page: $warnings"
  fi
  help_options=$(env -u DISPLAY -u WAYLAND_DISPLAY "$build/app/hourleaf" --help |
    grep -o -- '--[a-z][a-z-]*' | grep -vx -- '--help-all' | sort -u)
  for option in $help_options; do
    grep -F -- "$option" "$tmp/man.txt" >/dev/null || fail "manual page lacks $option"
  done
fi

# Bash completion: completes the options and the values of --rounding.
completion=$share/bash-completion/completions/hourleaf
if [ -s "$completion" ]; then
  got=$(bash -c '. "$1"; COMP_WORDS=(hourleaf --over); COMP_CWORD=1; _hourleaf; echo "${COMPREPLY[*]}";
    COMP_WORDS=(hourleaf --rounding r); COMP_CWORD=2; _hourleaf; echo "${COMPREPLY[*]}"' _ "$completion" 2>&1)
  [ "$got" = $'--overtime-after --overtime-factor\nrow-quarter' ] && pass "bash completion" ||
    fail "bash completion gave: $got"
fi

# Help, in English and in Spanish: well-formed enough for an HTML parser, and
# every local link leads to an installed file beside the page (and to an
# anchor that page defines).
help=$share/hourleaf/help
links=0
for page in "$help"/*.html "$help"/es/*.html; do
  [ -e "$page" ] || continue
  shown=${page#"$help"/}
  xmllint --html --noout "$page" 2>"$tmp/html.log" || { cat "$tmp/html.log"; fail "$shown does not parse"; }
  while IFS= read -r href; do
    case $href in http:* | https:* | mailto:*) continue ;; esac
    links=$((links + 1))
    file=${href%%#*}
    anchor=
    [ "$file" != "$href" ] && anchor=${href#*#}
    target=$(dirname "$page")/${file:-$(basename "$page")}
    if [ ! -s "$target" ]; then
      fail "$shown links to missing $href"
    elif [ -n "$anchor" ] && ! grep -q "name=\"$anchor\"" "$target"; then
      fail "$shown links to missing anchor $href"
    fi
  done < <(grep -o -E '(href)="[^"]*"' "$page" | sed -E 's/^href="(.*)"$/\1/')
done
[ "$links" -gt 0 ] && pass "$links help links checked" || fail "no help links found"

# The program finds its files from where it was installed: the configured
# prefix is not this one.
expect_all_found "$prefix/bin/hourleaf" "$prefix" "installed to $prefix"

# Moved as a whole (as an AppImage is), it still finds them.
moved=$tmp/moved/opt/elsewhere
mkdir -p "$(dirname "$moved")"
if mv "$prefix" "$moved"; then
  expect_all_found "$moved/bin/hourleaf" "$moved" "moved to $moved"

  # Taken away, a cue, the three modules and a Spanish help page are reported
  # missing, and the check fails.
  rm -f "$moved/share/hourleaf/sounds/wipe.wav" "$moved/share/hourleaf/help/es/breaks.html"
  find "$moved" \( -name 'libhourleaf_sound.so' -o -name 'libhourleaf_output_probe.so' \
    -o -name 'libhourleaf_print.so' \) -delete
  out=$(QT_QPA_PLATFORM=offscreen "$moved/bin/hourleaf" --self-check 2>&1)
  status=$?
  [ "$status" -eq 1 ] || fail "--self-check exit status $status with files missing, not 1"
  grep -qE '^missing +sound cue +.*/share/hourleaf/sounds/wipe\.wav$' <<<"$out" ||
    { echo "$out"; fail "a missing cue is not reported"; }
  grep -qE '^missing +sound module ' <<<"$out" || { echo "$out"; fail "a missing module is not reported"; }
  grep -qE '^missing +output probe ' <<<"$out" ||
    { echo "$out"; fail "a missing output probe is not reported"; }
  grep -qE '^missing +print module ' <<<"$out" ||
    { echo "$out"; fail "a missing print module is not reported"; }
  grep -qE '^missing +help page +.*/share/hourleaf/help/es/breaks\.html$' <<<"$out" ||
    { echo "$out"; fail "a missing Spanish help page is not reported"; }
  [ "$(grep -c '^missing' <<<"$out")" -eq 5 ] || { echo "$out"; fail "other resources reported missing"; }
  grep -qE '^found +sound cue +.*/chord\.wav$' <<<"$out" || fail "the cues still there are not found"
else
  fail "could not move the installed tree"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "install layout ok"
