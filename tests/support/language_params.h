#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/languages.h"

namespace kwibo::testing {

// The languages of the list, for a test to take one at a time: all of them,
// or the translations alone (all but the default, Dutch).
inline std::vector<const Language*> EveryLanguage() {
  std::vector<const Language*> languages;
  for (const Language& language : Languages()) languages.push_back(&language);
  return languages;
}

inline std::vector<const Language*> EveryTranslation() {
  std::vector<const Language*> translations = EveryLanguage();
  translations.erase(translations.begin());
  return translations;
}

// The test's name after the language's: TextFit.Fits/German.
inline std::string LanguageName(const ::testing::TestParamInfo<const Language*>& info) {
  return std::string(info.param->name);
}

}  // namespace kwibo::testing
