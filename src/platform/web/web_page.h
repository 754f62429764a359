// The page the program runs in: the only place that talks to JavaScript.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/util/geometry.h"
#include "platform/window/arrow_cursor.h"
#include "platform/window/window_scale.h"

// The page the program runs in (web/kwibo_page.js): its canvas, its pointer,
// its speaker and its terminal. The only place that talks to JavaScript.
namespace kwibo::web_page {

// Graphics: the canvas shows; text mode: the terminal takes its place.
void ShowCanvas();
void ShowTerminal();
// The game's own pixels are kept on a canvas of their own (what the loupe
// enlarges), which the page makes from the screen's palette indices with
// these colours: RGBA words, bytes R, G, B, A in memory.
void SetScreenColours(const std::array<std::uint32_t, 16>& rgba);
// Shows the given rectangle of the screen's pixels (640x480 palette indices,
// a byte each) on that canvas. The page may read them after this returns,
// until the program next draws: they stay where they are.
void PutScreenPixels(const std::uint8_t* pixels, const Rect& rect);

// The page's size in the device's own pixels.
struct PageSize {
  int width;
  int height;
  friend bool operator==(const PageSize&, const PageSize&) = default;
};
PageSize PageDevicePixels();
// Where the picture stands on the page, in device pixels: its canvas takes
// that many pixels, so the browser shows them one for one.
void PlacePicture(const Rect& viewport);
// Copies the given rectangle of the picture (RGBA, `width` pixels a row, as
// large as the viewport last placed) onto its canvas.
void PutPicture(const std::uint32_t* rgba, int width, const Rect& rect);

// The areas the screen's clicks act on, in screen pixels.
void SetClickTargets(std::span<const Rect> areas);

// A line on the terminal; errors also go to the browser's console.
void PrintLine(std::string_view line);
void PrintError(std::string_view line);
// The program has ended with this status.
void ProgramEnded(int status);

// A pointer event as the page queued it, in screen pixels (outside the screen
// when the pointer was outside the canvas): a move (button 0) or one button
// going down or up.
struct PointerEvent {
  std::uint16_t button;
  bool down;
  int x;
  int y;
};
std::optional<PointerEvent> TakePointerEvent();
// Sleeps on the browser's event loop until the page has queued a pointer
// event, or for at most the given time when there is one; returns at once when
// an event is queued already. The page stays responsive meanwhile.
void SleepUntilPointerEvent(std::optional<double> longest_milliseconds);

// The game's arrow, drawn over the picture where the pointer is.
void SetArrowImage(const CursorImage& image);
void ShowArrow(bool visible);
void MoveArrow(int x, int y);
void ConfineArrow(const Rect& range);

// The page's local time of day: seconds since midnight, with their fraction.
// (The C library's local time first looks up the time zone's names, which
// costs a new page more than the game's start-up needs.)
double LocalSecondsSinceMidnight();

// The sample rate of the page's sound, or 0 while it has none.
int AudioSampleRate();
// Plays the samples right after those queued before, or a little ahead of
// now when nothing is queued any more.
void QueueSamples(const std::int16_t* samples, std::size_t count);

}  // namespace kwibo::web_page
