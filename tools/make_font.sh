#!/usr/bin/env bash
# Makes data/system.cpf from two of Debian's VGA console fonts (package
# console-setup-linux), through the make_font program built by CMake.
# FullGreek-VGA16 comes first: it has the real double-line box pieces, the
# triangles and the PC symbols; Uni2-VGA16, the same typeface, adds the Latin
# letters FullGreek lacks.
#   make_font.sh MAKE_FONT            writes data/system.cpf
#   make_font.sh MAKE_FONT --check    exit 0 when data/system.cpf is what the
#                                     console fonts give, 1 when it is not,
#                                     77 when the console fonts are not installed
set -euo pipefail
fonts=(/usr/share/consolefonts/FullGreek-VGA16.psf.gz /usr/share/consolefonts/Uni2-VGA16.psf.gz)
root="$(cd "$(dirname "$0")/.." && pwd)"
font_file="$root/data/system.cpf"

[ $# -ge 1 ] || { echo "usage: $0 MAKE_FONT [--check]" >&2; exit 2; }
make_font="$1"
for font in "${fonts[@]}"; do
  if [ ! -r "$font" ]; then
    echo "$font is not installed (apt-get install console-setup-linux)" >&2
    exit 77
  fi
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
unpacked=()
for font in "${fonts[@]}"; do
  name="$work/$(basename "$font" .gz)"
  gzip -dc "$font" > "$name"
  unpacked+=("$name")
done
"$make_font" "$work/system.cpf" "${unpacked[@]}"

if [ "${2:-}" = "--check" ]; then
  cmp "$work/system.cpf" "$font_file"
else
  cp "$work/system.cpf" "$font_file"
fi
