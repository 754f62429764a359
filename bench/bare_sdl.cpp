// The floor of the game's stack, for the measurement script: SDL with video
// and audio, a window with SDL's software renderer, 640x480 or the size given
// as WIDTHxHEIGHT (the game's window at its scale) (the plainest way
// an SDL program shows a frame; it ends in the same X11 window surface the
// game draws into), one presented frame, an audio device opened as the game's
// speaker opens it, and a wait on window events until the window is closed. It
// marks its presents and its waits on standard error as the instrumented game
// does.

#include <SDL.h>

#include <cstdio>

#include "instrument_mark.h"

namespace {

void Present(SDL_Renderer* renderer) {
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  kwibo::InstrumentMark("present");
}

}  // namespace

int main(int argc, char** argv) {
  int width = 640, height = 480;
  if (argc == 2 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
    std::fprintf(stderr, "usage: bare_sdl [WIDTHxHEIGHT]\n");
    return 2;
  }
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
    return 1;
  }
  SDL_InitSubSystem(SDL_INIT_AUDIO);
  SDL_AudioSpec wanted{};
  wanted.freq = 48000;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 512;
  SDL_AudioSpec obtained{};
  const SDL_AudioDeviceID audio = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (audio != 0) SDL_PauseAudioDevice(audio, 0);

  SDL_Window* window =
      SDL_CreateWindow("bare_sdl", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  Present(renderer);
  bool running = true;
  while (running) {
    kwibo::InstrumentMark("wait");
    SDL_Event event;
    if (!SDL_WaitEvent(&event)) break;
    if (event.type == SDL_QUIT) running = false;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
      Present(renderer);
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  if (audio != 0) SDL_CloseAudioDevice(audio);
  SDL_Quit();
  return 0;
}
