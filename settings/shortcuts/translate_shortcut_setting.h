#pragma once

// TranslateShortcutSetting: the setting `translateShortcut`, an optional shortcut with a default
// (clearing it stores empty data, so that it stays cleared across runs). Clearing a shortcut that
// was set also keeps the old one in `lastTranslateShortcut`, from which a control that turns
// translation back on restores it; setting a new shortcut leaves that memory alone. Main thread
// only.

#include <optional>
#include <string_view>
#include <utility>

#include "settings/shortcuts/shortcut_storage.h"
#include "settings/storage/setting.h"

namespace korvane {

class TranslateShortcutSetting : public DefaultedShortcutSetting {
public:
    // `last` is the lastTranslateShortcut setting; it must outlive this one.
    TranslateShortcutSetting(platform::DefaultsDomain& defaults, std::string_view key,
                             std::optional<Shortcut> initial, OptionalShortcutSetting& last)
        : DefaultedShortcutSetting(defaults, key, std::move(initial)), last_(last) {}

    void set(std::optional<Shortcut> shortcut) {
        const std::optional<Shortcut> previous = get();
        DefaultedShortcutSetting::set(std::move(shortcut));
        if (auto kept = lastTranslateShortcutAfter(previous, get()))
            last_.set(std::move(kept));
    }

private:
    OptionalShortcutSetting& last_;
};

}  // namespace korvane
