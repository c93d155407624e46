#!/usr/bin/env bash
# Cuts the faces the game draws with to the characters its texts use, for the browser build
# (the CJK faces alone are 40 MB, the others 4 MB), and prints the folder that holds them: the
# CJK faces as NotoSansCJK-Regular.otf and NotoSansCJK-Bold.otf, the simplified-Chinese ones,
# cut to the Chinese texts, which draw with them, as NotoSansCJKsc-Regular.otf and -Bold.otf,
# the others under their own names. Besides the texts' letters every face keeps printable ASCII, Latin-1 and the general
# punctuation (numbers, times and the texts written in code), and the Arabic face its
# presentation forms, which laid-out Arabic is drawn with. The folder is kept in the web cache
# under a key made of the texts, the fonts' packages and harfbuzz's, and made again when one
# of them changes.
#
#   JIGSAW_WEB_CACHE  the cache (default ${XDG_CACHE_HOME:-$HOME/.cache}/jigsaw-web)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
"$root/scripts/web/deps.sh"
cache="${JIGSAW_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/jigsaw-web}"
cjk=/usr/share/fonts/opentype/noto
faces=(/usr/share/fonts/truetype/dejavu/DejaVuSans{,-Bold}.ttf
  /usr/share/fonts/truetype/noto/NotoSans{,Arabic,Devanagari}-{Regular,Bold}.ttf)
# The characters of code point ranges, for the texts file (hb-subset takes one set of them).
characters() {
  python3 -c 'import sys
for r in sys.argv[1:]:
    a, _, b = r.partition("-")
    sys.stdout.write("".join(chr(c) for c in range(int(a, 16), int(b or a, 16) + 1)))' "$@"
}

# Every text the game shows: the catalogues of the main scene, the text pages, and what its code
# writes (the language board's own texts, the glyphs of buttons such as U+2715, written as
# escapes). Markup and code add only Latin letters, which cost nothing.
texts=("$root"/assets/Languages/local_* "$root"/assets/Lokalizacija/*.xml)
mapfile -t sources < <(find "$root/src" -name '*.cpp' -o -name '*.h' | sort)

# The characters of the sources' \uXXXX and \UXXXXXXXX escapes, and their own letters.
code_characters() {
  python3 -c 'import re, sys
for name in sys.argv[1:]:
    text = open(name, encoding="utf-8").read()
    sys.stdout.write(text)
    for code in re.findall(r"\\u([0-9A-Fa-f]{4})|\\U([0-9A-Fa-f]{8})", text):
        sys.stdout.write(chr(int(code[0] or code[1], 16)))' "$@"
}

key="$({
  cat "${texts[@]}" "$0"
  code_characters "${sources[@]}"
  dpkg-query -W -f='${Package} ${Version}\n' fonts-noto-cjk fonts-noto-core fonts-dejavu-core \
    libharfbuzz-bin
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
{
  cat "${texts[@]}"
  code_characters "${sources[@]}"
  characters 20-7E A0-FF 2000-206F 20AC
} >"$work/texts.txt"
{ cat "$work/texts.txt"; characters FB50-FDFF FE70-FEFF; } >"$work/arabic.txt"
for weight in Regular Bold; do
  # The first face of the collection, the one the game opens (TTF_OpenFont's index 0).
  hb-subset --font-file="$cjk/NotoSansCJK-$weight.ttc" --face-index=0 \
    --text-file="$work/texts.txt" --output-file="$work/NotoSansCJK-$weight.otf"
done
for face in "${faces[@]}"; do
  text="$work/texts.txt"
  case "$face" in *Arabic*) text="$work/arabic.txt" ;; esac
  hb-subset --font-file="$face" --text-file="$text" --output-file="$work/$(basename "$face")"
done
# The collection's simplified-Chinese face (index 2), for the texts in Chinese (the language
# board's among the code's).
{
  cat "$root/assets/Languages/local_zh" "$root/assets/Lokalizacija/local_zh.xml"
  code_characters "$root/src/localisation/jezici_texts.cpp"
  characters 20-7E
} >"$work/chinese.txt"
for weight in Regular Bold; do
  hb-subset --font-file="$cjk/NotoSansCJK-$weight.ttc" --face-index=2 \
    --text-file="$work/chinese.txt" --output-file="$work/NotoSansCJKsc-$weight.otf"
done
rm "$work/texts.txt" "$work/arabic.txt" "$work/chinese.txt"
# Complete, or not there at all.
mv "$work" "$final" 2>/dev/null || [ -d "$final" ]
echo "$final"
