// The page's calls into JavaScript, through EM_JS.
#include "platform/web/web_page.h"

#include <emscripten/emscripten.h>

#include <vector>

// The bodies are JavaScript: every statement ends in a semicolon, and there
// are no line comments (the preprocessor makes each body one line).
// clang-format off

EM_JS(void, kwibo_show_canvas, (), { Module.kwibo.showCanvas(); });
EM_JS(void, kwibo_show_terminal, (), { Module.kwibo.showTerminal(); });
// HEAPU32 counts in 4-byte words, so the byte address is shifted right by 2. subarray gives a view
// of the program's own memory, not a copy.
EM_JS(void, kwibo_set_screen_colours, (const void* rgba),
      { Module.kwibo.setScreenColours(HEAPU32.subarray(rgba >> 2, (rgba >> 2) + 16)); });
EM_JS(void, kwibo_put_screen_pixels, (const void* pixels, int x, int y, int width, int height),
      { Module.kwibo.putScreenPixels(pixels, x, y, width, height); });
// Writes two ints, so `out` must have room for both and be aligned to 4 bytes, or the shift would
// drop its low bits.
EM_JS(void, kwibo_page_device_pixels, (int* out), {
  var size = Module.kwibo.pageDevicePixels();
  HEAP32[out >> 2] = size.width;
  HEAP32[(out >> 2) + 1] = size.height;
});
EM_JS(void, kwibo_place_picture, (int x, int y, int width, int height),
      { Module.kwibo.placePicture(x, y, width, height); });
EM_JS(void, kwibo_put_picture,
      (const void* rgba, int row_width, int x, int y, int width, int height),
      { Module.kwibo.putPicture(HEAPU8, rgba, row_width, x, y, width, height); });
// `count` is in rectangles, four ints each: 3 areas read 12 ints. slice copies them, so the page's
// array outlives the vector that SetClickTargets frees on return.
EM_JS(void, kwibo_set_click_targets, (const int* corners, std::size_t count),
      { Module.kwibo.setClickTargets(HEAP32.slice(corners >> 2, (corners >> 2) + 4 * count)); });
// The length goes along because a string_view need not end in a null byte.
EM_JS(void, kwibo_print_line, (const char* text, std::size_t length, int error),
      { Module.kwibo.printLine(UTF8ToString(text, length), error != 0); });
EM_JS(void, kwibo_program_ended, (int status), { Module.kwibo.programEnded(status); });
// Leaves `out` untouched when it returns 0, so the caller must test the result before it reads the
// fields.
EM_JS(int, kwibo_take_pointer_event, (int* out), {
  var event = Module.kwibo.takePointerEvent();
  if (!event) return 0;
  HEAP32[out >> 2] = event.button;
  HEAP32[(out >> 2) + 1] = event.down ? 1 : 0;
  HEAP32[(out >> 2) + 2] = event.x;
  HEAP32[(out >> 2) + 3] = event.y;
  return 1;
});
// Being async, this suspends the C++ caller until the promise settles, while the browser goes on
// running its events. With a limit, the first of event and timer ends the wait, and the timer is
// then cleared so that it does not fire later for nothing.
EM_ASYNC_JS(void, kwibo_sleep_until_pointer_event, (double longest_milliseconds), {
  var queued = Module.kwibo.pointerEventQueued();
  if (longest_milliseconds < 0) {
    await queued;
    return;
  }
  var timer = 0;
  var timeout = new Promise(function(wake) { timer = setTimeout(wake, longest_milliseconds); });
  await Promise.race([queued, timeout]);
  clearTimeout(timer);
});
EM_JS(void, kwibo_set_arrow_image, (const void* argb, int width, int height),
      { Module.kwibo.setArrowImage(HEAPU32, argb, width, height); });
EM_JS(void, kwibo_show_arrow, (int visible), { Module.kwibo.showArrow(visible != 0); });
EM_JS(void, kwibo_move_arrow, (int x, int y), { Module.kwibo.moveArrow(x, y); });
// Both x bounds come before both y bounds, unlike Rect's corner order. All four are ints, so the
// compiler would not notice a swap.
EM_JS(void, kwibo_confine_arrow, (int min_x, int max_x, int min_y, int max_y),
      { Module.kwibo.confineArrow(min_x, max_x, min_y, max_y); });
