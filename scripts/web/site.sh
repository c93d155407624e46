#!/usr/bin/env bash
# Lays out the browser game's site beside the linked jigsaw.html/.js/.wasm (run by the web
# build after the link):
#   jigsaw.data, jigsaw-data.js  what the first screen needs, loaded before the game starts: the
#                                assets but the backdrops and the played set's full pictures,
#                                and the fonts, at the places Debian installs them, where the
#                                game looks
#   assets/, later.json          the backdrops and full pictures, fetched one by one after the
#                                start (the game looks for each when it is first drawn, and
#                                paints the same picture itself while it is not there yet)
#   icons/, jigsaw.webmanifest   for adding the game to a home screen
#   service_worker.js, files.json  the files kept for playing offline, under a digest of them
#   *.gz                         each compressible file, compressed, for the server to send
#
#   site.sh SITE ASSETS ICONS FONTS PAGE WORK
set -euo pipefail
site="$1" assets="$2" icons="$3" fonts="$4" page="$5" work="$6"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/emscripten.sh"
played=Set00

# A new layout each time, beside what the link made.
find "$site" -mindepth 1 -maxdepth 1 ! -name jigsaw.html ! -name jigsaw.js ! -name jigsaw.wasm \
  -exec rm -rf {} +
rm -rf "$work"
mkdir -p "$work/assets" "$work/fonts/dejavu" "$work/fonts/noto" "$work/fonts/noto-cjk"
# The played set's icons, splash and list, not the icons of the sets the game does not show.
(cd "$assets" && find . -type f ! -name generated.stamp ! -path "./Pictures/Set*" \
  ! -path "./Backdrops/*" -print0 | xargs -0 cp --parents -t "$work/assets")
mkdir -p "$work/assets/Pictures/$played"
cp "$assets/Pictures/$played"/{icon_*,splash}.jpg "$work/assets/Pictures/$played/"
# The faces cut to the game's texts (scripts/web/fonts.sh); the CJK ones under the names of
# the collections they come from.
cp "$fonts"/DejaVuSans{,-Bold}.ttf "$work/fonts/dejavu/"
cp "$fonts"/NotoSans{,Arabic,Devanagari}-{Regular,Bold}.ttf "$work/fonts/noto/"
for weight in Regular Bold; do
  cp "$fonts/NotoSansCJK-$weight.otf" "$work/fonts/noto-cjk/NotoSansCJK-$weight.ttc"
  cp "$fonts/NotoSansCJKsc-$weight.otf" "$work/fonts/noto-cjk/"
done

python3 "$(em-config EMSCRIPTEN_ROOT)/tools/file_packager.py" "$site/jigsaw.data" --no-node \
  --preload "$work/assets@/assets" \
  "$work/fonts/dejavu@/usr/share/fonts/truetype/dejavu" \
  "$work/fonts/noto@/usr/share/fonts/truetype/noto" \
  "$work/fonts/noto-cjk@/usr/share/fonts/opentype/noto" \
  --js-output="$site/jigsaw-data.js" >/dev/null

mkdir -p "$site/assets/Pictures/$played" "$site/assets/Backdrops" "$site/icons"
cp "$assets/Backdrops"/*.jpg "$site/assets/Backdrops/"
cp "$assets/Pictures/$played"/picture_*.jpg "$site/assets/Pictures/$played/"
# The backdrops first: every board shows one.
(cd "$site/assets" && ls Backdrops/*.jpg "Pictures/$played"/picture_*.jpg) |
  python3 -c 'import json,sys; print(json.dumps([l.strip() for l in sys.stdin]))' \
  >"$site/later.json"
cp "$icons"/icon_{64,128,256,512}.png "$site/icons/"
cp "$page/jigsaw.webmanifest" "$page/service_worker.js" "$site/"

# What the service worker keeps, named by a digest of it all.
(
  cd "$site"
  find . -type f ! -name '*.gz' ! -name files.json ! -name service_worker.js | sed 's|^\./||' |
    sort >"$work/files.txt"
  version="$(xargs -d '\n' sha256sum <"$work/files.txt" | sha256sum | cut -c1-16)"
  python3 - "$version" "$work/files.txt" >files.json <<'PY'
import json, sys
files = [line.strip() for line in open(sys.argv[2]) if line.strip()]
files = [f for f in files if not f.startswith('assets/')]
print(json.dumps({"version": sys.argv[1], "files": files}))
PY
  for file in jigsaw.html jigsaw.js jigsaw.wasm jigsaw.data jigsaw-data.js jigsaw.webmanifest \
    service_worker.js files.json later.json; do
    gzip -9 -n -k -f "$file"
  done
)
