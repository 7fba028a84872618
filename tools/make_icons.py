#!/usr/bin/python3
"""Turns the icon drawings of tools/icons/*.svg into the ICO files the library embeds.

Run it from anywhere after changing a drawing or the table below, and commit the .ico files it writes:

    tools/make_icons.py                      # writes the icons/*.ico of the library's folders and of host/toolkit
    tools/make_icons.py --sheet sheet.png    # also draws every image of every file on light and dark grounds
    tools/make_icons.py --check              # writes nothing; fails if a committed file differs

It needs rsvg-convert (Debian package librsvg2-bin) and Pillow (python3-pil). The build does not run it.

Each drawing is made on a 16-unit grid, so that its strokes fall on whole pixels at 16 px, the size every icon
offers; larger images are the same drawing rendered larger. Images of 4, 8 and 24 bits keep only a 1-bit mask, so
each pixel is either the colour the drawing gives it or transparent; 32-bit images keep the full alpha.
"""

import argparse
import io
import os
import struct
import subprocess
import sys
import tempfile

from PIL import Image, ImageDraw

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DRAWINGS = os.path.join(ROOT, "tools", "icons")

SHARED = "resources/icons"
PNPANEL = "composition/icons"
LISTS = "lists/icons"
EDITFORMS = "editforms/icons"
PNLFICH = "files/icons"
OPTIONS = "options/icons"
IMAGES = "images/icons"
# The toolkit's own pictures, which the host embeds.
TOOLKIT = "host/toolkit/icons"

MULTI = [(16, 32), (24, 32), (32, 32), (48, 32), (64, 32)]

