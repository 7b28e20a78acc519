#include "dictation/transcription/speech_locale.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/core.h>

#include "core/localized.h"
#include "platform/audio/speech_analyzer.h"

namespace korvane {

namespace {

// Identifiers compare as BCP-47 tags do: case aside, '_' as '-'.
std::string canonicalTag(std::string_view locale) {
    std::string tag(locale);
    for (char& c : tag) {
        c = c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return tag;
}

}  // namespace

std::string currentLocaleIdentifier() {
    std::string_view value;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* set = std::getenv(name);
        if (set != nullptr && *set != '\0') {
            value = set;
            break;
        }
    }
    // language[_territory][.codeset][@modifier]
    value = value.substr(0, value.find_first_of(".@"));
    if (value.empty() || value == "C" || value == "POSIX")
        return {};
    std::string tag(value);
    std::replace(tag.begin(), tag.end(), '_', '-');
    return tag;
}

std::string defaultSpeechLocale(const platform::SpeechAnalyzer& analyzer,
                                std::string_view currentLocale) {
    if (auto supported = analyzer.supportedLocale(currentLocale))
        return *supported;
    if (auto english = analyzer.supportedLocale("en-US"))
        return *english;
    return "en-US";
}

void reserveSpeechLocale(platform::SpeechAnalyzer& analyzer, const std::string& locale,
                         std::string_view currentLocale) {
    const std::vector<std::string> reserved = analyzer.reservedLocales();
    const std::string wanted = canonicalTag(locale);
    const auto same = [&](const std::string& other) { return canonicalTag(other) == wanted; };
    if (std::any_of(reserved.begin(), reserved.end(), same))
        return;
    if (reserved.size() >= analyzer.maximumReservedLocales()) {
        const std::string keep = canonicalTag(defaultSpeechLocale(analyzer, currentLocale));
        const auto other = std::find_if(reserved.begin(), reserved.end(),
                                        [&](const auto& r) { return canonicalTag(r) != keep; });
        if (other != reserved.end())
            analyzer.release(*other);
    }
    analyzer.reserve(locale);
}

bool isSpeechLocaleInstalled(const platform::SpeechAnalyzer& analyzer, std::string_view locale) {
    const auto supported = analyzer.supportedLocale(locale);
    return supported && canonicalTag(*supported) == canonicalTag(locale) &&
           analyzer.bestAvailableAudioFormat(*supported).has_value();
}

Result<void> installSpeechAssets(const platform::SpeechAnalyzer& analyzer, std::string_view locale,
                                 const std::function<void(double)>& progress) {
    if (isSpeechLocaleInstalled(analyzer, locale)) {
        if (progress)
            progress(1.0);
        return {};
    }
    return fail("speech.assetsMissing",
                fmt::format(fmt::runtime(localized("SpeechLocale",
                                                   "Speech recognition for {} isn't installed on "
                                                   "this computer. Install it with the system's "
                                                   "package manager (PocketSphinx language "
                                                   "models).")),
                            locale));
}

}  // namespace korvane
