#include "app/root/program_emoji_catalogue.h"

#include <unicode/locid.h>

#include <QDir>
#include <QFile>
#include <QLocale>

#include "core/format/format_locale.h"
#include "core/logger.h"
#include "tools/emoji/emoji_catalog.h"
#include "ui/text/emoji_rendering.h"

namespace korvane::app {

namespace {

const QString kEmojiFolder = QStringLiteral(":/korvane/Emoji/");

std::optional<std::string> readEmojiResource(const std::string& name) {
    QFile file(kEmojiFolder + QString::fromStdString(name));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The interface language first (the format locale the program set from it at start), then the
// desktop's own languages: the picker's words are those of the texts around them.
std::vector<std::string> userLanguages() {
    std::vector<std::string> languages;
    UErrorCode status = U_ZERO_ERROR;
    const std::string interface =
        icu::Locale(userFormatLocale().c_str()).toLanguageTag<std::string>(status);
    if (U_SUCCESS(status) && !interface.empty() && interface != "und")
        languages.push_back(interface);
    for (const QString& language : QLocale::system().uiLanguages())
        languages.push_back(language.toStdString());
    return languages;
}

}  // namespace

std::vector<std::string> programEmojiLocalizations() {
    std::vector<std::string> languages;
    const QStringList files = QDir(kEmojiFolder).entryList({QStringLiteral("*.json")}, QDir::Files);
    for (const QString& file : files)
        if (file != QStringLiteral("emoji.json"))
            languages.push_back(file.chopped(5).toStdString());
    return languages;
}

std::shared_ptr<const EmojiCatalog> loadProgramEmojiCatalogue() {
    const std::vector<std::string> localizations = programEmojiLocalizations();
    const std::vector<std::string> preferred = userLanguages();
    // The best of the user's languages that has a words file; else English.
    std::string first = "en";
    if (!preferred.empty()) {
        const auto best = emojiCatalogLanguages("en", {preferred.front()}, localizations);
        if (best.size() > 1)
            first = best[1];
    }
    auto catalogue = EmojiCatalog::load(readEmojiResource,
                                        emojiCatalogLanguages(first, preferred, localizations),
                                        ui::rendersAsEmoji);
    if (!catalogue) {
        Logger("app.korvane", "Emoji").error("The emoji catalogue cannot be read");
        return nullptr;
    }
    return std::make_shared<const EmojiCatalog>(std::move(*catalogue));
}

}  // namespace korvane::app
