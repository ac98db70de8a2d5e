#include "language.h"

namespace vermil {

Language languageOf(std::string_view settingValue) {
    return settingValue == "Japanese" ? Language::Japanese : Language::English;
}

Language resourceLanguageOf(std::string_view settingValue) {
    return settingValue == "English" ? Language::English : Language::Japanese;
}

std::string_view settingValueOf(Language language) {
    return language == Language::Japanese ? "Japanese" : "English";
}

} // namespace vermil
