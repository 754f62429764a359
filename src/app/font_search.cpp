// Where the font file is looked for, folder by folder, and which one is found.
#include "app/font_search.h"

#include <algorithm>

#include "app/program.h"
#include "platform/util/binary_file.h"

namespace kwibo {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDefaultDataDirs = "/usr/local/share/:/usr/share/";

void AddOnce(std::vector<fs::path>& folders, const fs::path& folder) {
  fs::path normal = folder.lexically_normal();
  if (!normal.has_filename() && normal.has_relative_path()) normal = normal.parent_path();
  for (const fs::path& known : folders) {
    if (known == normal) return;
  }
  folders.push_back(normal);
}

// The kwibo folder below a base folder named by the environment, if it is absolute.
void AddGameFolderOf(std::vector<fs::path>& folders, const std::string& base) {
  if (fs::path(base).is_absolute()) AddOnce(folders, fs::path(base) / "kwibo");
}

std::string DataHome(const FontPlaces& places) {
  if (fs::path(places.xdg_data_home).is_absolute()) return places.xdg_data_home;
  if (fs::path(places.home).is_absolute()) return (fs::path(places.home) / ".local/share").string();
  return "";
}

// Whether the font file opens as the loader will open it, and if not, why
// (nothing to say when it is not there at all).
struct FontCheck {
  bool usable = false;
  std::string why_not;
};

FontCheck CheckFont(const fs::path& font_file) {
  try {
    const BinaryFile file(font_file.string());
    return {true, ""};
  } catch (const FileError& error) {
    if (error.kind() == FileError::Kind::kMissing) return {};
    if (error.kind() == FileError::Kind::kNotRegular) return {false, "not a regular file"};
    return {false, "cannot be read"};
  }
}

}  // namespace

fs::path InstalledDataFolder(const fs::path& program_folder) {
  return (program_folder / KWIBO_DATA_FROM_PROGRAM).lexically_normal();
}

std::vector<fs::path> FontFolders(const FontPlaces& places) {
  std::vector<fs::path> folders;
  AddOnce(folders, places.current_folder);
  if (!places.installed_data_folder.empty()) AddOnce(folders, places.installed_data_folder);
  AddGameFolderOf(folders, DataHome(places));
  const std::string dirs = places.xdg_data_dirs.empty() ? kDefaultDataDirs : places.xdg_data_dirs;
  for (std::size_t start = 0; start <= dirs.size();) {
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    AddGameFolderOf(folders, dirs.substr(start, end - start));
    start = end + 1;
  }
  return folders;
}

FontSearch FindFont(const FontPlaces& places) {
  const std::vector<fs::path> folders = FontFolders(places);
  std::string tried;
  for (std::size_t i = 0; i < folders.size(); ++i) {
    // The current folder's font is opened by its name, as it always was.
    const fs::path font_file = i == 0 ? fs::path(kFontFileName) : folders[i] / kFontFileName;
    const FontCheck check = CheckFont(font_file);
    if (check.usable) return {font_file, ""};
    if (!tried.empty()) tried += ", ";
    tried += folders[i].string();
    if (!check.why_not.empty()) tried += " (" + check.why_not + ")";
  }
  return {std::nullopt, "kwibo: the font file \"" + std::string(kFontFileName) +
                            "\" not found (looked in " + tried + ")"};
}

}  // namespace kwibo
