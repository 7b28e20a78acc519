#include "island/views/notifications/island_notifications_page_model.h"

#include <fmt/core.h>

#include <QUrl>
#include <QVariantMap>
#include <chrono>

#include "core/format/number_text.h"
#include "core/localized.h"
#include "core/scheduling/scheduler.h"
#include "core/text/outside_line.h"
#include "core/text/unicode_text.h"
#include "island/notifications/notification_time_text.h"
#include "tools/app_notification_service.h"
#include "ui/keyed_list_model.h"
#include "ui/text/qt_string.h"

namespace korvane {
namespace {

// A count in the page's locale (the program's format locale when it names none).
QString countText(int count, std::string_view locale) {
    return QString::fromStdString(formatInteger(count, locale));
}

QString unreadCountText(int count, std::string_view locale) {
    return QString::fromStdString(
        fmt::format(fmt::runtime(localized("IslandNotificationsPage", "Unread: {}")),
                    formatInteger(count, locale)));
}

}  // namespace

IslandNotificationsPageModel::IslandNotificationsPageModel(AppNotificationService& service,
                                                           NotificationBannerWatcher& banners,
                                                           Scheduler& main, IconOf iconOf,
                                                           TextPlace place, QObject* parent)
    : QObject(parent),
      service_(service),
      banners_(banners),
      main_(main),
      iconOf_(std::move(iconOf)),
      place_(std::move(place)),
      appModel_(new KeyedListModel(QStringLiteral("key"), this)),
      rowModel_(new KeyedListModel(QStringLiteral("id"), this)) {
    // The lists keep each program's entry and each notification's row while they change, so that
    // a choice and a read mark move on their springs and a removed row plays its way out.
    const auto follow = [this] {
        appModel_->setRows(apps());
        rowModel_->setRows(rows());
    };
    connect(this, &IslandNotificationsPageModel::changed, this, follow);
    follow();
    historyWatch_ = service_.history.subscribe(
        [this](const AppNotificationHistory& history) {
            // An emptied list takes the Clear All button off the screen, and its confirmation
            // with it: the next notification shows Clear again.
            if (history.records.empty())
                endConfirming();
            emit changed();
        },
        false);
}

IslandNotificationsPageModel::~IslandNotificationsPageModel() = default;

void IslandNotificationsPageModel::offerMirrorSwitch(Setting<bool>& enabled,
                                                     Setting<bool>& keepsList) {
    mirrorEnabled_ = &enabled;
    mirrorKeepsList_ = &keepsList;
    mirrorWatches_.clear();
    mirrorWatches_.push_back(enabled.subscribe([this](bool) { emit changed(); }, false));
    mirrorWatches_.push_back(keepsList.subscribe([this](bool) { emit changed(); }, false));
    emit changed();
}

bool IslandNotificationsPageModel::mirrorOff() const {
    return mirrorEnabled_ && !mirrorEnabled_->get();
}

void IslandNotificationsPageModel::turnMirrorOn() {
    if (!mirrorEnabled_)
        return;
    // The list first: the mirror, once on, keeps what it shows from the first notification.
    mirrorKeepsList_->set(true);
    mirrorEnabled_->set(true);
}

std::optional<std::string> IslandNotificationsPageModel::shownApp() const {
    if (!app_)
        return std::nullopt;
    for (const auto& app : service_.history.get().apps())
        if (app.name == *app_)
            return app_;
    return std::nullopt;
}

QString IslandNotificationsPageModel::iconFor(const std::optional<std::string>& appURL,
                                              const std::string& ownIcon) const {
    const std::string icon = appNotificationIcon(appURL, ownIcon, iconOf_);
    return icon.empty() ? QString() : QUrl::fromLocalFile(ui::qtString(icon)).toString();
}

bool IslandNotificationsPageModel::empty() const {
    return service_.history.get().records.empty();
}

QVariantList IslandNotificationsPageModel::apps() const {
    const AppNotificationHistory& history = service_.history.get();
    const std::optional<std::string> shown = shownApp();
    const std::string& locale = place_.locale;
    const auto entry = [&locale](const QString& key, const QString& name, const QString& icon,
                                 const QString& symbol, int total, int unread, bool selected) {
        const int counted = unread >= 1 ? unread : total;
        return QVariantMap{
            {"key", key},
            {"name", name},
            {"icon", icon},
            {"symbol", symbol},
            {"count", countText(counted, locale)},
            {"unread", unread >= 1},
            {"selected", selected},
            {"accessibleValue",
             unread >= 1 ? unreadCountText(unread, locale) : countText(total, locale)},
        };
    };
    QVariantList list;
    list.push_back(entry({}, QString::fromStdString(localized("IslandNotificationsPage", "All")),
                         {}, "tray.full.fill", static_cast<int>(history.records.size()),
                         history.unreadCount(), !shown));
    for (const auto& app : history.apps())
        list.push_back(entry(QStringLiteral("app:") + ui::qtString(app.name),
                             ui::outsideQtString(app.name), iconFor(app.url, app.icon),
                             "app.badge.fill", app.total, app.unread, shown == app.name));
    return list;
}

QString IslandNotificationsPageModel::title() const {
    const std::optional<std::string> shown = shownApp();
    return shown ? ui::outsideQtString(*shown)
                 : QString::fromStdString(localized("IslandNotificationsPage", "Notifications"));
}

QString IslandNotificationsPageModel::unreadText() const {
    const auto listed = service_.history.get().recordsFor(shownApp());
    const int unread = static_cast<int>(
        std::count_if(listed.begin(), listed.end(), [](const auto& r) { return !r.isRead; }));
    return unread >= 1 ? unreadCountText(unread, place_.locale) : QString();
}

bool IslandNotificationsPageModel::showsMarkAllRead() const {
    return !unreadText().isEmpty() && !confirmingClear_;
}

QVariantList IslandNotificationsPageModel::rows() const {
    const std::optional<std::string> shown = shownApp();
    const WallTime now = main_.clock().now();
    QVariantList list;
    for (const auto& record : service_.history.get().recordsFor(shown)) {
        const IslandAppNotification& sent = record.notification;
        // Another program's words: a direction they leave open is kept to them, as they are
        // set among the page's own words.
        const std::string appName = withDirectionsClosed(sent.appName);
        const std::string headline = withDirectionsClosed(record.headline());
        const std::string detail = withDirectionsClosed(record.detail());
        std::string time =
            notificationTimeText(record.arrived, now, place_.locale, place_.timeZone);
        if (!shown)
            time = appName + " \u00B7 " + time;
        const std::string fullDate =
            notificationFullDateText(record.arrived, place_.locale, place_.timeZone);
        std::string value;
        for (const std::string& part :
             {detail, fullDate,
              record.isRead ? std::string() : localized("IslandNotificationsPage", "Unread")}) {
            if (part.empty())
                continue;
            if (!value.empty())
                value += ", ";
            value += part;
        }
        list.push_back(QVariantMap{
            {"id", ui::qtString(record.id.toString())},
            {"headline", ui::qtString(headline)},
            {"detail", ui::qtString(detail)},
            {"time", ui::qtString(time)},
            {"fullDate", ui::qtString(fullDate)},
            {"unread", !record.isRead},
            {"icon", iconFor(sent.appURL, sent.icon)},
            {"headlineRightToLeft", isRightToLeftText(headline)},
            {"detailRightToLeft", isRightToLeftText(detail)},
            {"readLabel",
             record.isRead
                 ? QString::fromStdString(localized("IslandNotificationsPage", "Mark as Unread"))
                 : QString::fromStdString(localized("IslandNotificationsPage", "Mark as Read"))},
            {"accessibleName", ui::qtString(appName + ", " + headline)},
            {"accessibleValue", ui::qtString(value)},
        });
    }
    return list;
}

void IslandNotificationsPageModel::selectApp(int index) {
    endConfirming();
    const auto apps = service_.history.get().apps();
    if (index <= 0)
        app_.reset();
    else if (index - 1 < static_cast<int>(apps.size()))
        app_ = apps[static_cast<std::size_t>(index - 1)].name;
    emit changed();
}

void IslandNotificationsPageModel::open(const QString& id) {
    if (const auto record = Uuid::parse(id.toStdString()))
        service_.openFromPage(*record, banners_);
}

void IslandNotificationsPageModel::toggleRead(const QString& id) {
    const auto record = Uuid::parse(id.toStdString());
    if (!record)
        return;
    service_.editHistory([&](AppNotificationHistory& history) {
        for (const auto& shown : history.records)
            if (shown.id == *record) {
                history.setRead(!shown.isRead, *record);
                return;
            }
    });
}

void IslandNotificationsPageModel::remove(const QString& id) {
    if (const auto record = Uuid::parse(id.toStdString()))
        service_.editHistory([&](AppNotificationHistory& history) { history.remove(*record); });
}

void IslandNotificationsPageModel::markAllRead() {
    const std::optional<std::string> shown = shownApp();
    service_.editHistory([&](AppNotificationHistory& history) { history.markAllRead(shown); });
}

void IslandNotificationsPageModel::clear() {
    confirmingClear_ = true;
    confirmationEnd_ = main_.after(std::chrono::seconds(4), [this] {
        confirmingClear_ = false;
        emit changed();
    });
    emit changed();
}

void IslandNotificationsPageModel::clearAll() {
    const std::optional<std::string> shown = shownApp();
    endConfirming();
    service_.editHistory([&](AppNotificationHistory& history) { history.removeAll(shown); });
    emit changed();
}

void IslandNotificationsPageModel::endConfirming() {
    confirmingClear_ = false;
    confirmationEnd_ = {};
}

}  // namespace korvane

#include "moc_island_notifications_page_model.cpp"
