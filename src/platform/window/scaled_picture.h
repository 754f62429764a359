// ScaledPicture: the screen in a window's pixels, and their format.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/pc/screen.h"
#include "platform/pc/vga_palette.h"
#include "platform/util/geometry.h"
#include "platform/window/window_scale.h"

namespace kwibo {

// A pixel format of 1 to 4 bytes a pixel (a window surface's): where each
// channel's top bits lie in the pixel value, and the alpha bits that make a
// pixel opaque; or, for palettised pixels, the value of each of the 16
// colours in the display's colour table, a blend taking the nearest of them.
struct PixelFormat {
  struct Channel {
    int shift = 0;
    int bits = 8;
  };
  int bytes_per_pixel = 4;
  Channel red{16, 8};
  Channel green{8, 8};
  Channel blue{0, 8};
  std::uint32_t opaque = 0;
  std::optional<std::array<std::uint32_t, 16>> palette_pixels;
};

// The pixel value of a colour: each channel's top bits at their place.
std::uint32_t PackedPixel(const PixelFormat& format, Rgb rgb);

// Pixels in memory, one row every `pitch` bytes (a window surface's).
struct PixelRows {
  void* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;
};

// The 640x480 screen as a viewport shows it. Each screen pixel is scaled up
// by the next whole number at or above the factor, and that picture smoothed
// down (linearly, between output pixel centres) to the viewport's size, axis
// by axis: at a whole-number factor every screen pixel is a square of its own
// colour; at any other, an edge between two screen pixels blends over at most
// one output pixel, and strokes keep an even width.
class ScaledPicture {
 public:
  ScaledPicture(const Rect& viewport, const PixelFormat& format);

  const Rect& viewport() const { return viewport_; }
  // A palette colour as a pixel of the format.
  std::uint32_t PixelOf(Colour colour) const { return colours_[colour & 0x0F]; }

  // The output pixels that show any part of the screen area (the blend of
  // its edges included), cut to the picture and to rows of the given size.
  Rect RectShowing(const Rect& area, int rows_width, int rows_height) const;

  // Puts the part of the picture inside the output rectangle into the rows.
  // Whatever falls outside the rows or the picture is left out: a window can
  // be smaller than the picture (a window manager may ignore the minimum
  // size). Pixels around the picture are not touched.
  void Draw(const Screen& screen, const PixelRows& rows, const Rect& output) const;
  // The whole picture.
  void Draw(const Screen& screen, const PixelRows& rows) const;

 private:
  // What one output column (or row) shows: the source pixel and how much, in
  // 256ths, of the next one is blended in.
  struct Sample {
    std::int16_t source;
    std::uint16_t next_weight;
    friend bool operator==(const Sample&, const Sample&) = default;
  };
  // Output columns in a row that show the same sample: drawn as one.
  struct ColumnRun {
    int first;  // output column, from the picture's left edge
    int count;
    Sample sample;
  };
  static std::vector<Sample> SamplesOf(int source_size, int shown_size);
  static std::vector<ColumnRun> RunsOf(const std::vector<Sample>& samples);
  // The first and one past the last output pixel showing source pixels
  // first..last on an axis.
  static std::pair<int, int> SpanShowing(const std::vector<Sample>& samples, int first, int last);

  // Output columns first..end-1 (from the picture's left edge) of a row at
  // the whole column scale, from the screen row `source`.
  template <int kBytes>
  void DrawWholeScaleRow(const Colour* source, int first, int end, std::uint8_t* out) const;
  template <int kBytes>
  void DrawRows(const Screen& screen, const PixelRows& rows, const Rect& output) const;

  Rect viewport_;
  // The whole number every screen column is scaled by, or 0 when the
  // columns are blended.
  int whole_column_scale_ = 0;
  PixelFormat format_;
  std::array<std::uint32_t, 16> colours_{};    // the palette in the format
  std::array<std::uint32_t, 16> rgb_words_{};  // the palette as 0x00RRGGBB, for blending

  // A blend of 0x00RRGGBB in the format.
  std::uint32_t PixelOfBlend(std::uint32_t word) const;
  std::vector<Sample> columns_;
  std::vector<ColumnRun> column_runs_;
  std::vector<Sample> rows_;
};

}  // namespace kwibo
