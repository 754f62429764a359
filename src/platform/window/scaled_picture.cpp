// The indexed screen converted into window pixels at a scale.
#include "platform/window/scaled_picture.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

namespace kwibo {
namespace {

constexpr int kFullWeight = 256;

std::uint8_t* RowAt(const PixelRows& rows, int y) {
  return static_cast<std::uint8_t*>(rows.pixels) + static_cast<std::ptrdiff_t>(y) * rows.pitch;
}

// A pixel value's bytes as the format keeps them in memory: the value's own
// byte order, its low bytes for a format narrower than 32 bits.
template <int kBytes>
void Store(std::uint8_t* at, std::uint32_t value) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(&value);
  if constexpr (std::endian::native == std::endian::big) bytes += sizeof value - kBytes;
  std::memcpy(at, bytes, kBytes);
}

// Colours as 0x00RRGGBB words, blended all channels at once: red and blue
// in one product, green in another, each with room for the 8-bit weight.
std::uint32_t Blend(std::uint32_t from, std::uint32_t to, int weight) {
  // The two factors add up to 256, so equal colours blend to themselves and weight 0 gives back
  // `from`. The added halves round: 255 towards 0 at weight 128 gives (255 * 128 + 128) >> 8 =
  // 128. Blue's largest sum, 255 * 256 + 128, stays below 65536 and so never carries into red.
  const std::uint32_t keep = kFullWeight - weight;
  const std::uint32_t red_blue =
      ((from & 0xFF00FF) * keep + (to & 0xFF00FF) * weight + 0x800080) >> 8 & 0xFF00FF;
  const std::uint32_t green =
      ((from & 0x00FF00) * keep + (to & 0x00FF00) * weight + 0x008000) >> 8 & 0x00FF00;
  return red_blue | green;
}

Rgb RgbOf(std::uint32_t word) {
  return {static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8),
          static_cast<std::uint8_t>(word)};
}