# File written, drawing used, and its images as (edge in pixels, bits per pixel); an image that is not square gives
# its size as (width, height) in place of the edge. A drawing may serve two files when two icons show the same thing.
ICONS = [
    (SHARED, "abrir", "abrir", MULTI),
    (SHARED, "actualizar", "actualizar", [(16, 24)]),
    (SHARED, "bomba", "bomba", MULTI),
    (SHARED, "borrar", "borrar", [(16, 4), (32, 32)]),
    (SHARED, "cancel", "cancel", [(16, 4)]),
    (SHARED, "candado0", "candado0", [(16, 8)]),
    (SHARED, "candado1", "candado1", [(16, 8)]),
    (SHARED, "carpce16", "carpce16", [(16, 8)]),
    (SHARED, "checkout", "checkout", [(16, 4)]),
    (SHARED, "copiar", "copiar", [(16, 4), (32, 32)]),
    (SHARED, "copiarppact", "copiarppact", [(16, 4)]),
    (SHARED, "editar", "editar", [(16, 24), (32, 32)]),
    (SHARED, "entirn16", "entirn16", MULTI),
    (SHARED, "error", "error", MULTI),
    (SHARED, "f_abajo", "f_abajo", [(16, 4)]),
    (SHARED, "f_ant", "f_ant", [(16, 4), (32, 24)]),
    (SHARED, "f_arriba", "f_arriba", [(16, 4)]),
    (SHARED, "f_sig", "f_sig", [(16, 4)]),
    (SHARED, "get", "get", [(16, 4)]),
    (SHARED, "help16", "help16", MULTI),
    (SHARED, "info", "info", [(16, 8)]),
    (SHARED, "info2", "info", MULTI),
    (SHARED, "interrog", "interrog", MULTI),
    (SHARED, "lst_asignar", "lst_asignar", MULTI),
    (SHARED, "lst_borrar", "lst_borrar", [(16, 32)]),
    (SHARED, "lst_buscar", "lst_buscar", MULTI),
    (SHARED, "lst_copiar", "lst_copiar", [(16, 8)]),
    (SHARED, "lst_editar", "lst_editar", [(16, 32)]),
    (SHARED, "lst_f_abajo", "lst_f_abajo", [(16, 32)]),
    (SHARED, "lst_f_arriba", "lst_f_arriba", [(16, 32)]),
    (SHARED, "lst_mas", "lst_mas", [(16, 8)]),
    (SHARED, "mas", "mas", [(16, 4)]),
    (SHARED, "ok", "ok", [(16, 4)]),
    (SHARED, "papele16", "papele16", [(16, 4)]),
    (SHARED, "pegarppact", "pegarppact", [(16, 4)]),
    (SHARED, "pn_f_down", "pn_f_down", [(16, 32)]),
    (SHARED, "pn_f_up", "pn_f_up", [(16, 32)]),
    (SHARED, "vacio", "vacio", [(16, 4), (32, 4)]),
    (SHARED, "valcorte", "valcorte", [(16, 8)]),
    (SHARED, "warning", "warning", MULTI),
    (LISTS, "copiarppall", "copiarppall", [(16, 4)]),
    (LISTS, "pegarppfin", "pegarppfin", [(16, 4)]),
    (LISTS, "triconos_estrella", "triconos_estrella", [(16, 4)]),
    (LISTS, "triconos_aspa", "triconos_aspa", [(16, 4)]),
    (LISTS, "triconos_doble_flecha", "triconos_doble_flecha", [((12, 16), 4)]),
    (TOOLKIT, "tricobas_programa", "tricobas_programa", [(16, 32), (32, 32)]),
    (TOOLKIT, "tricobas_usuario", "tricobas_usuario", [(16, 32), (32, 32)]),
    (TOOLKIT, "tricobas_obra", "tricobas_obra", [(16, 32), (32, 32)]),
    (PNPANEL, "pnpanel_desbloqueado", "candado0", [(16, 8)]),
    (PNPANEL, "pnpanel_bloqueado", "candado1", [(16, 8)]),
    (PNPANEL, "pnpanel_ok", "pnpanel_ok", [(n, 32) for n in (16, 20, 24, 32, 36, 40, 48, 64)]),
    (EDITFORMS, "dpcalc_retroceso", "dpcalc_retroceso", [(32, 4)]),
    (EDITFORMS, "dpcalc_intro", "dpcalc_intro", [(32, 4)]),
    (EDITFORMS, "pnlrango_pri", "pnlrango_pri", MULTI),
    (EDITFORMS, "pnlrango_ant", "pnlrango_ant", MULTI),
    (EDITFORMS, "pnlrango_sig", "pnlrango_sig", MULTI),
    (EDITFORMS, "pnlrango_ult", "pnlrango_ult", MULTI),
    (EDITFORMS, "pnbustxt_buscar", "pnbustxt_buscar", MULTI),
    (PNLFICH, "compilar", "compilar", [(16, 4)]),
    (PNLFICH, "pnlfich_1", "pnlfich_unidad_fija", [(16, 4), (16, 8)]),
    (PNLFICH, "pnlfich_2", "pnlfich_unidad_extraible", [(16, 8)]),
    (PNLFICH, "pnlfich_3", "pnlfich_unidad_disco", [(16, 4), (16, 8)]),
    (PNLFICH, "pnlfich_4", "pnlfich_unidad_usb", [(16, 8)]),
    (PNLFICH, "pnlfich_5", "pnlfich_red_servidor", [(16, 4), (16, 8)]),
    (PNLFICH, "pnlfich_6", "pnlfich_mi_pc", [(16, 8)]),
    (PNLFICH, "pnlfich_7", "pnlfich_entorno_red", [(16, 8)]),
    (PNLFICH, "pnlfich_8", "pnlfich_red_recurso", [(16, 8)]),
    (PNLFICH, "pnlfich_9", "pnlfich_red_dominio", [(32, 8)]),
    (PNLFICH, "pnlfich_a", "pnlfich_escritorio", [(16, 8)]),
    (PNLFICH, "pnlfich_b", "pnlfich_mis_documentos", [(16, 8)]),
    (PNLFICH, "pnlfich_d", "pnlfich_acceso_rapido", [(16, 8)]),
    (PNLFICH, "pnlfich_desplegar", "pnlfich_desplegar", [(16, 4)]),
    (PNLFICH, "pnlfich_e", "carpce16", [(16, 24)]),
    (PNLFICH, "pnseldir_0", "pnseldir_crear_directorio", [(16, 4)]),
    (PNPANEL, "pndispmovil_cerrar", "pndispmovil_cerrar", [(8, 32)]),
    (PNPANEL, "pnscrollview_ble", "pnscrollview_ble", [(8, 4)]),
    (PNPANEL, "pnscrollview_bri", "pnscrollview_bri", [(8, 4)]),
    (PNPANEL, "pnscrollview_bup", "pnscrollview_bup", [(8, 4)]),
    (PNPANEL, "pnscrollview_bdw", "pnscrollview_bdw", [(8, 4)]),
    (OPTIONS, "mncamgru_1", "mncamgru_subir", [(16, 4)]),
    (OPTIONS, "mncamgru_2", "mncamgru_seleccion_vertical", [(16, 4)]),
    (OPTIONS, "mncamgru_3", "mncamgru_bajar", [(16, 4)]),
    (OPTIONS, "mncamgru_4", "pnlrango_pri", [(16, 4)]),
    (OPTIONS, "mncamgru_5", "pnlrango_ant", [(16, 4)]),
    (OPTIONS, "mncamgru_6", "pnlrango_sig", [(16, 4)]),
    (OPTIONS, "mncamgru_7", "pnlrango_ult", [(16, 4)]),
    (OPTIONS, "mncamgru_8", "mncamgru_seleccion", [(16, 4)]),
    (IMAGES, "pnlmapa_1", "pnlmapa_1", [(16, 4)]),
]

