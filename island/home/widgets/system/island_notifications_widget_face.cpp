#include "island/home/widgets/system/island_notifications_widget_face.h"

#include <utility>
#include <vector>

#include "core/format/list_text.h"
#include "core/localized.h"
#include "core/format/number_text.h"
#include "tools/app_notification_history.h"

namespace korvane {

namespace {

constexpr std::size_t kNotificationsWidgetIcons = 3;

}  // namespace

IslandWidgetFace islandNotificationsWidgetFace(
    const AppNotificationHistory& history, std::string_view locale,
    const std::function<std::string(const std::string& appLocation)>& iconOf) {
    std::vector<AppNotificationHistory::App> unreadApps;
    for (AppNotificationHistory::App& app : history.apps())
        if (app.unread > 0)
            unreadApps.push_back(std::move(app));
    int unread = 0;
    for (const AppNotificationHistory::Record& record : history.records)
        if (!record.isRead)
            ++unread;

    IslandWidgetFace face;
    face.symbol = unreadApps.empty() ? "bell.fill" : "bell.badge.fill";
    face.value = formatInteger(unread, locale);
    face.tone = unread > 0 ? IslandWidgetFace::Tone::plain : IslandWidgetFace::Tone::dim;
    if (unreadApps.empty()) {
        face.caption = localized("IslandNotificationsWidget", "Nothing new");
    } else {
        std::vector<std::string> names;
        for (const AppNotificationHistory::App& app : unreadApps)
            names.push_back(app.name);
        face.caption = conjunctionList(names, locale);
    }
    for (std::size_t i = 0; i < unreadApps.size() && i < kNotificationsWidgetIcons; ++i)
        face.accessoryIcons.push_back(
            appNotificationIcon(unreadApps[i].url, unreadApps[i].icon, iconOf));
    return face;
}

}  // namespace korvane
