#pragma once

#include <string>
#include <string_view>

namespace kwibo::tools {

// The desktop entry's template with its language lines filled in: the line
// @KWIBO_LANGUAGE_WORDS@ becomes the entry's generic name, comment and
// keywords in every language, @KWIBO_LANGUAGE_ACTIONS@ an action for every
// language but the default, which the entry itself starts. Desktop entries
// take English untagged and the others as translations of it.
std::string DesktopEntry(std::string_view entry_template);

}  // namespace kwibo::tools
