// The floor the browser page is measured against: a page of the same
// toolchain (emscripten, -O2) that draws one 640x480 frame on a canvas and
// nothing else.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <vector>

// clang-format off
EM_JS(void, put_frame, (const void* rgba, int width, int height), {
  var canvas = document.getElementById('screen');
  var pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
  canvas.getContext('2d').putImageData(new ImageData(pixels, width, height), 0, 0);
});
// clang-format on

int main() {
  constexpr int kWidth = 640;
  constexpr int kHeight = 480;
  static std::vector<std::uint32_t> frame(kWidth * kHeight, 0xFFAA0000u);  // blue
  put_frame(frame.data(), kWidth, kHeight);
  return 0;
}
