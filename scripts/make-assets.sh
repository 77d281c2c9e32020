#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvelat developers
# SPDX-License-Identifier: MIT
# Redraws the logo and the hicolor icons under assets/ with ImageMagick.
# Run by hand after changing a picture here and commit the results; the build never runs it.
# The scalable icon (hicolor/scalable) is written by hand as the 256 px picture's rectangles;
# tst_assets checks that the two agree, so change it along with the icons.
set -euo pipefail

assets="$(cd "$(dirname "$0")/.." && pwd)/assets"
font=/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf
[ -r "$font" ] || { echo "missing $font (Debian package fonts-liberation)" >&2; exit 1; }

# The program's own palette: cell fill, visited cell, cell outline, chosen panel.
face='#F0F0F0'
red='#FF0000'
black='#000000'
navy='#000080'
# Two of the pictures' own: the mirror face of a wall, and the lines between empty cells.
sheen='#6A7FC8'
gridline='#B4B4B4'

# Fixed PNG bytes for unchanged pictures: no timestamps, no text chunks.
png_options=(-strip -define 'png:exclude-chunks=date,time')

# cell X Y SIZE OUTLINE: one visited cell with its top-left corner at X,Y; outline 0 = none.
cell() {
    local x=$1 y=$2 size=$3 outline=$4
    echo "fill $black rectangle $x,$y $((x + size - 1)),$((y + size - 1))"
    echo "fill $red rectangle $((x + outline)),$((y + outline)) $((x + size - 1 - outline)),$((y + size - 1 - outline))"
}

# walls LEFT TOP WIDTH HEIGHT THICKNESS: the four mirror walls as a frame of that outer box,
# with a lighter line on the inner face so they read as mirrors rather than a plain border.
walls() {
    local left=$1 top=$2 width=$3 height=$4 thick=$5
    local right=$((left + width - 1)) bottom=$((top + height - 1))
    echo "fill $navy rectangle $left,$top $right,$bottom"
    if [ "$thick" -ge 4 ]; then
        local line=$((thick / 4))
        echo "fill $sheen rectangle $((left + thick - line)),$((top + thick - line)) $((right - thick + line)),$((bottom - thick + line))"
    fi
    echo "fill $face rectangle $((left + thick)),$((top + thick)) $((right - thick)),$((bottom - thick))"
}

# grid LEFT TOP COLS ROWS SIZE: faint lines between the cells of a field.
grid() {
    local left=$1 top=$2 cols=$3 rows=$4 size=$5 i
    for ((i = 1; i < cols; i++)); do
        echo "fill $gridline rectangle $((left + i * size)),$top $((left + i * size)),$((top + rows * size - 1))"
    done
    for ((i = 1; i < rows; i++)); do
        echo "fill $gridline rectangle $left,$((top + i * size)) $((left + cols * size - 1)),$((top + i * size))"
    done
}

draw_logo() {
    # A 24 x 6 field of 20 px cells: shown at 0.4 scale in the window, each cell is still 8 px.
    local size=20 cols=24 rows=6 thick=8
    local field_w=$((cols * size)) field_h=$((rows * size))
    local box_w=$((field_w + 2 * thick)) box_h=$((field_h + 2 * thick))
    local box_x=$(((525 - box_w) / 2)) box_y=16
    local field_x=$((box_x + thick)) field_y=$((box_y + thick))

    # The ray leaves the bottom-left cell at 45 degrees and mirrors off the top and bottom walls.
    local path=() col row=$((rows - 1)) step=-1
    for ((col = 0; col < cols; col++)); do
        path+=("$(cell $((field_x + col * size)) $((field_y + row * size)) "$size" 2)")
        if ((row + step < 0 || row + step >= rows)); then step=$((-step)); fi
        row=$((row + step))
    done

    convert -size 525x280 xc:white +antialias \
        -draw "fill #A0A0A0 rectangle 0,0 524,279 fill white rectangle 2,2 522,277" \
        -draw "$(walls "$box_x" "$box_y" "$box_w" "$box_h" "$thick")" \
        -draw "$(grid "$field_x" "$field_y" "$cols" "$rows" "$size")" \
        -draw "${path[*]}" \
        -antialias -font "$font" -pointsize 112 -fill "$navy" \
        -gravity north -annotate +0+152 'Zorvelat' \
        "${png_options[@]}" -type TrueColor -define png:color-type=2 -depth 8 \
        "PNG24:$assets/logo.png"
}

# draw_icon SIZE MARGIN WALL CELL: walls around a 5 x 5 field in which the ray, started from
# the middle of the left wall at 45 degrees, touches every wall and closes into a diamond.
draw_icon() {
    local n=$1 margin=$2 thick=$3 size=$4
    local box=$((5 * size + 2 * thick))
    ((2 * margin + box == n)) || { echo "icon $n: margin, wall and cell do not add up" >&2; exit 1; }
    local field_x=$((margin + thick)) outline=$((size >= 8 ? (size + 9) / 10 : 0))
    local lines=() path=() position col row
    [ "$size" -ge 8 ] && lines=("$(grid "$field_x" "$field_x" 5 5 "$size")")
    for position in 0,2 1,1 2,0 3,1 4,2 3,3 2,4 1,3; do
        col=${position%,*} row=${position#*,}
        path+=("$(cell $((field_x + col * size)) $((field_x + row * size)) "$size" "$outline")")
    done
    local dir="$assets/icons/hicolor/${n}x${n}/apps"
    mkdir -p "$dir"
    convert -size "${n}x${n}" xc:none +antialias \
        -draw "$(walls "$margin" "$margin" "$box" "$box" "$thick")" \
        ${lines[@]+-draw "${lines[*]}"} \
        -draw "${path[*]}" \
        "${png_options[@]}" -depth 8 "PNG32:$dir/org.zorvelat.Zorvelat.png"
}

draw_logo
# Each size is drawn on its own pixel grid rather than scaled, so the small ones stay sharp.
#         size margin wall cell
draw_icon   16    1     2    2
draw_icon   22    0     1    4
draw_icon   24    0     2    4
draw_icon   32    3     3    4
draw_icon   48    1     3    8
draw_icon   64    3     4   10
draw_icon  128    6     8   20
draw_icon  256   12    16   40
