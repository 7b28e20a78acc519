#include "tools/app_notification_history.h"

#include <algorithm>

#include "core/text/outside_line.h"

namespace korvane {
namespace {

bool ofApp(const AppNotificationHistory::Record& record, const std::optional<std::string>& app) {
    return !app || record.notification.appName == *app;
}

}  // namespace

std::string AppNotificationHistory::Record::headline() const {
    for (const std::string* part :
         {&notification.title, &notification.subtitle, &notification.body})
        if (!part->empty())
            return *part;
    return {};
}

std::string AppNotificationHistory::Record::detail() const {
    std::string joined;
    bool headlineSeen = false;
    for (const std::string* part :
         {&notification.title, &notification.subtitle, &notification.body}) {
        if (part->empty())
            continue;
        if (!headlineSeen) {
            headlineSeen = true;
            continue;
        }
        if (!joined.empty())
            joined += " \u2014 ";
        // Each part keeps a direction it leaves open to itself: the body after it reads as sent.
        joined += withDirectionsClosed(*part);
    }
    std::replace(joined.begin(), joined.end(), '\n', ' ');
    return joined;
}

std::vector<AppNotificationHistory::App> AppNotificationHistory::apps() const {
    std::vector<App> summaries;
    for (const Record& record : records) {
        auto app = std::find_if(summaries.begin(), summaries.end(), [&](const App& known) {
            return known.name == record.notification.appName;
        });
        if (app == summaries.end()) {
            App first;
            first.name = record.notification.appName;
            app = summaries.insert(summaries.end(), std::move(first));
        }
        if (!app->url)
            app->url = record.notification.appURL;
        if (app->icon.empty())
            app->icon = record.notification.icon;
        ++app->total;
        if (!record.isRead)
            ++app->unread;
    }
    return summaries;
}

std::vector<AppNotificationHistory::Record> AppNotificationHistory::recordsFor(
    const std::optional<std::string>& app) const {
    std::vector<Record> listed;
    std::copy_if(records.begin(), records.end(), std::back_inserter(listed),
                 [&](const Record& record) { return ofApp(record, app); });
    return listed;
}

int AppNotificationHistory::unreadCount() const {
    return static_cast<int>(std::count_if(records.begin(), records.end(),
                                          [](const Record& record) { return !record.isRead; }));
}

void AppNotificationHistory::markRead(std::string_view bannerID) {
    const auto found = std::find_if(records.begin(), records.end(), [&](const Record& record) {
        return record.notification.id == bannerID;
    });
    if (found != records.end())
        found->isRead = true;
}

void AppNotificationHistory::setRead(bool read, const Uuid& id) {
    const auto found = std::find_if(records.begin(), records.end(),
                                    [&](const Record& record) { return record.id == id; });
    if (found != records.end())
        found->isRead = read;
}

void AppNotificationHistory::remove(const Uuid& id) {
    std::erase_if(records, [&](const Record& record) { return record.id == id; });
}

void AppNotificationHistory::markAllRead(const std::optional<std::string>& app) {
    for (Record& record : records)
        if (ofApp(record, app))
            record.isRead = true;
}

void AppNotificationHistory::removeAll(const std::optional<std::string>& app) {
    std::erase_if(records, [&](const Record& record) { return ofApp(record, app); });
}

void AppNotificationHistory::insert(const IslandAppNotification& notification, WallTime arrived) {
    const auto found = std::find_if(records.begin(), records.end(), [&](const Record& record) {
        return record.notification.id == notification.id;
    });
    if (found != records.end()) {
        Record refreshed = *found;
        refreshed.notification.title = notification.title;
        refreshed.notification.subtitle = notification.subtitle;
        refreshed.notification.body = notification.body;
        refreshed.notification.bodyLines = notification.bodyLines;
        refreshed.notification.contentHeight = notification.contentHeight;
        refreshed.notification.icon = notification.icon;
        refreshed.isRead = false;
        records.erase(found);
        records.insert(records.begin(), std::move(refreshed));
        return;
    }
    records.insert(records.begin(), Record{Uuid::random(), notification, arrived, false});
    if (records.size() > kLimit)
        records.resize(kLimit);
}

}  // namespace korvane
