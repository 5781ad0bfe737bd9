#!/usr/bin/env bash
# Checks the installed program: installs the build into a temporary DESTDIR, moves it elsewhere,
# validates the menu entry and the metadata, starts the moved program with a fresh storage folder
# while the build tree's assets are put aside, and compares its first-run screen with the one of
# the build tree's program. Checks the command line without a display, the manual page, the
# copyright file and the changelog. Then builds the Debian package twice, in two folders, with
# Debian's flags: both give the same installed files, the program is hardened, the package has its
# dependencies and no maintainer scripts, and lintian reports no error and no warning.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${PELMORA_BUILD_DIR:-$root/build}"
app_id=com.vezozi.Pelmora
work="$(mktemp -d)"
restore_assets() {
    if [ -d "$build/assets.aside" ]; then mv "$build/assets.aside" "$build/assets"; fi
    rm -rf "$work"
}
trap restore_assets EXIT
fail() { echo "check-install: $*" >&2; exit 1; }

# lintian, man-db, python3-debian, Qt's translations and the X tools this check needs.
bash "$root/scripts/setup.sh"

DESTDIR="$work/dest" cmake --install "$build" --prefix /usr >/dev/null
prefix="$work/dest/usr"

# Only what the program reads, and everything the desktop needs.
stray="$(find "$prefix" \( -name CMakeFiles -o -name cmake_install.cmake -o -name CTestTestfile.cmake \
    -o -name Makefile -o -name '*.ninja' \) -print)"
[ -z "$stray" ] || fail "build files installed: $stray"
for f in bin/pelmora lib/*/pelmora/libplatform_network.so share/pelmora/assets/vrk.sqlite \
    share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$app_id.svg share/man/man1/pelmora.1.gz \
    share/doc/pelmora/copyright share/doc/pelmora/changelog.gz; do
    # shellcheck disable=SC2086 # the module's folder is named by the architecture: a pattern
    set -- $prefix/$f
    [ -f "$1" ] || fail "missing $f"
done
for size in 48 128 256; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    file "$png" | grep -q "PNG image data, $size x $size" || fail "icon $png is not ${size} px"
done
desktop-file-validate "$prefix/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml"
grep -q "<project_license>Apache-2.0</project_license>" "$prefix/share/metainfo/$app_id.metainfo.xml" ||
    fail "the metadata does not name the Apache-2.0 licence"

# The documents: a manual page that renders without a warning, a DEP-5 copyright file that parses,
# and a changelog whose newest entry is the program's version.
man_warnings="$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
    "$prefix/share/man/man1/pelmora.1.gz" 2>&1 >/dev/null)"
[ -z "$man_warnings" ] || fail "the manual page has warnings: $man_warnings"
# Debian's own interpreter, which python3-debian is installed for.
/usr/bin/python3 -c 'import sys; from debian import copyright; copyright.Copyright(open(sys.argv[1], encoding="utf-8"), strict=True)' \
    "$prefix/share/doc/pelmora/copyright" || fail "the copyright file is not valid DEP-5"
version="$(sed -n 's/^project(Pelmora VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
gzip -dc "$prefix/share/doc/pelmora/changelog.gz" >"$work/changelog"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] ||
    fail "the changelog's newest entry is not version $version"

# The command line needs no display: help and version print and succeed, a wrong option fails with
# the usage; every option of the help is in the manual page and in the README's table.
nodisplay() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }
help="$(nodisplay "$prefix/bin/pelmora" --help)" || fail "--help failed without a display"
[ "$(nodisplay "$prefix/bin/pelmora" --version)" = "pelmora $version" ] || fail "--version does not print $version"
rc=0
wrong="$(nodisplay "$prefix/bin/pelmora" --no-such-option 2>&1 >/dev/null)" || rc=$?
[ "$rc" -ne 0 ] && [ "$rc" -lt 128 ] || fail "an unknown option gave exit code $rc"
grep -q -- "--verbose" <<<"$wrong" || fail "an unknown option did not print the usage: $wrong"
manual="$(MANWIDTH=200 man -l "$prefix/share/man/man1/pelmora.1.gz" 2>/dev/null)"
for option in $(grep -o -- '--[a-z-]*' <<<"$help" | sort -u); do
    grep -q -- "$option" <<<"$manual" || fail "the manual page lacks $option"
    grep -q -- "| \`$option" "$root/README.md" || fail "the README's option table lacks $option"
done

# The moved program, with the build tree's assets out of its reach, against the build's program.
mv "$prefix" "$work/moved"
shot() {
    xvfb-run -a -s "-screen 0 1280x1024x24" "$1" --device phone --storage "$2" --screenshot "$3" \
        --quit-after 4000 >/dev/null 2>&1 || fail "$1 did not run"
    [ -f "$3" ] || fail "$1 took no screenshot"
}
shot "$build/pelmora" "$work/storage-built" "$work/built.png"
mv "$build/assets" "$build/assets.aside"
shot "$work/moved/bin/pelmora" "$work/storage-installed" "$work/installed.png"
mv "$build/assets.aside" "$build/assets"
# The moved program started as from the menu (no --device), under LANG=C: its window carries the
# icon, it finds Qt's Portuguese texts, and it writes nothing to the standard error but Qt's own
# remarks on the virtual display.
cat >"$work/window.sh" <<'WINDOW'
"$1" --storage "$2" --quit-after 8000 2>"$3" &
for _ in $(seq 100); do
    id="$(xwininfo -root -tree | awk '/"Pelmora": \("pelmora"/ {print $1; exit}')"
    if [ -n "$id" ] && xprop -id "$id" _NET_WM_ICON | grep -q "Icon ("; then break; fi
    sleep 0.1
done
xprop -id "$id" _NET_WM_ICON | head -c 300
wait
WINDOW
icon="$(LANG=C LC_ALL=C xvfb-run -a -s "-screen 0 1920x1080x24" bash "$work/window.sh" \
    "$work/moved/bin/pelmora" "$work/storage-window" "$work/window.err")"
grep -q "_NET_WM_ICON(CARDINAL) =[[:space:]]*Icon (" <<<"$icon" || fail "the window has no icon: $icon"
unexpected="$(grep -v -e '^QStandardPaths: ' "$work/window.err" || true)"
[ -z "$unexpected" ] || fail "the program wrote to the standard error: $unexpected"
# With the build's assets aside, only its own copy could have given the working copy.
[ -s "$work/storage-installed/vrk.sqlite" ] || fail "the installed program found no content database"
"$build/tools/screencompare/pelmora_screencompare" "$work/installed.png" "$work/built.png" ||
    fail "the installed program's first-run screen differs from the build's"

# The Debian package, built twice from this tree in two folders of different names.
# The second lies deeper, so that a path climbing out of the build folder would differ too.
"$root/scripts/build-package.sh" "$work/one/build-deb" >/dev/null
"$root/scripts/build-package.sh" "$work/another-folder/at/depth" >/dev/null
for tree in one/build-deb another-folder/at/depth; do
    DESTDIR="$work/tree-${tree%%/*}" cmake --install "$work/$tree" --prefix /usr >/dev/null
done
diff -r "$work/tree-one" "$work/tree-another-folder" >/dev/null ||
    fail "two build folders gave different installed files: $(diff -rq "$work/tree-one" "$work/tree-another-folder" | head -5)"
for f in $(find "$work/tree-one" -type f); do
    if grep -q -F -e "$work" -e "$root" "$f"; then fail "$f holds a build folder's path"; fi
done

# Hardened: bound at load time, read-only relocations, stack protector and fortified functions.
for elf in bin/pelmora "$(cd "$work/tree-one/usr" && ls lib/*/pelmora/libplatform_network.so)"; do
    file="$work/tree-one/usr/$elf"
    readelf -lW "$file" | grep -q GNU_RELRO || fail "$elf has no relro"
    readelf -dW "$file" | grep -q "BIND_NOW" || fail "$elf is not bound at load time"