// A channel's top bits, or for a channel wider than 8 bits the value's own
// bits repeated below it, so that 255 is the channel's full value.
std::uint32_t ChannelBits(const PixelFormat::Channel& channel, std::uint8_t value) {
  // With 5 bits 255 becomes 255 >> 3 = 31; with 10 bits it becomes 1020 | 3 = 1023. The second
  // shift limits this to channels of at most 16 bits.
  if (channel.bits <= 0) return 0;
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

ScaledPicture::ScaledPicture(const Rect& viewport, const PixelFormat& format)
    : format_(format),
      columns_(SamplesOf(Screen::kWidth, std::max(1, viewport.width()))),
      column_runs_(RunsOf(columns_)),
      rows_(SamplesOf(Screen::kHeight, std::max(1, viewport.height()))) {
  // The size is taken back from the sample tables, so a viewport without width or height becomes
  // one pixel on that axis and each row of viewport_ has its entry in rows_. column_runs_ is built
  // from columns_, so that member has to stay declared first.
  viewport_ = Rect::Sized(viewport.x1, viewport.y1, static_cast<int>(columns_.size()),
                          static_cast<int>(rows_.size()));
  // SamplesOf blends no column here: upscaled equals the shown width, which leaves a remainder of
  // 0 throughout. A width of 1280 gives scale 2; 960 leaves 320 over and the scale stays 0.
  if (viewport_.width() % Screen::kWidth == 0) {
    whole_column_scale_ = viewport_.width() / Screen::kWidth;
  }
  for (std::size_t i = 0; i < colours_.size(); ++i) {
    const Rgb& rgb = kVgaPalette[i];
    colours_[i] = format_.palette_pixels ? (*format_.palette_pixels)[i] : PackedPixel(format_, rgb);
    rgb_words_[i] = std::uint32_t{rgb.r} << 16 | std::uint32_t{rgb.g} << 8 | rgb.b;
  }
}

std::uint32_t ScaledPicture::PixelOfBlend(std::uint32_t word) const {
  if (!format_.palette_pixels) return PackedPixel(format_, RgbOf(word));
  const Rgb blend = RgbOf(word);
  // Palettised pixels can take only these 16 values, so the blend goes to the entry at the least
  // squared RGB distance; on a tie the lower index wins.
  std::size_t nearest = 0;
  int least = 0;
  for (std::size_t i = 0; i < kVgaPalette.size(); ++i) {
    const int r = blend.r - kVgaPalette[i].r, g = blend.g - kVgaPalette[i].g,
              b = blend.b - kVgaPalette[i].b;
    const int distance = r * r + g * g + b * b;
    if (i == 0 || distance < least) {
      least = distance;
      nearest = i;
    }
  }
  return (*format_.palette_pixels)[nearest];
}

std::vector<ScaledPicture::Sample> ScaledPicture::SamplesOf(int source_size, int shown_size) {
  // The source scaled up by a whole number, `whole`, to `upscaled` pixels;
  // the centre of output pixel i lies at u = (i + 1/2) * upscaled / shown -
  // 1/2 in those, between upscaled pixels floor(u) and floor(u) + 1. Only
  // where they come from two source pixels is anything blended.
  const long long whole = std::max(1, (shown_size + source_size - 1) / source_size);
  // For 640 pixels shown on 960, whole is 2, upscaled 1280 and denominator 1920. Output pixel 0
  // has numerator 320 and shows source 0; pixel 1 has 2880, so left is 1 with remainder 960, and
  // it mixes sources 0 and 1 at weight 128; pixel 2 has 5440, so left is 2 and it shows source 1
  // alone.
  const long long upscaled = whole * source_size;
  const long long denominator = 2LL * shown_size;
  std::vector<Sample> samples(static_cast<std::size_t>(shown_size));
  for (int i = 0; i < shown_size; ++i) {
    const long long numerator = (2LL * i + 1) * upscaled - shown_size;
    const long long left = numerator < 0 ? 0 : numerator / denominator;
    const long long remainder = numerator < 0 ? 0 : numerator % denominator;
    const long long source = left / whole;
    int weight = 0;
    // The first test keeps the neighbour inside the source, so a weight above 0 means that source
    // + 1 exists; DrawRows reads it without checking again.
    if (left + 1 < upscaled && (left + 1) / whole != source) {
      weight = static_cast<int>((remainder * kFullWeight + denominator / 2) / denominator);
    }
    // A remainder just short of the denominator can round up to 256, which is the next pixel
    // unblended. Stored as such, it compares equal to its plain neighbours and joins their run.
    if (weight == kFullWeight) {
      samples[i] = {static_cast<std::int16_t>(source + 1), 0};
    } else {
      samples[i] = {static_cast<std::int16_t>(source), static_cast<std::uint16_t>(weight)};
    }
  }
  return samples;
}

// Runs follow each other without gaps, in rising order of `first`, which DrawRows needs for its
// binary search. At scale 3, columns 0 to 2 form one run with first 0 and count 3.
std::vector<ScaledPicture::ColumnRun> ScaledPicture::RunsOf(const std::vector<Sample>& samples) {
  std::vector<ColumnRun> runs;
  for (int i = 0; i < static_cast<int>(samples.size()); ++i) {
    if (!runs.empty() && runs.back().sample == samples[i]) {
      ++runs.back().count;
    } else {
      runs.push_back({i, 1, samples[i]});
    }
  }
  return runs;
}

// A blended sample counts as showing its next pixel too. With 640 shown on 960, source pixel 1
// gives {1, 3}: output 1 blends it in, output 2 shows it alone and output 3 is already source 2. A
// reduced picture may skip a source pixel altogether, and the span is then empty.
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

Rect ScaledPicture::RectShowing(const Rect& area, int rows_width, int rows_height) const {
  const auto [left, right] = SpanShowing(columns_, area.x1, area.x2);
  const auto [top, bottom] = SpanShowing(rows_, area.y1, area.y2);
  const int x1 = std::max(0, viewport_.x1 + left);
  const int y1 = std::max(0, viewport_.y1 + top);
  const int x2 = std::min(rows_width, viewport_.x1 + right);
  const int y2 = std::min(rows_height, viewport_.y1 + bottom);
  if (x1 >= x2 || y1 >= y2) return {};
  return Rect::Sized(x1, y1, x2 - x1, y2 - y1);
}

void ScaledPicture::Draw(const Screen& screen, const PixelRows& rows) const {
  Draw(screen, rows, viewport_);
}

void ScaledPicture::Draw(const Screen& screen, const PixelRows& rows, const Rect& output) const {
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
void ScaledPicture::DrawWholeScaleRow(const Colour* source, int first, int end,
                                      std::uint8_t* out) const {
  const int scale = whole_column_scale_;
  if (scale == 1) {
    for (int x = first; x < end; ++x, out += kBytes) Store<kBytes>(out, colours_[source[x] & 0x0F]);
    return;
  }
  // Each screen pixel a run of `scale` output pixels, the first and the last
  // maybe cut.
  const Colour* pixel = source + first / scale;
  // At scale 3, columns 4 to 10 start one pixel into screen pixel 1: two output pixels finish it,
  // three make up pixel 2 and the last two begin pixel 3. The check against `stop` matters when
  // the range ends inside the square it began in.
  const int cut = first % scale;
  std::uint8_t* const stop = out + static_cast<std::ptrdiff_t>(end - first) * kBytes;
  if (cut > 0) {
    const std::uint32_t value = colours_[*pixel++ & 0x0F];
    for (int i = cut; i < scale && out < stop; ++i, out += kBytes) Store<kBytes>(out, value);
  }
  // Whole squares, then the last one maybe cut.
  const std::ptrdiff_t square = static_cast<std::ptrdiff_t>(scale) * kBytes;
  for (; stop - out >= square; ++pixel) {
    const std::uint32_t value = colours_[*pixel & 0x0F];
    for (int i = 0; i < scale; ++i, out += kBytes) Store<kBytes>(out, value);
  }
  // The next screen pixel is read only when output is left for it, so a range ending on a whole
  // square reads nothing beyond its last pixel.
  if (out < stop) {
    const std::uint32_t value = colours_[*pixel & 0x0F];
    for (; out < stop; out += kBytes) Store<kBytes>(out, value);
  }
}

template <int kBytes>
void ScaledPicture::DrawRows(const Screen& screen, const PixelRows& rows,
                             const Rect& output) const {
  // From the first pixel drawn to one past the last.
  const int left = std::max({0, output.x1, viewport_.x1});
  const int top = std::max({0, output.y1, viewport_.y1});
  const int right = std::min({rows.width, output.x2 + 1, viewport_.x2 + 1});
  const int bottom = std::min({rows.height, output.y2 + 1, viewport_.y2 + 1});
  if (left >= right || top >= bottom) return;

  const std::size_t row_bytes = static_cast<std::size_t>(right - left) * kBytes;
  // The run holding the first column drawn.
  const auto first_run =
      std::upper_bound(column_runs_.begin(), column_runs_.end(), left - viewport_.x1,
                       [](int column, const ColumnRun& run) { return column < run.first; }) -
      1;
  const Colour* const pixels = screen.pixels().data();
  // Null until a row has been drawn, so the top row is never compared with or copied from one
  // above the drawn area.
  const std::uint8_t* drawn = nullptr;
  for (int y = top; y < bottom; ++y) {
    std::uint8_t* const row_start = RowAt(rows, y) + static_cast<std::ptrdiff_t>(left) * kBytes;
    const Sample row = rows_[static_cast<std::size_t>(y - viewport_.y1)];
    if (drawn && row == rows_[static_cast<std::size_t>(y - 1 - viewport_.y1)]) {
      // The same mix of screen rows as the row above: copy it rather than
      // look up every pixel again.
      std::memcpy(row_start, drawn, row_bytes);
      drawn = row_start;
      continue;
    }
    const Colour* upper = pixels + static_cast<std::size_t>(row.source) * Screen::kWidth;
    const Colour* lower = row.next_weight > 0 ? upper + Screen::kWidth : upper;
    std::uint8_t* out = row_start;
    if (whole_column_scale_ > 0 && row.next_weight == 0) {
      DrawWholeScaleRow<kBytes>(upper, left - viewport_.x1, right - viewport_.x1, out);
      drawn = row_start;
      continue;
    }
    for (auto run = first_run; run != column_runs_.end(); ++run) {
      const int from = std::max(run->first, left - viewport_.x1);
      const int to = std::min(run->first + run->count, right - viewport_.x1);
      if (from >= to) break;
      const Sample column = run->sample;
      std::uint32_t value;
      if (column.next_weight == 0 && row.next_weight == 0) {
        value = colours_[upper[column.source] & 0x0F];
      } else {
        // Columns are mixed first, then the two rows. A white upper left pixel among three black
        // ones, with both weights 128, gives 128 above, 0 below and 64 in the end, a quarter of
        // full white.
        const int next = column.next_weight > 0 ? column.source + 1 : column.source;
        const std::uint32_t above = Blend(rgb_words_[upper[column.source] & 0x0F],
                                          rgb_words_[upper[next] & 0x0F], column.next_weight);
        const std::uint32_t below = Blend(rgb_words_[lower[column.source] & 0x0F],
                                          rgb_words_[lower[next] & 0x0F], column.next_weight);
        value = PixelOfBlend(Blend(above, below, row.next_weight));
      }
      if (to - from == 1) {
        Store<kBytes>(out, value);
        out += kBytes;
      } else if constexpr (kBytes == 4) {
        // Whole words, which the compiler fills many at a time.
        auto* words = reinterpret_cast<std::uint32_t*>(out);
        std::fill_n(words, to - from, value);
        out += static_cast<std::ptrdiff_t>(to - from) * 4;
      } else {
        for (int i = from; i < to; ++i, out += kBytes) Store<kBytes>(out, value);
      }
    }
    drawn = row_start;
  }
}

}  // namespace kwibo
