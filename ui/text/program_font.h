#pragma once

// The program's fonts: Noto Sans for every text, with Noto Sans CJK behind it for Chinese,
// Japanese and Korean and Noto Color Emoji for emoji, and JetBrains Mono for monospaced text with
// the same fonts behind it. Han characters are drawn the way the interface language writes them:
// the CJK face of that language comes first (Japanese unless the interface is Chinese or
// Korean). Naming the fallbacks keeps a text from turning into boxes or into whatever face
// fontconfig happens to find first. Main thread, once a QGuiApplication exists.

#include <QStringList>
#include <string_view>

namespace korvane::ui {

// The families a text falls back on after its own, for `interfaceLanguage` (a language tag such
// as "ja", "zh-Hant" or "en-US").
QStringList fallbackFontFamilies(std::string_view interfaceLanguage);

// Makes Noto Sans with its fallbacks the application's font, which every view's text starts
// from, and puts the same fallbacks behind JetBrains Mono.
void installProgramFont(std::string_view interfaceLanguage);

}  // namespace korvane::ui
