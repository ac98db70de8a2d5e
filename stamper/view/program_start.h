#pragma once

#include "common/language.h"

#include <string>
#include <string_view>

namespace vermil {

// The language of the stamping program, taken when it starts, before any window:
// MAIN/Lang of the hanko folder's settings, else Japanese on a Japanese locale
// and English otherwise, written back when it was missing. Without a documents
// folder the locale decides and nothing is written.
std::string programStartLanguage();

// The language of the window, its menus and its messages: the document's setting,
// else the one taken at the start; English only for "English".
Language windowLanguage(std::string_view documentLanguage, std::string_view atStart);

} // namespace vermil
