#include "app/process/launch_language.h"

#include <unicode/locid.h>

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <algorithm>
#include <cctype>

#include "app/process/app_language.h"
#include "core/logger.h"
#include "platform/files/defaults_store.h"

namespace korvane::app {

namespace {

const Logger& launchLanguageLogger() {
    static const Logger logger("app.korvane", "AppLanguage");
    return logger;
}

std::string_view trim(std::string_view text) {
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace

bool isLanguageTag(std::string_view text) {
    if (text.empty() || text.size() > 35 || !std::isalpha(static_cast<unsigned char>(text[0])))
        return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
}

std::optional<std::string> parseLanguageList(std::string_view text) {
    text = trim(text);
    if (text.size() < 2 || text.front() != '(' || text.back() != ')')
        return std::nullopt;
    text = text.substr(1, text.size() - 2);
    auto first = trim(text.substr(0, text.find(',')));
    if (first.size() >= 2 && first.front() == '"' && first.back() == '"')
        first = first.substr(1, first.size() - 2);
    if (!isLanguageTag(first))
        return std::nullopt;
    return std::string(first);
}

std::optional<std::string> launchLanguage(std::span<const std::string> arguments,
                                          const platform::DefaultsReader& defaults) {
    // The last occurrence wins, as with any repeated option.
    for (std::size_t i = arguments.size(); i-- > 1;) {
        if (arguments[i - 1] == AppLanguage::kLanguageArgument) {
            if (auto code = parseLanguageList(arguments[i]))
                return code;
            launchLanguageLogger().warning("Ignoring the launch language {}: not a language list",
                                           privateValue(arguments[i]));
            break;
        }
    }
    const auto preference = defaults.arrayFor(AppLanguage::kLanguagePreferenceKey);
    if (preference && !preference->empty()) {
        if (const auto* code = preference->front().as<std::string>(); code && isLanguageTag(*code))
            return *code;
    }
    return std::nullopt;
}

std::string systemLanguage() {
    return QLocale::system().bcp47Name().toStdString();
}

std::unique_ptr<QTranslator> useInterfaceLanguage(const std::string& code,
                                                  std::string_view catalogueFolder) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale::forLanguageTag(code, status), status);
    if (U_FAILURE(status))
        launchLanguageLogger().warning("ICU has no locale for {}: {}", code, u_errorName(status));

    // Qt's own formats (QLocale()) follow the interface language too, as ICU's do.
    const QLocale locale(QString::fromStdString(code));
    QLocale::setDefault(locale);
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, QStringLiteral("korvane"), QStringLiteral("_"),
                          QString::fromUtf8(catalogueFolder.data(),
                                            static_cast<qsizetype>(catalogueFolder.size())))) {
        launchLanguageLogger().info("Interface language {}; no translation, texts stay in English",
                                    code);
        return nullptr;
    }
    QCoreApplication::installTranslator(translator.get());
    launchLanguageLogger().info("Interface language {}", code);
    return translator;
}

}  // namespace korvane::app
