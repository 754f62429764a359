/*
 * Compares the palette with a separate table of the standard colours, entry by entry, and then
 * checks that the named colours point at the right entries.
 */
#include "platform/pc/vga_palette.h"

#include <gtest/gtest.h>

#include "platform/pc/screen.h"
#include "support/vga_colours.h"

namespace kwibo::testing {
namespace {

TEST(VgaPaletteTest, EveryEntryIsTheStandardVgaColour) {
  for (std::size_t index = 0; index < kVgaColours.size(); ++index) {
    const Rgb& shown = kVgaPalette[index];
    const Rgb& standard = kVgaColours[index];
    EXPECT_EQ(shown, standard) << "colour " << index << " is (" << int(shown.r) << ","
                               << int(shown.g) << "," << int(shown.b) << ")";
  }
}

TEST(VgaPaletteTest, TheNamedColoursAreTheirVgaIndices) {
  // The colours are written out here, so a name with the wrong index fails by fetching another
  // entry: kBlue must lead to 0, 0, 170.
  const struct {
    Colour colour;
    Rgb rgb;
  } named[] = {
      {vga::kBlack, {0, 0, 0}},       {vga::kBlue, {0, 0, 170}},
      {vga::kRed, {170, 0, 0}},       {vga::kLightGrey, {170, 170, 170}},
      {vga::kDarkGrey, {85, 85, 85}}, {vga::kLightRed, {255, 85, 85}},
      {vga::kYellow, {255, 255, 85}}, {vga::kWhite, {255, 255, 255}},
  };
  for (const auto& [colour, rgb] : named) EXPECT_EQ(kVgaPalette[colour], rgb) << int(colour);
}

}  // namespace
}  // namespace kwibo::testing
