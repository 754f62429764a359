#!/usr/bin/env python3
"""Whether a window's screenshot (xwd's dump of one window) shows a PNG picture.

    window_shows_png.py SHOT.xwd PICTURE.png

The window must be as large as the picture or a whole multiple of it, every
picture pixel a square of its colour there. Exits 0 when it is, 1 when not
(saying where they first differ), 2 when a file cannot be read. Python's own
library only, so it runs wherever python3 is.
"""
import struct
import sys
import zlib


def read_png(path):
    """The picture as rows of (r, g, b); 8-bit RGB or RGBA, not interlaced."""
    with open(path, 'rb') as f:
        data = f.read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise ValueError(f'{path}: not a PNG file')
    pos, idat, header = 8, b'', None
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            header = struct.unpack('>IIBBBBB', body)
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    channels = {2: 3, 6: 4}.get(colour)
    if depth != 8 or channels is None or interlace:
        raise ValueError(f'{path}: only 8-bit RGB or RGBA, not interlaced, is read')
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous, pos = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[pos], bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            up_left = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - up_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
                nearest = left if pa <= pb and pa <= pc else up if pb <= pc else up_left
                line[i] = (line[i] + nearest) & 0xFF
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows


def read_xwd(path):
    """The window as rows of (r, g, b); a TrueColor ZPixmap of 24 or 32 bits a pixel."""
    with open(path, 'rb') as f:
        data = f.read()
    fields = struct.unpack('>25I', data[:100])
    (header_size, _, pixmap_format, depth, width, height, _, byte_order, _, _, _, bits_per_pixel,
     bytes_per_line, _, red_mask, green_mask, blue_mask, _, _, colours, _, _, _, _, _) = fields
    if pixmap_format != 2 or bits_per_pixel not in (24, 32):
        raise ValueError(f'{path}: only 24- or 32-bit ZPixmap dumps are read (depth {depth})')
    pos = header_size + colours * 12
    step = bits_per_pixel // 8
    order = 'little' if byte_order == 0 else 'big'

    def channel(pixel, mask):
        shift = (mask & -mask).bit_length() - 1
        return (pixel & mask) >> shift

    rows = []
    for y in range(height):
        line = data[pos + y * bytes_per_line:pos + (y + 1) * bytes_per_line]
        row = []
        for x in range(width):
            pixel = int.from_bytes(line[x * step:x * step + step], order)
            row.append((channel(pixel, red_mask), channel(pixel, green_mask),
                        channel(pixel, blue_mask)))
        rows.append(row)
    return width, height, rows


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    try:
        shot_width, shot_height, shot = read_xwd(sys.argv[1])
        width, height, picture = read_png(sys.argv[2])
    except (OSError, ValueError, struct.error, zlib.error) as error:
        print(error, file=sys.stderr)
        return 2
    scale = shot_width // width
    if scale < 1 or shot_width != scale * width or shot_height != scale * height:
        print(f'the window is {shot_width}x{shot_height}, '
              f'no whole multiple of the picture\'s {width}x{height}')
        return 1
    for y in range(shot_height):
        for x in range(shot_width):
            want = picture[y // scale][x // scale]
            if shot[y][x] != want:
                print(f'at {x},{y} the window shows {shot[y][x]}, the picture {want}')
                return 1
    print(f'the window shows the picture at scale {scale}')
    return 0


if __name__ == '__main__':
    sys.exit(main())
