#!/usr/bin/env bash
# Makes the seed corpora of the image fuzz targets with ImageMagick's convert:
# small pictures in every PNG colour type and bit depth, GIF palettes of 1 to
# 8 bits (interlaced, transparent, several frames, an offset first frame) and
# JPEG in grey, colour, progressive, CMYK and with restart markers.
#   tools/make-image-fuzz-seeds.sh          (writes fuzz/corpus/fuzz_{png,gif,jpeg}/)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
command -v convert >/dev/null || { echo "make-image-fuzz-seeds: convert is not installed" >&2; exit 1; }
png="$root/fuzz/corpus/fuzz_png"
gif="$root/fuzz/corpus/fuzz_gif"
jpeg="$root/fuzz/corpus/fuzz_jpeg"
mkdir -p "$png" "$gif" "$jpeg"

# -strip leaves out the dates and names ImageMagick would add, so every run
# writes the same files.
picture=(-seed 11 -size 13x9 plasma: -strip)

# PNG: colour types 0 (grey), 2 (RGB), 3 (palette), 4 (grey + alpha), 6 (RGBA).
for depth in 1 2 4 8 16; do
  convert "${picture[@]}" -colorspace Gray -depth $depth -define png:bit-depth=$depth -define png:color-type=0 \
    "$png/grey$depth.png"
done
for depth in 8 16; do
  convert "${picture[@]}" -depth $depth -define png:color-type=2 "$png/rgb$depth.png"
  convert "${picture[@]}" -alpha set -channel A -evaluate set 60% +channel -depth $depth \
    -define png:color-type=6 "$png/rgba$depth.png"
  convert "${picture[@]}" -colorspace Gray -alpha set -channel A -evaluate set 40% +channel -depth $depth \
    -define png:color-type=4 "$png/greyalpha$depth.png"
done
for colours in 2 4 16 256; do
  convert "${picture[@]}" -colors $colours -define png:color-type=3 "$png/palette$colours.png"
done
convert -size 13x9 xc:none -strip -fill blue -draw 'rectangle 2,2 9,6' "png8:$png/palette-trns.png"
convert "${picture[@]}" -depth 8 -interlace PNG -define png:color-type=2 "$png/interlaced.png"
convert "${picture[@]}" -colors 4 -interlace PNG -define png:color-type=3 "$png/interlaced-palette.png"

# GIF.
for bits in 1 2 4 8; do
  convert "${picture[@]}" -colors $((1 << bits)) "$gif/colours$bits.gif"
done
convert "${picture[@]}" -colors 16 -interlace GIF "$gif/interlaced.gif"
convert -size 12x10 xc:none -strip -fill red -draw 'circle 6,5 6,1' "$gif/transparent.gif"
convert -delay 5 -seed 1 -size 8x6 plasma: -strip -colors 8 -seed 2 -size 8x6 plasma: -colors 32 "$gif/frames.gif"
convert -seed 3 -size 6x5 plasma: -strip -colors 4 -repage 12x10+3+2 "$gif/offset.gif"

# JPEG.
convert "${picture[@]}" -quality 80 "$jpeg/colour.jpg"
convert "${picture[@]}" -colorspace Gray -quality 80 "$jpeg/grey.jpg"
convert "${picture[@]}" -quality 80 -interlace JPEG "$jpeg/progressive.jpg"
convert "${picture[@]}" -colorspace CMYK -quality 80 "$jpeg/cmyk.jpg"
convert "${picture[@]}" -quality 80 -define jpeg:restart-interval=1 "$jpeg/restart.jpg"
convert "${picture[@]}" -quality 80 -sampling-factor 1x1 "$jpeg/nosubsampling.jpg"

echo "make-image-fuzz-seeds: $(ls "$png" | wc -l) PNG, $(ls "$gif" | wc -l) GIF, $(ls "$jpeg" | wc -l) JPEG seeds"
