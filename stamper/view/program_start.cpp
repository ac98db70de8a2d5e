#include "stamper/view/program_start.h"

#include "common/cp932.h"
#include "common/hanko_folders.h"
#include "common/hanko_settings.h"

#include <QLocale>

namespace vermil {

std::string programStartLanguage() {
    const QLocale locale = QLocale::system();
    const auto documents = locateDocumentsFolder();
    if (!documents)
        return languageOfLocale(locale);
    const HankoSettings settings(nativePath(settingsFilePath(*documents)));
    return languageAtStart(settings, locale);
}

Language windowLanguage(std::string_view documentLanguage, std::string_view atStart) {
    return resourceLanguageOf(documentLanguage.empty() ? atStart : documentLanguage);
}

} // namespace vermil
