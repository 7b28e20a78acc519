#include "island/views/reminders/island_reminders_sidebar_model.h"

#include <QVariantMap>
#include <algorithm>
#include <utility>

#include "core/scheduling/scheduler.h"
#include "island/pages/island_reminders_navigation.h"
#include "island/reminders/island_reminder_texts.h"
#include "island/reminders/island_reminder_tints.h"
#include "island/views/reminders/island_reminder_colors.h"
#include "island/views/reminders/island_reminder_numbers.h"
#include "settings/app_settings.h"
#include "tools/reminders/reminder_calendar.h"
#include "tools/reminders/reminders_service.h"

namespace korvane {
namespace {

using ScopeKind = ReminderScope::Kind;

constexpr ScopeKind kTileScopes[] = {ScopeKind::today, ScopeKind::scheduled, ScopeKind::all,
                                     ScopeKind::completed};

}  // namespace

IslandRemindersSidebarModel::IslandRemindersSidebarModel(RemindersService& service,
                                                         IslandRemindersNavigation& navigation,
                                                         AppSettings& settings,
                                                         Scheduler& mainQueue,
                                                         std::function<void()> openRemindersApp,
                                                         QObject* parent)
    : QObject(parent),
      service_(service),
      navigation_(navigation),
      mainQueue_(mainQueue),
      openRemindersApp_(std::move(openRemindersApp)) {
    watches_.push_back(service_.reminders.subscribe([this](const auto&) { rebuild(); }));
    watches_.push_back(service_.lists.subscribe([this](const auto&) { rebuild(); }));
    watches_.push_back(
        settings.remindersHiddenListIDs.subscribe([this](const auto&) { rebuild(); }));
    watches_.push_back(navigation_.scope.subscribe([this](const auto&) { rebuild(); }));
    rebuild();
    armDay();
}

IslandRemindersSidebarModel::~IslandRemindersSidebarModel() = default;

void IslandRemindersSidebarModel::rebuild() {
    const WallTime now = service_.now();
    const ReminderCalendar calendar = service_.calendar();
    const ReminderScope& scope = navigation_.scope.get();
    const std::vector<ReminderItem> visible = service_.visibleReminders();

    tiles_.clear();
    for (const ScopeKind kind : kTileScopes) {
        QColor tint = reminderWhite(1);
        std::optional<std::int64_t> count;
        QString symbol;
        switch (kind) {
            case ScopeKind::today:
                symbol = QStringLiteral("calendar");
                tint = reminderQColor(kReminderAccent);
                count = service_.dueToday();
                break;
            case ScopeKind::scheduled:
                symbol = QStringLiteral("calendar.badge.clock");
                tint = reminderQColor(kReminderScheduledTint);
                count = service_.scheduledCount();
                break;
            case ScopeKind::all:
                symbol = QStringLiteral("tray.fill");
                tint = QColor::fromRgbF(0.36f, 0.36f, 0.36f);
                count = static_cast<std::int64_t>(visible.size());
                break;
            case ScopeKind::completed:
                symbol = QStringLiteral("checkmark");
                tint = QColor::fromRgbF(0.52f, 0.52f, 0.52f);
                break;
            case ScopeKind::list:
                break;
        }
        tiles_.push_back(QVariantMap{
            {"symbol", symbol},
            {"title", QString::fromStdString(reminderScopeName(kind, now, calendar))},
            {"hasCount", count.has_value()},
            {"countText", count ? reminderCountText(*count) : QString()},
            {"tint", tint},
            {"selected", scope.kind == kind},
        });
    }

    lists_.clear();
    const std::vector<ReminderList>& all = service_.lists.get();
    for (const ReminderList& list : service_.visibleLists()) {
        const auto count = std::count_if(visible.begin(), visible.end(),
                                         [&](const ReminderItem& item) {
                                             return item.listID == list.id;
                                         });
        lists_.push_back(QVariantMap{
            {"id", QString::fromStdString(list.id)},
            {"name", QString::fromStdString(list.displayName(all))},
            {"color", reminderQColor(list.color)},
            {"hasCount", count >= 1},
            {"countText", reminderCountText(static_cast<std::int64_t>(count))},
            {"selected", scope.kind == ScopeKind::list && scope.listID == list.id},
        });
    }
    emit changed();
}

void IslandRemindersSidebarModel::armDay() {
    const ReminderCalendar calendar = service_.calendar();
    const WallTime now = service_.now();
    const std::optional<WallTime> tomorrow = calendar.addingDays(calendar.startOfDay(now), 1);
    if (!tomorrow)
        return;
    day_ = mainQueue_.after(*tomorrow - now, [this] {
        rebuild();
        armDay();
    });
}

void IslandRemindersSidebarModel::selectTile(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(kTileScopes)))
        return;
    navigation_.scope.set(ReminderScope::of(kTileScopes[index]));
    navigation_.expanded.set(std::nullopt);
    navigation_.renaming.set(std::nullopt);
}

void IslandRemindersSidebarModel::selectList(const QString& id) {
    navigation_.scope.set(ReminderScope::list(id.toStdString()));
    navigation_.expanded.set(std::nullopt);
    navigation_.renaming.set(std::nullopt);
}

void IslandRemindersSidebarModel::openRemindersApp() const {
    if (openRemindersApp_)
        openRemindersApp_();
}

}  // namespace korvane

#include "moc_island_reminders_sidebar_model.cpp"
