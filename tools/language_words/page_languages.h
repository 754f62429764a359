#pragma once

#include <string>

namespace kwibo::tools {

// The page's part that lists the game's languages (web/kwibo_language.js reads it):
// each language's code and the page's words in it, the default first.
std::string PageLanguages();

}  // namespace kwibo::tools
