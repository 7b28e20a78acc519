#include "app/process/app_language.h"

#include <algorithm>
#include <array>

#include "core/logger.h"
#include "platform/files/defaults_store.h"
#include "platform/windows/workspace.h"

namespace korvane::app {

namespace {

const Logger& appLanguageLogger() {
    static const Logger logger("app.korvane", "AppLanguage");
    return logger;
}

}  // namespace

std::span<const AppLanguage> AppLanguage::all() {
    static const std::array<AppLanguage, 12> rows{{
        {"", "System Default"},
        {"en", "English"},
        {"de", "Deutsch"},
        {"fr", "Français"},
        {"es", "Español"},
        {"it", "Italiano"},
        {"pt-BR", "Português (Brasil)"},
        {"pl", "Polski"},
        {"uk", "Українська"},
        {"ja", "日本語"},
        {"ko", "한국어"},
        {"zh-Hans", "简体中文"},
    }};
    return rows;
}

void AppLanguage::apply(platform::DefaultsDomain& defaults, std::string_view code) {
    if (code.empty()) {
        defaults.remove(kLanguagePreferenceKey);
    } else {
        defaults.set(kLanguagePreferenceKey,
                     platform::PlistArray{platform::PlistValue(std::string(code))});
    }
    if (auto saved = defaults.flush(); !saved) {
        appLanguageLogger().error("Could not save the interface language: {}",
                                  saved.error().message);
    }
}

std::string AppLanguage::storedCode(const platform::DefaultsReader& defaults) {
    return defaults.textFor(kStoredChoiceKey).value_or(std::string());
}

const AppLanguage& AppLanguage::current(const platform::DefaultsReader& defaults) {
    const auto code = storedCode(defaults);
    const auto rows = all();
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [&](const AppLanguage& row) { return row.code == code; });
    return found == rows.end() ? systemDefault() : *found;
}

bool AppLanguage::select(platform::DefaultsDomain& defaults, std::string_view code) {
    if (storedCode(defaults) == code)
        return false;
    defaults.set(kStoredChoiceKey, std::string(code));
    apply(defaults, code);
    return true;
}

std::vector<std::string> AppLanguage::relaunchArguments(const platform::DefaultsReader& defaults) {
    const auto code = storedCode(defaults);
    if (code.empty())
        return {};
    return {std::string(kLanguageArgument), "(" + code + ")"};
}

Result<void> AppLanguage::relaunch(const platform::DefaultsReader& defaults,
                                   platform::Workspace& workspace) {
    auto launched = workspace.launchNewInstance(relaunchArguments(defaults));
    if (!launched)
        appLanguageLogger().error("Could not reopen Korvane: {}", launched.error().message);
    return launched;
}

}  // namespace korvane::app
