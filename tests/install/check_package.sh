#!/usr/bin/env bash
# Builds the Debian package from a built tree the way the README does
# (cpack -G DEB), unpacks it into a temporary root and checks it: the
# unpacked program finds every file it needs there (--self-check), the
# package carries its change log and the file type's icon, the program and
# its module carry the hardening Debian asks for, and lintian reports no
# error.
#
#   tests/install/check_package.sh <build-dir>
set -uo pipefail

build=${1:?usage: check_package.sh <build-dir>}
for tool in cpack dpkg-deb dpkg-shlibdeps lintian readelf; do
  if ! command -v "$tool" >/dev/null; then
    echo "FAIL: $tool is missing (scripts/setup.sh --test installs it)"
    exit 1
  fi
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }
. "$(dirname "$0")/self_check.sh"

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/out" >"$tmp/cpack.log" 2>&1; then
  cat "$tmp/cpack.log"
  echo "FAIL: cpack -G DEB"
  exit 1
fi
deb=$(find "$tmp/out" -maxdepth 1 -name 'hourleaf_*.deb' -print -quit)
[ -n "$deb" ] || { cat "$tmp/cpack.log"; echo "FAIL: cpack made no hourleaf_*.deb"; exit 1; }
pass "built $(basename "$deb")"

root=$tmp/root
dpkg-deb -x "$deb" "$root" || { echo "FAIL: dpkg-deb -x"; exit 1; }
for f in usr/bin/hourleaf usr/share/doc/hourleaf/copyright usr/share/doc/hourleaf/changelog.gz \
  usr/share/man/man1/hourleaf.1.gz usr/share/bash-completion/completions/hourleaf \
  usr/share/icons/hicolor/scalable/mimetypes/application-x-hourleaf.svg \
  usr/share/mime/packages/hourleaf.xml; do
  [ -s "$root/$f" ] || fail "package lacks $f"
done

# The package installs under /usr, whatever prefix the build was made for.
expect_all_found "$root/usr/bin/hourleaf" "$root/usr" "unpacked package"

# Hardening: read-only relocations bound at start, and the stack protector.
for elf in "$root/usr/bin/hourleaf" $(find "$root" -name 'libhourleaf_*.so'); do
  name=${elf#"$root"/}
  readelf -lW "$elf" | grep GNU_RELRO >/dev/null || fail "$name has no RELRO segment"
  readelf -dW "$elf" | grep -E 'FLAGS.*\bNOW\b' >/dev/null || fail "$name does not bind now"
done
imports=$(nm -D --undefined-only "$root/usr/bin/hourleaf")
if grep -qw __stack_chk_fail <<<"$imports"; then
  pass "stack protector in use"
else
  fail "usr/bin/hourleaf has no stack protector"
fi
# Checked string and memory functions need the optimiser: optimised builds only.
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
case $build_type in
  Release | RelWithDebInfo | MinSizeRel)
    if grep -vw __stack_chk_fail <<<"$imports" | grep '__[a-z]*_chk@' >/dev/null; then
      pass "checked functions in use"
    else
      fail "usr/bin/hourleaf uses no checked (_FORTIFY_SOURCE) functions"
    fi
    ;;
esac

# lintian: warnings are shown, errors fail.
lintian --tag-display-limit 0 "$deb" >"$tmp/lintian.log" 2>&1
sed 's/^/lintian: /' "$tmp/lintian.log"
# The manual page is installed: no tag that says it is missing.
if grep 'no-manual-page' "$tmp/lintian.log" >/dev/null; then fail "lintian: no manual page"; fi
if grep -q '^E: ' "$tmp/lintian.log"; then
  fail "lintian reports errors"
else
  pass "lintian reports no error"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "package ok"
