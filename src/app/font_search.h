// The font search: the folders the font file is looked for in, in order.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kwibo {

// What the font search starts from, as the program finds it when it starts.
struct FontPlaces {
  std::filesystem::path current_folder;  // absolute
  // The installed data folder beside the running binary (InstalledDataFolder);
  // empty when the binary's folder is not known.
  std::filesystem::path installed_data_folder;
  // The environment's values, empty when unset.
  std::string xdg_data_home;
  std::string xdg_data_dirs;
  std::string home;
};

// The game's data folder of an installation whose binary lies in
// program_folder: the way from the binary folder to the data folder is fixed
// when the program is built, so a prefix moved as a whole still finds its font.
std::filesystem::path InstalledDataFolder(const std::filesystem::path& program_folder);

// The folders that may hold the font, in the order they are tried, each once:
// the current folder, the installed data folder, $XDG_DATA_HOME/kwibo (by
// default ~/.local/share/kwibo) and $XDG_DATA_DIRS/kwibo for each of its
// folders (by default /usr/local/share and /usr/share). As the XDG base
// directory rules say, a relative folder in those variables is ignored.
std::vector<std::filesystem::path> FontFolders(const FontPlaces& places);

struct FontSearch {
  // The first usable font file; the current folder's by its name alone.
  std::optional<std::filesystem::path> font_file;
  // Without one: the line that names every folder tried.
  std::string failure;
};

// Tries the folders in order and takes the first font file that opens as a
// regular, readable file. Nothing is created or changed.
FontSearch FindFont(const FontPlaces& places);

}  // namespace kwibo
