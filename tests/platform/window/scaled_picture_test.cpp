#include "platform/window/scaled_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <sstream>
#include <vector>

#include "platform/pc/vga_palette.h"

namespace kwibo {
namespace {

constexpr std::uint32_t kUntouched = 0xDEADBEEF;

std::uint32_t Xrgb(const Rgb& rgb) {
  return std::uint32_t{rgb.r} << 16 | std::uint32_t{rgb.g} << 8 | rgb.b;
}

Rgb RgbOf(std::uint32_t xrgb) {
  return {static_cast<std::uint8_t>(xrgb >> 16), static_cast<std::uint8_t>(xrgb >> 8),
          static_cast<std::uint8_t>(xrgb)};
}

// Every pixel differs from its neighbours, so a shifted or stretched copy shows.
Screen Pattern() {
  Screen screen;
  for (int y = 0; y < Screen::kHeight; ++y) {
    for (int x = 0; x < Screen::kWidth; ++x)
      screen.Pixel(x, y, static_cast<Colour>((x + 5 * y) % 16));
  }
  return screen;
}

// 32-bit rows whose pitch runs past their width, with rows to spare below,
// all untouched to begin with.
struct Rows {
  Rows(int width, int height)
      : width(width),
        height(height),
        words_per_row(width + 13),
        memory(static_cast<std::size_t>(words_per_row) * (height + kSpareRows), kUntouched) {}
  PixelRows rows() { return {memory.data(), width, height, words_per_row * 4}; }
  std::uint32_t At(int x, int y) const {
    return memory[static_cast<std::size_t>(y) * words_per_row + x];
  }
  static constexpr int kSpareRows = 2;
  int width, height, words_per_row;
  std::vector<std::uint32_t> memory;
};

struct Case {
  int width, height;
  Rect viewport;
};

// Draws the picture at a whole-number scale and returns the first pixel that
// is not what the picture puts there (or not left alone outside it),
// described; empty when all are right.
std::string FirstWrongPixel(const Case& c) {
  static const Screen screen = Pattern();
  Rows memory(c.width, c.height);
  ScaledPicture(c.viewport, PixelFormat{}).Draw(screen, memory.rows());

  const Rect& v = c.viewport;
  const int scale = v.width() / Screen::kWidth;
  for (int y = 0; y < c.height + Rows::kSpareRows; ++y) {
    for (int x = 0; x < memory.words_per_row; ++x) {
      const bool in_rows = x < c.width && y < c.height;
      const bool in_picture = v.Contains(x, y);
      const std::uint32_t expected =
          in_rows && in_picture
              ? Xrgb(kVgaPalette[screen.At((x - v.x1) / scale, (y - v.y1) / scale)])
              : kUntouched;
      const std::uint32_t actual = memory.At(x, y);
      if (actual != expected) {
        std::ostringstream out;
        out << "at " << x << "," << y << ": " << std::hex << actual << " instead of " << expected;
        return out.str();
      }
    }
  }
  return {};
}

Rect AtScale(int x, int y, int scale) {
  return Rect::Sized(x, y, Screen::kWidth * scale, Screen::kHeight * scale);
}

TEST(ScaledPicture, FillsThePictureAtAWholeScaleAndLeavesTheRestAlone) {
  const Case cases[] = {
      {640, 480, AtScale(0, 0, 1)},       // pixel for pixel
      {700, 500, AtScale(30, 10, 1)},     // bars all round
      {1280, 960, AtScale(0, 0, 2)},      // every pixel a 2x2 square
      {1500, 1000, AtScale(110, 20, 2)},  // scaled and letterboxed
      {1930, 1450, AtScale(5, 5, 3)},
      {1280, 960, FitViewport(1280, 960)},  // fit at a whole factor: the same squares
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FirstWrongPixel(c), "")
        << c.width << "x" << c.height << " at scale " << c.viewport.width() / Screen::kWidth;
  }
}

// A window smaller than the picture gets the part that fits and not a pixel
// more: a write past its rows would land in memory that is not the window's.
TEST(ScaledPicture, ClipsToRowsSmallerThanThePicture) {
  const Case cases[] = {
      {600, 400, LetterboxViewport(600, 400)},  // centred: cut on every side
      {639, 479, AtScale(0, 0, 1)},             // one column and one row short
      {1200, 900, AtScale(-41, -31, 2)},        // cut through the middle of a pixel's square
      {1000, 800, AtScale(5, 7, 3)},            // runs off the right and the bottom
      {1, 1, AtScale(0, 0, 2)},
      {100, 100, AtScale(200, 0, 1)},  // the picture lies wholly outside
      {100, 100, AtScale(-700, -500, 1)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FirstWrongPixel(c), "")
        << c.width << "x" << c.height << " at " << c.viewport.x1 << "," << c.viewport.y1
        << " scale " << c.viewport.width() / 640;
  }
}

// The sharp scaling written out the plain way: the screen made `whole` times
// larger by repeating pixels (the next whole number at or above the factor),
// then sampled linearly at each output pixel's centre.
Rgb SharpReference(const Screen& screen, const Rect& viewport, int out_x, int out_y) {
  const auto axis = [](int out, int shown, int source_size, int& low, int& high, double& t) {
    const int whole = std::max(1, static_cast<int>(std::ceil(double(shown) / source_size)));
    const int upscaled = whole * source_size;
    double u = (out + 0.5) * upscaled / shown - 0.5;
    u = std::clamp(u, 0.0, double(upscaled - 1));
    const int first = static_cast<int>(std::floor(u));
    const int second = std::min(first + 1, upscaled - 1);
    t = u - first;
    low = first / whole;
    high = second / whole;
  };
  int x0, x1, y0, y1;
  double tx, ty;
  axis(out_x, viewport.width(), Screen::kWidth, x0, x1, tx);
  axis(out_y, viewport.height(), Screen::kHeight, y0, y1, ty);
  const auto channel = [&](std::uint8_t Rgb::*c) {
    const double top =
        (1 - tx) * (kVgaPalette[screen.At(x0, y0)].*c) + tx * (kVgaPalette[screen.At(x1, y0)].*c);
    const double bottom =
        (1 - tx) * (kVgaPalette[screen.At(x0, y1)].*c) + tx * (kVgaPalette[screen.At(x1, y1)].*c);
    return static_cast<std::uint8_t>(std::lround((1 - ty) * top + ty * bottom));
  };
  return {channel(&Rgb::r), channel(&Rgb::g), channel(&Rgb::b)};
}

TEST(ScaledPicture, FitsSharplyAsTheScaledUpPictureSmoothedDown) {
  static const Screen screen = Pattern();
  // Factors between whole numbers, above and below one.
  for (const auto& [width, height] :
       {std::pair{1000, 750}, {1366, 768}, {2200, 1650}, {700, 600}, {320, 240}, {500, 375}}) {
    const Rect viewport = FitViewport(width, height);
    Rows memory(width, height);
    ScaledPicture(viewport, PixelFormat{}).Draw(screen, memory.rows());
    long wrong = 0;
    std::string first;
    for (int y = 0; y < viewport.height(); ++y) {
      for (int x = 0; x < viewport.width(); ++x) {
        const Rgb expected = SharpReference(screen, viewport, x, y);
        const Rgb actual = RgbOf(memory.At(viewport.x1 + x, viewport.y1 + y));
        const bool close = std::abs(actual.r - expected.r) <= 1 &&
                           std::abs(actual.g - expected.g) <= 1 &&
                           std::abs(actual.b - expected.b) <= 1;
        if (!close && wrong++ == 0) {
          first = std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(actual.r) +
                  "," + std::to_string(actual.g) + "," + std::to_string(actual.b) + " for " +
                  std::to_string(expected.r) + "," + std::to_string(expected.g) + "," +
                  std::to_string(expected.b);
        }
      }
    }
    EXPECT_EQ(wrong, 0) << width << "x" << height << ", first at " << first;
  }
}

// A present converts only what the screen's changes show: drawn over a
// picture of the old screen, it gives the same pixels as drawing the whole new
// one, blended edges and bars included.
TEST(ScaledPicture, ConvertingTheChangesEqualsConvertingAll) {
  const struct {
    int width, height;
    Rect viewport;
  } windows[] = {
      {640, 480, AtScale(0, 0, 1)},           {700, 520, AtScale(31, 17, 1)},
      {1400, 1000, AtScale(60, 20, 2)},       {2000, 1500, AtScale(40, 30, 3)},
      {1300, 1100, AtScale(-2450, -1700, 9)},  // a window cut out of the middle of scale 9
      {1000, 800, FitViewport(1000, 800)},     // fit, factor 1.5625
      {1366, 768, FitViewport(1366, 768)},     // fit, 1.6
      {2200, 1700, FitViewport(2200, 1700)},   // fit, 3.4375
      {400, 300, FitViewport(400, 300)},       // fit, scaled down
  };
  const Rect changes[] = {
      {0, 0, 0, 0},         {639, 479, 639, 479}, {418, 80, 444, 106},  // a die
      {0, 200, 639, 203},   {300, 0, 301, 479},   {0, 0, 639, 479},
      {633, 470, 639, 479}, {1, 1, 1, 1},         {250, 161, 380, 300},
  };
  for (const auto& window : windows) {
    for (const Rect& change : changes) {
      Screen screen = Pattern();
      const ScaledPicture picture(window.viewport, PixelFormat{});
      Rows partly(window.width, window.height);
      picture.Draw(screen, partly.rows());
      screen.TakeChanges();
      for (int y = change.y1; y <= change.y2; ++y) {
        for (int x = change.x1; x <= change.x2; ++x) {
          screen.Pixel(x, y, static_cast<Colour>((screen.At(x, y) + 7) % 16));
        }
      }
      const std::optional<Rect> taken = screen.TakeChanges();
      ASSERT_TRUE(taken);
      picture.Draw(screen, partly.rows(), picture.RectShowing(*taken, window.width, window.height));
      Rows wholly(window.width, window.height);
      picture.Draw(screen, wholly.rows());
      const Rect& shown = picture.RectShowing(*taken, window.width, window.height);
      EXPECT_EQ(partly.memory, wholly.memory)
          << window.width << "x" << window.height << " picture " << window.viewport.width() << "x"
          << window.viewport.height() << " at " << window.viewport.x1 << "," << window.viewport.y1
          << ", change " << change.x1 << "," << change.y1 << ".." << change.x2 << "," << change.y2
          << " drawn over " << shown.x1 << "," << shown.y1 << " " << shown.width() << "x"
          << shown.height();
    }
  }
}

// Palettised bytes: colour i at pixel value 100 + i.
PixelFormat Palettised() {
  PixelFormat format;
  format.bytes_per_pixel = 1;
  format.palette_pixels.emplace();
  for (int i = 0; i < 16; ++i) (*format.palette_pixels)[i] = 100 + i;
  return format;
}

TEST(ScaledPicture, DrawsInThePixelFormatAtItsWidth) {
  Screen screen;
  screen.FilledBox(0, 0, 639, 479, vga::kBrown);
  screen.Pixel(1, 0, vga::kLightCyan);
  const struct {
    const char* name;
    PixelFormat format;
    std::vector<std::uint8_t> first_two;  // the bytes of pixels 0 and 1, in memory order
  } cases[] = {
      // 170,85,0 and 85,255,255 at 5-6-5: (21<<11 | 21<<5 | 0), (10<<11 | 63<<5 | 31)
      {"RGB565", {2, {11, 5}, {5, 6}, {0, 5}, 0, {}}, {0xA0, 0xAA, 0xFF, 0x57}},
      {"RGB555", {2, {10, 5}, {5, 5}, {0, 5}, 0, {}}, {0x40, 0x55, 0xFF, 0x2B}},
      {"RGB332", {1, {5, 3}, {2, 3}, {0, 2}, 0, {}}, {0xA8, 0x5F}},
      {"RGB24", {3, {16, 8}, {8, 8}, {0, 8}, 0, {}}, {0x00, 0x55, 0xAA, 0xFF, 0xFF, 0x55}},
      {"ARGB8888",
       {4, {16, 8}, {8, 8}, {0, 8}, 0xFF000000, {}},
       {0x00, 0x55, 0xAA, 0xFF, 0xFF, 0xFF, 0x55, 0xFF}},
      {"ABGR2101010",
       {4, {0, 10}, {10, 10}, {20, 10}, 0xC0000000, {}},
       {0xAA, 0x56, 0x05, 0xC0, 0x55, 0xFD, 0xFF, 0xFF}},
      // A display's colour table: colour i at pixel value 100 + i.
      {"palettised", Palettised(), {106, 111}},
  };
  for (const auto& c : cases) {
    const int bytes = c.format.bytes_per_pixel;
    const int pitch = 640 * bytes + 3;
    std::vector<std::uint8_t> memory(static_cast<std::size_t>(pitch) * 480 + 8, 0x11);
    ScaledPicture(AtScale(0, 0, 1), c.format).Draw(screen, {memory.data(), 640, 480, pitch});
    EXPECT_EQ(std::vector<std::uint8_t>(memory.begin(), memory.begin() + 2 * bytes), c.first_two)
        << c.name;
    // The last pixel of the last row, and nothing past it.
    const std::size_t end = static_cast<std::size_t>(pitch) * 479 + 640 * bytes;
    EXPECT_EQ(memory[end], 0x11) << c.name;
    EXPECT_EQ(std::vector<std::uint8_t>(memory.begin() + end - bytes, memory.begin() + end),
              std::vector<std::uint8_t>(memory.begin(), memory.begin() + bytes))
        << c.name;
  }
}

// Palettised, a fitted picture's blends take the nearest of the 16 colours:
// every byte is one of them, and a pixel between white and black, blended
// near half and half, takes a grey.
TEST(ScaledPicture, BlendsPalettisedPixelsToTheNearestColour) {
  Screen screen;
  for (int x = 0; x < Screen::kWidth; x += 2) screen.FilledBox(x, 0, x, 479, vga::kWhite);
  const Rect viewport = FitViewport(1000, 750);
  std::vector<std::uint8_t> memory(1000 * 750, 0);
  ScaledPicture(viewport, Palettised()).Draw(screen, {memory.data(), 1000, 750, 1000});
  bool grey = false;
  for (const std::uint8_t pixel : memory) {
    ASSERT_GE(pixel, 100);
    ASSERT_LT(pixel, 116);
    grey = grey || pixel == 100 + vga::kDarkGrey || pixel == 100 + vga::kLightGrey;
  }
  EXPECT_TRUE(grey);
}

}  // namespace
}  // namespace kwibo
