#pragma once

#include "common/language.h"

#include <QLocale>

#include <string_view>

namespace vermil {

// The language of the checker's texts, in the window and on the command line:
// MAIN/Lang of hanko.ini in the hanko folder; while that is empty, the locale's,
// as the stamping program takes it at its first start. The checker only reads the
// settings, so it writes nothing back.
Language checkerLanguage(std::string_view hankoFolder, const QLocale& locale = QLocale::system());

} // namespace vermil
