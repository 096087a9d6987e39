#!/bin/sh
# Renders the program's icon from nopsa.svg at the sizes the windows and the
# desktop use. Run it after changing the drawing (needs ImageMagick); the PNGs
# are kept in the repository, so building needs no SVG renderer.
set -eu
cd "$(dirname "$0")"
for koko in 16 32 48 64 128 256; do
  convert -background none -density $((96 * koko / 64)) nopsa.svg -resize "${koko}x${koko}" \
    "PNG32:nopsa-$koko.png"
done
# The Windows executable carries the icon as its own resource.
convert nopsa-16.png nopsa-32.png nopsa-48.png nopsa-64.png nopsa-256.png nopsa.ico
