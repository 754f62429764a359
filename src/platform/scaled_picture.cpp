/*
 * Draws the indexed screen, scaled to a viewport, into rows of pixels of a given format. The
 * constructor works out once which source pixel each output column and row shows and how much of
 * the next one is mixed in, and packs the 16 palette colours. Drawing then looks these up and
 * packs a new colour only where pixels are blended. RectShowing reads the same tables to find the
 * output area that shows a given part of the screen.
 */
#include "platform/scaled_picture.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

namespace kwibo {
namespace {

// Weights run from 0 to 256 inclusive, so both ends give a colour back unchanged and the division
// is a shift by 8.
constexpr int kFullWeight = 256;

std::uint8_t* RowAt(const PixelRows& rows, int y) {
  // The pitch counts bytes, not pixels, from one row to the next.
  return static_cast<std::uint8_t*>(rows.pixels) + static_cast<std::ptrdiff_t>(y) * rows.pitch;
}

// A pixel value's bytes as the format keeps them in memory: the value's own
// byte order, its low bytes for a format narrower than 32 bits.
template <int kBytes>
void Store(std::uint8_t* at, std::uint32_t value) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(&value);
  // On a big-endian machine the low bytes come last: a 2-byte pixel skips the first 2 of the 4.
  if constexpr (std::endian::native == std::endian::big) bytes += sizeof value - kBytes;
  std::memcpy(at, bytes, kBytes);
}

std::uint8_t Blend(std::uint8_t from, std::uint8_t to, int weight) {
  // Adding 128, half the divisor, rounds to nearest: from 0 to 255 at weight 128 gives 32768 >> 8
  // = 128.
  return static_cast<std::uint8_t>((from * (kFullWeight - weight) + to * weight + 128) >> 8);
}

Rgb Blend(const Rgb& from, const Rgb& to, int weight) {
  return {Blend(from.r, to.r, weight), Blend(from.g, to.g, weight), Blend(from.b, to.b, weight)};
}

// A channel's top bits, or for a channel wider than 8 bits the value's own
// bits repeated below it, so that 255 is the channel's full value.
std::uint32_t ChannelBits(const PixelFormat::Channel& channel, std::uint8_t value) {
  if (channel.bits <= 0) return 0;
  // For 5 bits, 255 becomes 255 >> 3 = 31; for 10 bits it becomes 1020 | 3 = 1023. The shifts hold
  // for channels of up to 16 bits.
  const std::uint32_t bits = channel.bits <= 8 ? std::uint32_t{value} >> (8 - channel.bits)
                                               : std::uint32_t{value} << (channel.bits - 8) |
                                                     std::uint32_t{value} >> (16 - channel.bits);
  return bits << channel.shift;
}

}  // namespace

std::uint32_t PackedPixel(const PixelFormat& format, Rgb rgb) {
  return ChannelBits(format.red, rgb.r) | ChannelBits(format.green, rgb.g) |
         ChannelBits(format.blue, rgb.b) | format.opaque;
}

ScaledPicture::ScaledPicture(const Viewport& viewport, const PixelFormat& format)
    : viewport_(viewport),
      format_(format),
      columns_(SamplesOf(Screen::kWidth, std::max(1, viewport.width))),
      rows_(SamplesOf(Screen::kHeight, std::max(1, viewport.height))) {
  // The tables have at least one entry, so a viewport of width or height 0 becomes 1 here and
  // always matches them.
  viewport_.width = static_cast<int>(columns_.size());
  viewport_.height = static_cast<int>(rows_.size());
  for (std::size_t i = 0; i < colours_.size(); ++i) {
    colours_[i] = PackedPixel(format_, kVgaPalette[i]);
  }
}

std::vector<ScaledPicture::Sample> ScaledPicture::SamplesOf(int source_size, int shown_size) {
  // The source scaled up by a whole number, `whole`, to `upscaled` pixels;
  // the centre of output pixel i lies at u = (i + 1/2) * upscaled / shown -
  // 1/2 in those, between upscaled pixels floor(u) and floor(u) + 1. Only
  // where they come from two source pixels is anything blended.
  const long long whole = std::max(1, (shown_size + source_size - 1) / source_size);
  const long long upscaled = whole * source_size;
  const long long denominator = 2LL * shown_size;
  std::vector<Sample> samples(static_cast<std::size_t>(shown_size));
  for (int i = 0; i < shown_size; ++i) {
    // This is u as a fraction over 2 * shown, kept in integers. For 2 source pixels shown on 3,
    // whole is 2, upscaled 4 and the denominator 6; the numerators 1, 9 and 17 give the first
    // pixel, an even mix of both (weight 128), and the second pixel.
    const long long numerator = (2LL * i + 1) * upscaled - shown_size;
    const long long left = numerator < 0 ? 0 : numerator / denominator;
    const long long remainder = numerator < 0 ? 0 : numerator % denominator;
    const long long source = left / whole;
    int weight = 0;
    // The first test keeps the last source pixel from being blended with one beyond the edge.
    if (left + 1 < upscaled && (left + 1) / whole != source) {
      weight = static_cast<int>((remainder * kFullWeight + denominator / 2) / denominator);
    }
    // Rounding can reach the full weight. The sample then becomes the next pixel unblended, so
    // that a weight of 0 is the one sign of a plain copy.
    if (weight == kFullWeight) {
      samples[i] = {static_cast<std::int16_t>(source + 1), 0};
    } else {
      samples[i] = {static_cast<std::int16_t>(source), static_cast<std::uint16_t>(weight)};
    }
  }
  return samples;
}