# Below this alpha a pixel of a masked image is transparent.
MASK_THRESHOLD = 128


def dimensions(size):
    """(width, height) of an image's size as the table gives it: an edge or a (width, height) pair."""
    return size if isinstance(size, tuple) else (size, size)


def render(drawing, size):
    """The drawing as RGBA pixels of that size, straight (not premultiplied) alpha."""
    width, height = dimensions(size)
    source = os.path.join(DRAWINGS, drawing + ".svg")
    with tempfile.TemporaryDirectory() as scratch:
        out = os.path.join(scratch, "image.png")
        subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), "-o", out, source], check=True)
        image = Image.open(out).convert("RGBA")
        image.load()
    if image.size != (width, height):
        sys.exit(f"{drawing}.svg rendered at {image.size}, not {width}x{height}")
    return image


def row_bytes(width, bits):
    """Bytes of one DIB row, padded to four."""
    return (width * bits + 31) // 32 * 4


def mask_rows(pixels, width, height, transparent):
    """The AND mask, bottom row first: 1 where the screen shows through."""
    out = bytearray()
    stride = row_bytes(width, 1)
    for y in reversed(range(height)):
        row = bytearray(stride)
        for x in range(width):
            if transparent(pixels[x, y]):
                row[x // 8] |= 0x80 >> (x % 8)
        out += row
    return bytes(out)


def palette_for(opaque_colours, size):
    """A palette of `size` entries for the colours of the opaque pixels. Its last entry is black, which the
    transparent pixels use: under a set mask bit the colour must be zero to leave the screen untouched."""
    distinct = sorted(set(opaque_colours))
    room = size - 1
    if len(distinct) <= room:
        chosen = distinct
    else:
        strip = Image.new("RGB", (len(opaque_colours), 1))
        strip.putdata(opaque_colours)
        reduced = strip.quantize(colors=room, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
        flat = reduced.getpalette()[: room * 3]
        chosen = sorted({tuple(flat[i : i + 3]) for i in range(0, len(flat), 3)})
    chosen = list(chosen) + [(0, 0, 0)] * (size - len(chosen))
    chosen[size - 1] = (0, 0, 0)
    return chosen


def nearest(palette, colour, cache):
    if colour not in cache:
        cache[colour] = min(
            range(len(palette) - 1), key=lambda i: sum((a - b) * (a - b) for a, b in zip(palette[i], colour))
        )
    return cache[colour]


def encode_image(image, bits):
    """One icon image: BITMAPINFOHEADER (height doubled), palette if any, XOR bitmap and AND mask."""
    width, height = image.size
    pixels = image.load()
    masked = bits != 32

    def transparent(p):
        return p[3] < MASK_THRESHOLD if masked else p[3] == 0

    palette = b""
    xor = bytearray()
    stride = row_bytes(width, bits)
    if bits in (4, 8):
        opaque = [pixels[x, y][:3] for y in range(height) for x in range(width) if not transparent(pixels[x, y])]
        colours = palette_for(opaque, 1 << bits)
        palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in colours)
        cache = {}
        for y in reversed(range(height)):
            indices = [
                len(colours) - 1 if transparent(pixels[x, y]) else nearest(colours, pixels[x, y][:3], cache)
                for x in range(width)
            ]
            row = bytearray(stride)
            if bits == 8:
                row[:width] = bytes(indices)
            else:
                for x, i in enumerate(indices):
                    row[x // 2] |= i << (4 if x % 2 == 0 else 0)
            xor += row
    else:
        for y in reversed(range(height)):
            row = bytearray()
            for x in range(width):
                r, g, b, a = pixels[x, y]
                if bits == 24:
                    row += bytes((0, 0, 0)) if transparent(pixels[x, y]) else bytes((b, g, r))
                else:
                    row += bytes((b, g, r, a)) if a else bytes(4)
            row += bytes(stride - len(row))
            xor += row
    mask = mask_rows(pixels, width, height, transparent)
    header = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, bits, 0, len(xor) + len(mask), 0, 0, 0, 0)
    return header + palette + bytes(xor) + mask


def encode_icon(images):
    """A whole ICO file from [(size, bits, encoded image)]."""
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries = b""
    data = b""
    for size, bits, encoded in images:
        width, height = dimensions(size)
        colour_count = 16 if bits == 4 else 0
        entries += struct.pack("<BBBBHHII", width % 256, height % 256, colour_count, 0, 1, bits, len(encoded), offset)
        offset += len(encoded)
        data += encoded
    return directory + entries + data


def build(drawing, images):
    return encode_icon([(size, bits, encode_image(render(drawing, size), bits)) for size, bits in images])


def on_ground(image, ground):
    out = Image.new("RGBA", image.size, ground)
    out.alpha_composite(image.convert("RGBA"))
    return out


def contact_sheet(path, files):
    """Every written file read back by Pillow's own ICO reader. Above, the 16-pixel image of each icon, enlarged
    four times, on a light and a dark ground: the size where detail is lost first. Below, every image of the
    icons with more than one, at its own size, on both grounds."""
    grounds = [(240, 240, 240, 255), (45, 45, 48, 255)]
    zoom, pad, label, per_row = 4, 8, 14, 6
    icons = []
    for name, data in files:
        ico = Image.open(io.BytesIO(data)).ico
        frames = sorted((ico.frame(i).convert("RGBA") for i in range(len(ico.entry))), key=lambda f: f.size[0])
        icons.append((name, frames))
    cell_w, cell_h = 2 * 16 * zoom + 3 * pad, 16 * zoom + 2 * pad + label
    grid_rows = (len(icons) + per_row - 1) // per_row
    multi = [(name, frames) for name, frames in icons if len(frames) > 1]
    strip_w = max(sum(f.size[0] + pad for f in frames) for _, frames in multi) + pad
    strip_h = max(f.size[1] for _, frames in multi for f in frames) + 2 * pad
    width = max(per_row * cell_w, 120 + 2 * strip_w)
    height = grid_rows * cell_h + len(multi) * strip_h
    sheet = Image.new("RGBA", (width, height), (255, 255, 255, 255))
    draw = ImageDraw.Draw(sheet)
    for i, (name, frames) in enumerate(icons):
        left, top = (i % per_row) * cell_w, (i // per_row) * cell_h
        small = next((f for f in frames if f.size[0] == 16), frames[0])
        big = small.resize((small.size[0] * zoom, small.size[1] * zoom), Image.Resampling.NEAREST)
        for g, ground in enumerate(grounds):
            x = left + pad + g * (16 * zoom + pad)
            sheet.paste(on_ground(big, ground), (x, top + pad))
        draw.text((left + pad, top + 16 * zoom + pad + 1), name, fill=(0, 0, 0, 255))
    for r, (name, frames) in enumerate(multi):
        top = grid_rows * cell_h + r * strip_h
        draw.text((4, top + pad), name, fill=(0, 0, 0, 255))
        for g, ground in enumerate(grounds):
            left = 120 + g * strip_w
            draw.rectangle([left, top, left + strip_w - 1, top + strip_h - 1], fill=ground)
            x = left + pad
            for frame in frames:
                sheet.paste(on_ground(frame, ground), (x, top + pad))
                x += frame.size[0] + pad
    sheet.save(path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sheet", metavar="PNG", help="also write a contact sheet of all icons to this file")
    parser.add_argument("--check", action="store_true", help="write nothing; fail if a committed file differs")
    args = parser.parse_args()

    written = []
    stale = []
    for folder, name, drawing, images in ICONS:
        data = build(drawing, images)
        target = os.path.join(ROOT, folder, name + ".ico")
        written.append((name, data))
        current = open(target, "rb").read() if os.path.exists(target) else None
        if current == data:
            continue
        if args.check:
            stale.append(os.path.relpath(target, ROOT))
            continue
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "wb") as f:
            f.write(data)
    if args.sheet:
        contact_sheet(args.sheet, written)
    if stale:
        sys.exit("out of date: " + ", ".join(stale))


if __name__ == "__main__":
    main()
