#!/bin/sh
# Installs the game into a throw-away prefix and checks what a Debian desktop relies on: a valid
# desktop entry and AppStream metadata that point at each other, the launcher, and the icon, and a
# launcher that starts the installed game in the save folder, seeding data.dat only when missing.
# Usage: install_test.sh CMAKE BUILD_DIR WORK_PARENT BINDIR DATADIR MANDIR (the last three
# prefix-relative)
set -eu

cmake=$1
build=$2
bindir=$4
datadir=$5
mandir=$6
id=io.github.yukiakari.Yukiakari

# Spaces in every path we make check the launcher's quoting.
work=$(mktemp -d -- "$3/install test.XXXXXX")
. "$(dirname -- "$0")/launch_check.sh"
trap cleanup EXIT
trap 'exit 1' INT TERM

prefix="$work/pre fix"
"$cmake" --install "$build" --prefix "$prefix" --component yukiakari >/dev/null
"$cmake" --install "$build" --prefix "$prefix" --component launcher >/dev/null
prefix=$(readlink -f -- "$prefix")
game_root=$prefix
launcher="$prefix/$bindir/yukiakari"
desktop="$prefix/$datadir/applications/$id.desktop"
metainfo="$prefix/$datadir/metainfo/$id.metainfo.xml"
fresh="$prefix/$datadir/yukiakari/data.dat"
[ -x "$launcher" ] || fail "no executable launcher at $launcher"
[ -s "$fresh" ] || fail "no fresh data.dat at $fresh"
gzip -t -- "$prefix/$mandir/man6/yukiakari.6.gz" 2>/dev/null || fail "no manual page at $prefix/$mandir/man6/yukiakari.6.gz"

# Validators: any warning fails, not only errors.
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"
# validate-tree checks the metadata and that the desktop entry it launches is installed.
[ -s "$metainfo" ] || fail "no AppStream metadata at $metainfo"
out=$(appstreamcli validate-tree --no-net "$prefix" 2>&1) || fail "appstreamcli validate-tree: $out"
case "$out" in *"$id.metainfo.xml"*) ;; *) fail "appstreamcli validate-tree did not see the metadata: $out" ;; esac

# The entry starts the launcher found on PATH, and its icon is installed under that name.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
found=$(PATH="$prefix/$bindir:/usr/bin:/bin" command -v "${exec_line%% *}") || fail "Exec=$exec_line is not found in $prefix/$bindir"
[ "$found" = "$launcher" ] || fail "Exec=$exec_line runs $found, not the installed launcher"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -s "$prefix/$datadir/icons/hicolor/scalable/apps/$icon.svg" ] || fail "icon $icon is not installed"

# 1. An empty XDG_DATA_HOME: the folder is made private and seeded with the fresh save.
home="$work/home"
mkdir -p -- "$home"
data_home="$work/data home"
save="$data_home/yukiakari"
start_game "$save" / env HOME="$home" XDG_DATA_HOME="$data_home" "$launcher"
keeps_running
stop_game
cmp -s -- "$fresh" "$save/data.dat" || fail "data.dat in the save folder is not the fresh save"
[ "$(stat -c %a -- "$save")" = 700 ] || fail "the save folder is not private: mode $(stat -c %a -- "$save")"
# Beside it only the lock the killed game held (the next start takes it over).
[ "$(ls -A -- "$save" | grep -vx 'data.dat.lock')" = data.dat ] || fail "the save folder holds more than data.dat: $(ls -A -- "$save")"

# 2. A second start, through a symbolic link to the launcher and a relative path, keeps the
# existing save: same file, same time.
touch -d '2001-02-03 04:05:06' -- "$save/data.dat"
before=$(stat -c '%i %Y %s' -- "$save/data.dat")
mkdir -p -- "$work/other bin"
ln -s -- "$launcher" "$work/other bin/yukiakari"
start_game "$save" "$work/other bin" env HOME="$home" XDG_DATA_HOME="$data_home" ./yukiakari
keeps_running
stop_game
[ "$(stat -c '%i %Y %s' -- "$save/data.dat")" = "$before" ] || fail "an existing data.dat was replaced"

# 3. A relative XDG_DATA_HOME is ignored for the default under HOME, and a broken symbolic link
# named data.dat is left alone: nothing is written where it points.
save="$home/.local/share/yukiakari"
mkdir -p -- "$save" "$work/elsewhere" "$work/cwd"
ln -s -- "$work/elsewhere/data.dat" "$save/data.dat"
start_game "$save" "$work/cwd" env HOME="$home" XDG_DATA_HOME=relative "$launcher"
stop_game
[ ! -e "$work/elsewhere/data.dat" ] || fail "the fresh save was written through a symbolic link"
[ -L "$save/data.dat" ] || fail "the symbolic link named data.dat was replaced"
[ ! -e "$work/cwd/relative" ] || fail "a relative XDG_DATA_HOME was used"

echo "packaging install test passed"
