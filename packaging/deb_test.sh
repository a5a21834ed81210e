#!/bin/sh
# Makes the Debian package from this build folder, has lintian check it, and starts the game from
# the unpacked package with an empty data home: the save folder is seeded and the game stays up.
# Usage: deb_test.sh CPACK BUILD_DIR WORK_PARENT DATADIR MANDIR (the last two prefix-relative).
# Exits 77 (skipped) where the Debian tools are missing.
set -eu

cpack=$1
build=$2
datadir=$4
mandir=$5

for tool in dpkg-deb dpkg-shlibdeps lintian file; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is missing; bash scripts/setup installs it"
    exit 77
  fi
done

work=$(mktemp -d -- "$3/deb test.XXXXXX")
. "$(dirname -- "$0")/launch_check.sh"
trap cleanup EXIT
trap 'exit 1' INT TERM

# The package is made from the build being tested rather than a Release build of its own, which
# would compile the game again and take minutes; cpack strips the game either way.
out="$work/out"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack -G DEB failed"; }
set -- "$out"/*.deb
[ $# -eq 1 ] && [ -f "$1" ] || fail "cpack made no single .deb: $*"
deb=$1
name=$(dpkg-deb -f "$deb" Package)_$(dpkg-deb -f "$deb" Version)_$(dpkg-deb -f "$deb" Architecture).deb
[ "$(basename -- "$deb")" = "$name" ] || fail "the package is named $(basename -- "$deb"), not $name"

# Depends: the libraries found by dpkg-shlibdeps and the Japanese font.
depends=$(dpkg-deb -f "$deb" Depends)
for want in fonts-ipafont-gothic libc6 libqt6widgets6 libqt6svg6; do
  case ", $depends," in *", $want "*|*", $want,"*) ;; *) fail "Depends lacks $want: $depends" ;; esac
done

# lintian: any error fails; warnings are shown.
lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log" >&2; fail "lintian found errors"; }
cat "$work/lintian.log"

root="$work/root dir"
dpkg-deb -x "$deb" "$root"
root=$(readlink -f -- "$root")
usr="$root/usr"
for f in games/yukiakari "$datadir/yukiakari/data.dat" "$mandir/man6/yukiakari.6.gz" \
    "$datadir/doc/yukiakari/copyright" "$datadir/doc/yukiakari/changelog.gz" \
    "$datadir/applications/io.github.yukiakari.Yukiakari.desktop" \
    "$datadir/metainfo/io.github.yukiakari.Yukiakari.metainfo.xml" \
    "$datadir/icons/hicolor/scalable/apps/io.github.yukiakari.Yukiakari.svg"; do
  [ -s "$usr/$f" ] || fail "the package has no /usr/$f"
done
head -n 1 -- "$usr/$datadir/doc/yukiakari/copyright" |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in the machine-readable format"

# The unpacked launcher, started with an empty data home, seeds the save folder and starts the
# game from the package.
game_root=$root
home="$work/home"
data_home="$work/data home"
mkdir -p -- "$home" "$data_home"
save="$data_home/yukiakari"
start_game "$save" / env HOME="$home" XDG_DATA_HOME="$data_home" "$usr/games/yukiakari"
keeps_running
stop_game
cmp -s -- "$usr/$datadir/yukiakari/data.dat" "$save/data.dat" || fail "data.dat in the save folder is not the fresh save"

echo "Debian package test passed: $(basename -- "$deb")"
