#!/usr/bin/env bash
# Cuts the CJK faces (40 MB) to the characters the game's texts use, for the browser build, and
# prints the folder that holds them (NotoSansCJK-Regular.otf and NotoSansCJK-Bold.otf). The
# folder is kept in the web cache under a key made of the texts, the fonts' packages and
# harfbuzz's, and made again when one of them changes.
#
#   JIGSAW_WEB_CACHE  the cache (default ${XDG_CACHE_HOME:-$HOME/.cache}/jigsaw-web)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
"$root/scripts/web/deps.sh"
cache="${JIGSAW_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/jigsaw-web}"
cjk=/usr/share/fonts/opentype/noto

# Every text the game shows: the catalogues of the main scene, the text pages, and the language
# board's own texts. Their markup and code add only Latin letters, which cost nothing.
texts=("$root"/assets/Languages/local_* "$root"/assets/Lokalizacija/*.xml
  "$root/src/localisation/jezici_texts.cpp")

key="$({
  cat "${texts[@]}" "$0"
  dpkg-query -W -f='${Package} ${Version}\n' fonts-noto-cjk libharfbuzz-bin
} | sha256sum | cut -c1-16)"
final="$cache/fonts-$key"
if [ -d "$final" ]; then
  echo "$final"
  exit 0
fi

mkdir -p "$cache"
work="$(mktemp -d "$cache/.fonts-XXXXXX")"
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT
cat "${texts[@]}" >"$work/texts.txt"
for weight in Regular Bold; do
  # The first face of the collection, the one the game opens (TTF_OpenFont's index 0).
  hb-subset --font-file="$cjk/NotoSansCJK-$weight.ttc" --face-index=0 \
    --text-file="$work/texts.txt" --output-file="$work/NotoSansCJK-$weight.otf"
done
rm "$work/texts.txt"
# Complete, or not there at all.
mv "$work" "$final" 2>/dev/null || [ -d "$final" ]
echo "$final"
