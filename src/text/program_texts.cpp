// DrawTextAroundNumber: a text drawn with its number in its place.
#include "text/program_texts.h"

namespace kwibo {

void DrawTextAroundNumber(Screen& screen, const GlyphTable& glyphs, const TextAroundNumber& text,
                          std::string_view number) {
  DrawTextAt(screen, glyphs, text.With(number), text.at.x, text.at.y, text.spacing, text.scale);
}

}  // namespace kwibo