// Answers a half-open span of output pixels. A blended sample also shows the source after its own,
// so it counts for both: with 2 pixels shown on 3, source 1 spans outputs 1 and 2, the mixed one
// included.
std::pair<int, int> ScaledPicture::SpanShowing(const std::vector<Sample>& samples, int first,
                                               int last) {
  // Sources only grow along the axis, blended or not.
  const auto begin = std::find_if(samples.begin(), samples.end(), [&](const Sample& sample) {
    return sample.source + (sample.next_weight > 0 ? 1 : 0) >= first;
  });
  const auto end = std::find_if(begin, samples.end(),
                                [&](const Sample& sample) { return sample.source > last; });
  return {static_cast<int>(begin - samples.begin()), static_cast<int>(end - samples.begin())};
}

// The area comes as corners with both ends included; the answer is a position and a size, cut to
// the rows.
Rect ScaledPicture::RectShowing(const Area& area, int rows_width, int rows_height) const {
  const auto [left, right] = SpanShowing(columns_, area.x1, area.x2);
  const auto [top, bottom] = SpanShowing(rows_, area.y1, area.y2);
  const int x1 = std::max(0, viewport_.x + left);
  const int y1 = std::max(0, viewport_.y + top);
  const int x2 = std::min(rows_width, viewport_.x + right);
  const int y2 = std::min(rows_height, viewport_.y + bottom);
  // A size of 0 makes Draw return without writing anything.
  if (x1 >= x2 || y1 >= y2) return {0, 0, 0, 0};
  return {x1, y1, x2 - x1, y2 - y1};
}

void ScaledPicture::Draw(const Screen& screen, const PixelRows& rows) const {
  Draw(screen, rows, {viewport_.x, viewport_.y, viewport_.width, viewport_.height});
}

void ScaledPicture::Draw(const Screen& screen, const PixelRows& rows, const Rect& output) const {
  // The pixel size becomes a template argument, so each copy in the inner loop has a fixed length.
  // Sizes other than 1, 2 and 3 are written as 4 bytes.
  switch (format_.bytes_per_pixel) {
    case 1:
      return DrawRows<1>(screen, rows, output);
    case 2:
      return DrawRows<2>(screen, rows, output);
    case 3:
      return DrawRows<3>(screen, rows, output);
    default:
      return DrawRows<4>(screen, rows, output);
  }
}

template <int kBytes>
void ScaledPicture::DrawRows(const Screen& screen, const PixelRows& rows,
                             const Rect& output) const {
  // Cutting to the viewport as well keeps the lookups in columns_ and rows_ within their tables.
  const int left = std::max({0, output.x, viewport_.x});
  const int top = std::max({0, output.y, viewport_.y});
  const int right = std::min({rows.width, output.x + output.width, viewport_.x + viewport_.width});
  const int bottom =
      std::min({rows.height, output.y + output.height, viewport_.y + viewport_.height});
  if (left >= right || top >= bottom) return;

  const std::size_t row_bytes = static_cast<std::size_t>(right - left) * kBytes;
  const Sample* const columns = columns_.data() + (left - viewport_.x);
  const int count = right - left;
  const Colour* const pixels = screen.pixels().data();
  const std::uint8_t* drawn = nullptr;
  for (int y = top; y < bottom; ++y) {
    std::uint8_t* out = RowAt(rows, y) + static_cast<std::ptrdiff_t>(left) * kBytes;
    const Sample row = rows_[static_cast<std::size_t>(y - viewport_.y)];
    // `drawn` is null for the first row, which keeps y - 1 from reaching before the table. At
    // twice the height, every second row is a copy when drawing starts at the top.
    if (drawn && row == rows_[static_cast<std::size_t>(y - 1 - viewport_.y)]) {
      // The same mix of screen rows as the row above: copy it rather than
      // look up every pixel again.
      std::memcpy(out, drawn, row_bytes);
      drawn = out;
      continue;
    }
    const Colour* upper = pixels + static_cast<std::size_t>(row.source) * Screen::kWidth;
    // Without a blend `lower` stays on the same row, so the last screen row never leads to a read
    // past the pixels.
    const Colour* lower = row.next_weight > 0 ? upper + Screen::kWidth : upper;
    for (int i = 0; i < count; ++i, out += kBytes) {
      const Sample column = columns[i];
      // The mask keeps the index within the 16 palette entries.
      const Colour colour = upper[column.source] & 0x0F;
      if (column.next_weight == 0 && row.next_weight == 0) {
        Store<kBytes>(out, colours_[colour]);
        continue;
      }
      const int next = column.next_weight > 0 ? column.source + 1 : column.source;
      // Each of the two screen rows is blended across first, then the two results are blended
      // downwards.
      const Rgb above =
          Blend(kVgaPalette[colour], kVgaPalette[upper[next] & 0x0F], column.next_weight);
      const Rgb below = Blend(kVgaPalette[lower[column.source] & 0x0F],
                              kVgaPalette[lower[next] & 0x0F], column.next_weight);
      Store<kBytes>(out, PackedPixel(format_, Blend(above, below, row.next_weight)));
    }
    // `out` has run to the end of the row by now, so its start is worked out again for the next
    // copy.
    drawn = RowAt(rows, y) + static_cast<std::ptrdiff_t>(left) * kBytes;
  }
}

}  // namespace kwibo
