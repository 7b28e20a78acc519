#include "settings/storage/kept_aside_setting.h"

#include <string>
#include <utility>

#include "core/logger.h"

namespace korvane::internal {

Result<void> keepUnreadValueAside(platform::DefaultsDomain& defaults, std::string_view key,
                                  std::optional<platform::PlistValue>& unread) {
    if (!unread)
        return {};
    const std::string base = std::string(key) + ".unreadable";
    std::string sideKey = base;
    for (int n = 2; defaults.get(sideKey); ++n)
        sideKey = base + "." + std::to_string(n);
    if (auto kept = defaults.trySet(sideKey, *unread); !kept)
        return kept;
    unread.reset();
    static const Logger logger("app.korvane", "AppSettings");
    logger.notice("The stored value of {} that could not be read whole was kept under {}", key,
                  sideKey);
    return {};
}

}  // namespace korvane::internal