// At 01:02:03.500 this gives 3600 + 120 + 3 + 0.5 = 3723.5.
EM_JS(double, kwibo_seconds_since_midnight, (), {
  var now = new Date();
  return now.getHours() * 3600 + now.getMinutes() * 60 + now.getSeconds() +
         now.getMilliseconds() / 1000;
});
EM_JS(int, kwibo_audio_sample_rate, (), { return Module.kwibo.audioSampleRate(); });
EM_JS(void, kwibo_queue_samples, (const void* samples, std::size_t count),
      { Module.kwibo.queueSamples(HEAP16, samples, count); });
// clang-format on

namespace kwibo::web_page {

void ShowCanvas() {
  kwibo_show_canvas();
}
void ShowTerminal() {
  kwibo_show_terminal();
}

// The array's fixed size matches the 16 words that the JavaScript body reads.
void SetScreenColours(const std::array<std::uint32_t, 16>& rgba) {
  kwibo_set_screen_colours(rgba.data());
}
void PutScreenPixels(const std::uint8_t* pixels, const Rect& rect) {
  kwibo_put_screen_pixels(pixels, rect.x1, rect.y1, rect.width(), rect.height());
}

PageSize PageDevicePixels() {
  int size[2];
  kwibo_page_device_pixels(size);
  return {size[0], size[1]};
}

void PlacePicture(const Rect& viewport) {
  kwibo_place_picture(viewport.x1, viewport.y1, viewport.width(), viewport.height());
}

// `width` is the length of a full picture row, not of `rect`, whose own width is passed
// separately.
void PutPicture(const std::uint32_t* rgba, int width, const Rect& rect) {
  kwibo_put_picture(rgba, width, rect.x1, rect.y1, rect.width(), rect.height());
}

void SetClickTargets(std::span<const Rect> areas) {
  std::vector<int> corners;
  corners.reserve(4 * areas.size());
  for (const Rect& area : areas)
    corners.insert(corners.end(), {area.x1, area.y1, area.x2, area.y2});
  // Passes the number of areas, not of ints. With no areas the slice is empty, so the page's
  // earlier targets are replaced by an empty list.
  kwibo_set_click_targets(corners.data(), areas.size());
}

void PrintLine(std::string_view line) {
  kwibo_print_line(line.data(), line.size(), 0);
}
void PrintError(std::string_view line) {
  kwibo_print_line(line.data(), line.size(), 1);
}
void ProgramEnded(int status) {
  kwibo_program_ended(status);
}

std::optional<PointerEvent> TakePointerEvent() {
  int fields[4];
  // `fields` is uninitialised until an event fills it, hence the return before any read.
  if (!kwibo_take_pointer_event(fields)) return std::nullopt;
  return PointerEvent{static_cast<std::uint16_t>(fields[0]), fields[1] != 0, fields[2], fields[3]};
}

void SleepUntilPointerEvent(std::optional<double> longest_milliseconds) {
  // The test is whether a limit is present, not its value: 0 stays a limit of no time, while a
  // missing one becomes -1, which the JavaScript takes as no limit.
  kwibo_sleep_until_pointer_event(longest_milliseconds ? *longest_milliseconds : -1.0);
}

void SetArrowImage(const CursorImage& image) {
  kwibo_set_arrow_image(image.argb.data(), image.width, image.height);
}
void ShowArrow(bool visible) {
  kwibo_show_arrow(visible ? 1 : 0);
}
void MoveArrow(int x, int y) {
  kwibo_move_arrow(x, y);
}
void ConfineArrow(const Rect& range) {
  kwibo_confine_arrow(range.x1, range.x2, range.y1, range.y2);
}

double LocalSecondsSinceMidnight() {
  return kwibo_seconds_since_midnight();
}

int AudioSampleRate() {
  return kwibo_audio_sample_rate();
}
void QueueSamples(const std::int16_t* samples, std::size_t count) {
  kwibo_queue_samples(samples, count);
}

}  // namespace kwibo::web_page
