#include "checker_language.h"

#include "common/cp932.h"
#include "common/hanko_folders.h"
#include "common/hanko_settings.h"

namespace vermil {

Language checkerLanguage(std::string_view hankoFolder, const QLocale& locale) {
    const HankoSettings settings(nativePath(settingsFilePath(hankoFolder)));
    const std::string stored = settings.lang();
    return languageOf(stored.empty() ? languageOfLocale(locale) : stored);
}

} // namespace vermil
