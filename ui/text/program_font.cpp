#include "ui/text/program_font.h"

#include <QFont>
#include <QGuiApplication>
#include <QString>

namespace korvane::ui {

namespace {

constexpr const char* kSystemFamily = "Noto Sans";
constexpr const char* kMonospaceFamily = "JetBrains Mono";

// The Noto Sans CJK face that writes Han characters as `language` does.
QString cjkFamilyFor(std::string_view language) {
    const QString tag = QString::fromUtf8(language.data(), static_cast<qsizetype>(language.size()))
                            .replace(QLatin1Char('_'), QLatin1Char('-'))
                            .toLower();
    const auto is = [&tag](const char* prefix) {
        const QString start = QString::fromLatin1(prefix);
        return tag == start || tag.startsWith(start + QLatin1Char('-'));
    };
    if (is("ko"))
        return QStringLiteral("Noto Sans CJK KR");
    if (is("zh-hk") || is("zh-mo") || is("zh-hant-hk"))
        return QStringLiteral("Noto Sans CJK HK");
    if (is("zh-hant") || is("zh-tw"))
        return QStringLiteral("Noto Sans CJK TC");
    if (is("zh"))
        return QStringLiteral("Noto Sans CJK SC");
    return QStringLiteral("Noto Sans CJK JP");
}

}  // namespace

QStringList fallbackFontFamilies(std::string_view interfaceLanguage) {
    QStringList families{cjkFamilyFor(interfaceLanguage)};
    for (const char* face : {"Noto Sans CJK JP", "Noto Sans CJK SC", "Noto Sans CJK TC",
                             "Noto Sans CJK HK", "Noto Sans CJK KR"}) {
        if (!families.contains(QLatin1String(face)))
            families.append(QString::fromLatin1(face));
    }
    families.append(QStringLiteral("Noto Color Emoji"));
    return families;
}

void installProgramFont(std::string_view interfaceLanguage) {
    const QStringList fallbacks = fallbackFontFamilies(interfaceLanguage);
    QFont font = QGuiApplication::font();
    font.setFamilies(QStringList{QString::fromLatin1(kSystemFamily)} + fallbacks);
    QGuiApplication::setFont(font);
    // A text that names its own family (monospaced code) has the same fallbacks.
    QFont::removeSubstitutions(QString::fromLatin1(kMonospaceFamily));
    QFont::insertSubstitutions(QString::fromLatin1(kMonospaceFamily), fallbacks);
}

}  // namespace korvane::ui
