// An X error handler for the messages SDL sends to a closed window.
#pragma once

namespace kwibo {

// SDL 2.26 wakes its own event wait by sending a message to the window over a
// second X connection. When the last input before the end (the exit click,
// the close button) woke such a wait, the X server may handle that message
// after the window is already gone, and Xlib's default error handler then
// ends the program with status 1 while SDL shuts down. This lets that one
// harmless error pass (a message sent to a window that no longer exists) and
// hands every other X error to the handler that was in place.
//
// Call before SDL_Init, so that SDL keeps it as the handler it restores.
void LetMessagesToClosedWindowsPass();

}  // namespace kwibo
