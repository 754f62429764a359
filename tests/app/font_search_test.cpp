/*
 * Checks in which folders the font file is looked for, and which file is then taken. FontFolders
 * is tested on paths alone, turning a FontPlaces into an ordered list. FindFont is tested on real
 * folders: for each case the fixture's Make builds a new tree, makes it the current folder and
 * fills places_ and folders_, so Make has to run before FindFont. The result holds either a font
 * file and an empty failure, or no file and a message naming the folders tried.
 */
#include "app/font_search.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace kwibo {
namespace {

namespace fs = std::filesystem;
using Folders = std::vector<fs::path>;

// The places are filled by position: current folder, installed folder, data home, the
// colon-separated data folders, and the user's home. The expected folders are compared in order,
// so a right set in a wrong order fails.
struct FolderCase {
  const char* what;
  FontPlaces places;
  Folders folders;
};

TEST(FontFolders, FollowTheCurrentFolderTheInstallationAndTheXdgDataFolders) {
  // An empty or relative data home gives way to .local/share below the user's home, and an empty
  // list of data folders to /usr/local/share and /usr/share. Entries of that list are dropped one
  // by one: of "relative::/one//:." only /one is left, giving /one/kwibo. With neither a data home
  // nor a user's home, that step of the search drops out.
  const FolderCase cases[] = {
      {"the defaults",
       {"/home/ann/games", "/opt/kwibo/share/kwibo", "", "", "/home/ann"},
       {"/home/ann/games", "/opt/kwibo/share/kwibo", "/home/ann/.local/share/kwibo",
        "/usr/local/share/kwibo", "/usr/share/kwibo"}},
      {"both variables set",
       {"/w", "/opt/kwibo/share/kwibo", "/data/home", "/one:/two/", "/home/ann"},
       {"/w", "/opt/kwibo/share/kwibo", "/data/home/kwibo", "/one/kwibo", "/two/kwibo"}},
      {"relative and empty entries are ignored",
       {"/w", "/i", "data/home", "relative::/one//:.", "/home/ann"},
       {"/w", "/i", "/home/ann/.local/share/kwibo", "/one/kwibo"}},
      {"no home, and the binary's folder not known",
       {"/w", "", "", "/one", ""},
       {"/w", "/one/kwibo"}},
      {"a folder named twice is tried once, where it first comes",
       {"/usr/share/kwibo", "/usr/share/kwibo", "/usr/share", "/usr/local/share:/usr/share",
        "/root"},
       {"/usr/share/kwibo", "/usr/local/share/kwibo"}},
  };
  for (const FolderCase& c : cases) EXPECT_EQ(FontFolders(c.places), c.folders) << c.what;
}

// Five folders in search order, each given one kind of entry named system.cpf.
enum class Entry { kNone, kFont, kEmptyFile, kFolder, kLinkLoop };

// The entries may be fewer than five; the folders left over are then not created at all, whereas
// kNone creates the folder but puts no font in it.
struct SearchCase {
  const char* what;
  std::vector<Entry> entries;  // current, installed, data home, data dirs one and two
  int found;                   // the index of the folder whose font is taken, -1 for none
  std::string tried;           // with none: what the message says of the folders, in order
};

class FontSearchTest : public ::testing::Test {
 protected:
  // The folders of the search in a fresh folder below the test's own, which
  // becomes the current folder.
  void Make(const std::string& name, const std::vector<Entry>& entries) {
    // Each case has its own name, so no font from an earlier case can be found by a later one.
    const fs::path root = folder_.path() / name;
    fs::create_directory(root);
    fs::current_path(root);
    // The data home and data folders are given without their last part, since the search itself
    // adds "kwibo"; folders_ holds the finished paths. The user's home can stay empty because a
    // data home is set.
    places_ = {root, root / "installed", (root / "home").string(),
               (root / "one").string() + ":" + (root / "two").string(), ""};
    folders_ = {root, root / "installed", root / "home/kwibo", root / "one/kwibo",
                root / "two/kwibo"};
    for (std::size_t i = 0; i < entries.size(); ++i) {
      fs::create_directories(folders_[i]);
      const fs::path font = folders_[i] / "system.cpf";
      switch (entries[i]) {
        case Entry::kNone:
          break;
        case Entry::kFont:
          std::ofstream(font, std::ios::binary) << std::string(4105, '\x5a');
          break;
        case Entry::kEmptyFile:
          // Opening the stream is enough to create the file, which stays at zero bytes.
          std::ofstream(font, std::ios::binary).flush();
          break;
        case Entry::kFolder:
          fs::create_directory(font);
          break;
        case Entry::kLinkLoop:
          // The link has its own path as target, so following it ends in an error, not in a file;
          // the message then says "cannot be read".
          fs::create_symlink(font, font);
          break;
      }
    }
  }

  testing::TempFolder folder_;
  FontPlaces places_;
  Folders folders_;
};

TEST_F(FontSearchTest, TakesTheFirstUsableFontOrNamesEveryFolderTried) {
  using enum Entry;
  // With {kFolder, kLinkLoop, kNone, kFont} the first three folders are passed over and index 3,
  // one/kwibo, supplies the font.
  const SearchCase cases[] = {
      {"the current folder wins", {kFont, kFont, kFont, kFont, kFont}, 0, ""},
      {"then the installation", {kNone, kFont, kFont, kNone, kFont}, 1, ""},
      {"then the data home", {kNone, kNone, kFont, kFont, kNone}, 2, ""},
      {"then the data folders in order", {kNone, kNone, kNone, kNone, kFont}, 4, ""},
      {"a short font is a font: it loads with a warning", {kNone, kEmptyFile, kFont}, 1, ""},
      {"what cannot be loaded is passed over", {kFolder, kLinkLoop, kNone, kFont}, 3, ""},
      {"nothing anywhere", {kNone, kNone, kNone, kNone, kNone}, -1, "{0}, {1}, {2}, {3}, {4}"},
      {"nothing usable",
       {kFolder, kLinkLoop, kNone, kNone, kFolder},
       -1,
       "{0} (not a regular file), {1} (cannot be read), {2}, {3}, {4} (not a regular file)"},
  };
  int number = 0;
  for (const SearchCase& c : cases) {
    Make("case" + std::to_string(++number), c.entries);
    const FontSearch search = FindFont(places_);
    if (c.found < 0) {
      EXPECT_FALSE(search.font_file.has_value()) << c.what;
      std::string tried = c.tried;
      for (std::size_t i = 0; i < folders_.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        // Puts the real folder in place of its number, so in the eighth case "{1} (cannot be
        // read)" becomes the path ending in case8/installed with the same remark. A row with found
        // -1 must contain all five marks, because replace throws when find comes back
        // empty-handed.
        tried.replace(tried.find(mark), mark.size(), folders_[i].string());
      }
      EXPECT_EQ(search.failure,
                "kwibo: the font file \"system.cpf\" not found (looked in " + tried + ")")
          << c.what;
    } else {
      // The current folder's font by its name alone, as the program always opened it.
      const fs::path expected =
          c.found == 0 ? fs::path("system.cpf") : folders_[c.found] / "system.cpf";
      EXPECT_EQ(search.font_file, expected) << c.what;
      EXPECT_EQ(search.failure, "") << c.what;
    }
  }
}

}  // namespace
}  // namespace kwibo