done
symbols="$(readelf -sW --dyn-syms "$work/tree-one/usr/bin/pelmora")"
grep -q __stack_chk_fail <<<"$symbols" || fail "bin/pelmora has no stack protector"
grep -q "__[a-z]*_chk@" <<<"$symbols" || fail "bin/pelmora calls no fortified function"

deb="$(ls "$work/one/build-deb"/pelmora_*.deb)"
depends="$(dpkg-deb --field "$deb" Depends)"
for lib in libqt6widgets6 libqt6svg6 libqt6network6 libsqlite3-0; do
    grep -q "$lib" <<<"$depends" || fail "$deb does not depend on $lib: $depends"
done
dpkg-deb --field "$deb" Recommends | grep -q qt6-translations-l10n ||
    fail "$deb does not recommend Qt's translations"
contents="$(dpkg-deb --contents "$deb")"
grep -q "./usr/share/applications/$app_id.desktop" <<<"$contents" || fail "$deb lacks the menu entry"
# No maintainer script: removing the package leaves nothing in dpkg's state.
scripts="$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -E 'postinst|postrm|preinst|prerm|triggers' || true)"
[ -z "$scripts" ] || fail "$deb has maintainer scripts: $scripts"

# lintian: no error and no warning; the information tags that remain are listed in the README.
lintian --fail-on error,warning --display-info --tag-display-limit 0 "$deb" ||
    fail "lintian found errors or warnings in $deb"
echo "check-install: installed program, menu entry, metadata, documents, command line and $(basename "$deb") are fine"
