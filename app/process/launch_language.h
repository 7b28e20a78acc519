#pragma once

// The interface language of a starting instance: the launch arguments "-AppleLanguages" "(code)"
// when a relaunch passed them, else the first entry of the language preference in the program's
// own defaults domain (written by AppLanguage::apply), else none: the system's own language.
// The language becomes the ICU default locale and, when the program ships a catalogue for it
// (":/i18n/korvane_<language>.qm", built from the sources, see cmake/KorvaneCatalogues.cmake),
// Qt's translator, which QML's qsTr and korvane::localized() read. Text from the command line or
// the defaults file is only accepted as a language tag (letters, digits, '-' and '_'), since it
// names a translation file to load.
//
// Main thread, before any view or formatter is made.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class QTranslator;

namespace korvane::platform {
class DefaultsReader;
}

namespace korvane::app {

// True for a language tag such as "en", "pt-BR" or "zh-Hans" (1 to 35 of letters, digits, '-'
// and '_', starting with a letter).
bool isLanguageTag(std::string_view text);

// The first language of a list written as launch arguments write it: "(pt-BR)",
// "(\"de\", en)". None when the text is no such list or its first entry is no language tag.
std::optional<std::string> parseLanguageList(std::string_view text);

// The language the process should use, from its arguments (program name first) and defaults.
std::optional<std::string> launchLanguage(std::span<const std::string> arguments,
                                          const platform::DefaultsReader& defaults);

// The system's own language as a language tag ("de-DE"), for a start without a chosen language.
std::string systemLanguage();

// Makes `code` the process's language: the ICU default locale, and a Qt translator installed on
// the application when `catalogueFolder` holds a catalogue for it (returned; keep it for the life
// of the application). Null when there is no catalogue.
std::unique_ptr<QTranslator> useInterfaceLanguage(const std::string& code,
                                                  std::string_view catalogueFolder = ":/i18n");

}  // namespace korvane::app
