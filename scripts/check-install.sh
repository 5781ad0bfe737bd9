#!/usr/bin/env bash
# Checks the installed program: installs the build into a temporary DESTDIR, moves it elsewhere,
# validates the menu entry and the metadata, starts the moved program with a fresh storage folder
# while the build tree's assets are put aside, and compares its first-run screen with the one of
# the build tree's program. Then builds the Debian package and checks its dependencies.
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

DESTDIR="$work/dest" cmake --install "$build" --prefix /usr >/dev/null
prefix="$work/dest/usr"

# Only what the program reads, and everything the desktop needs.
stray="$(find "$prefix" \( -name CMakeFiles -o -name cmake_install.cmake -o -name CTestTestfile.cmake \
    -o -name Makefile -o -name '*.ninja' \) -print)"
[ -z "$stray" ] || fail "build files installed: $stray"
for f in bin/pelmora lib/pelmora/libplatform_network.so share/pelmora/assets/vrk.sqlite share/applications/$app_id.desktop \
    share/metainfo/$app_id.metainfo.xml share/icons/hicolor/scalable/apps/$app_id.svg; do
    [ -f "$prefix/$f" ] || fail "missing $f"
done
for size in 48 128 256; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    file "$png" | grep -q "PNG image data, $size x $size" || fail "icon $png is not ${size} px"
done
desktop-file-validate "$prefix/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml"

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
# With the build's assets aside, only its own copy could have given the working copy.
[ -s "$work/storage-installed/vrk.sqlite" ] || fail "the installed program found no content database"
"$build/tools/screencompare/pelmora_screencompare" "$work/installed.png" "$work/built.png" ||
    fail "the installed program's first-run screen differs from the build's"

# The Debian package, with the dependencies its libraries need.
rm -f "$build"/pelmora_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls "$build"/pelmora_*.deb)"
depends="$(dpkg-deb --field "$deb" Depends)"
for lib in libqt6widgets6 libqt6svg6 libqt6network6 libsqlite3-0; do
    grep -q "$lib" <<<"$depends" || fail "$deb does not depend on $lib: $depends"
done
contents="$(dpkg-deb --contents "$deb")"
grep -q "./usr/share/applications/$app_id.desktop" <<<"$contents" || fail "$deb lacks the menu entry"
echo "check-install: installed program, menu entry, metadata and $(basename "$deb") are fine"
