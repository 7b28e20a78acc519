#include "settings/shortcuts/shortcut_owner.h"

#include <fmt/core.h>

#include "core/localized.h"
#include "settings/shortcuts/shortcut_table.h"

namespace korvane {

std::string ShortcutOwner::title() const {
    if (kind_ == Kind::assistantPanel) {
        return fmt::format(fmt::runtime(localized("ShortcutOwner", "{} (in panel)")),
                           korvane::title(action_));
    }
    return localized("ShortcutOwner", shortcutEntry(kind_).title);
}

}  // namespace korvane
