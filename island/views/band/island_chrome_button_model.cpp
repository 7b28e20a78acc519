#include "island/views/band/island_chrome_button_model.h"

#include "core/format/format_locale.h"
#include "island/island_model.h"
#include "island/tools/island_tool_requests.h"
#include "tools/app_notification_history.h"
#include "tools/reminders/reminders_service.h"

namespace korvane {
namespace {

double bandHeight(const IslandMetrics& metrics) {
    return metrics.edgeInset - metrics.bandInset;
}

}  // namespace

IslandChromeButtonModel::~IslandChromeButtonModel() = default;

QColor IslandChromeButtonModel::colour(const IslandChromeTint& tint) {
    return QColor::fromRgbF(static_cast<float>(tint.color.red),
                            static_cast<float>(tint.color.green),
                            static_cast<float>(tint.color.blue), static_cast<float>(tint.opacity));
}

void IslandChromeButtonModel::show(IslandChromeButtonLook look, double stripHeight) {
    if (look == look_ && stripHeight == stripHeight_)
        return;
    look_ = std::move(look);
    stripHeight_ = stripHeight;
    emit lookChanged();
}

void IslandChromeButtonModel::recheck() {
    if (recheck_)
        recheck_();
}

void IslandChromeButtonModel::click() {
    if (click_)
        click_();
}

std::unique_ptr<IslandChromeButtonModel> IslandChromeButtonModel::bandTab(
    IslandModel& model, IslandTab tab, std::function<void()> open) {
    std::unique_ptr<IslandChromeButtonModel> button(new IslandChromeButtonModel);
    auto* self = button.get();
    const auto refresh = [self, &model, tab] {
        self->show(islandBandTabLook(tab, model.tab.get() == tab), bandHeight(model.metrics.get()));
    };
    refresh();
    self->watches_.push_back(model.tab.subscribe([refresh](IslandTab) { refresh(); }));
    self->watches_.push_back(
        model.metrics.subscribe([refresh](const IslandMetrics&) { refresh(); }));
    if (open)
        self->click_ = std::move(open);
    else
        self->click_ = [&model, tab] { model.animate(kIslandSpringC, [&] { model.show(tab); }); };
    return button;
}

std::unique_ptr<IslandChromeButtonModel> IslandChromeButtonModel::notificationsTab(
    IslandModel& model, Observable<AppNotificationHistory>& history, std::function<void()> open) {
    std::unique_ptr<IslandChromeButtonModel> button(new IslandChromeButtonModel);
    auto* self = button.get();
    const auto refresh = [self, &model, &history] {
        self->show(islandNotificationsTabLook(model.tab.get() == IslandTab::notifications,
                                              history.get().unreadCount(), userFormatLocale()),
                   bandHeight(model.metrics.get()));
    };
    refresh();
    self->watches_.push_back(model.tab.subscribe([refresh](IslandTab) { refresh(); }));
    self->watches_.push_back(
        model.metrics.subscribe([refresh](const IslandMetrics&) { refresh(); }));
    self->watches_.push_back(
        history.subscribe([refresh](const AppNotificationHistory&) { refresh(); }));
    self->click_ = std::move(open);
    return button;
}

std::unique_ptr<IslandChromeButtonModel> IslandChromeButtonModel::remindersTab(
    IslandModel& model, RemindersService& service, std::function<void()> open) {
    std::unique_ptr<IslandChromeButtonModel> button(new IslandChromeButtonModel);
    auto* self = button.get();
    const auto refresh = [self, &model, &service] {
        const int due =
            service.standing.get() == ReminderAccessStanding::granted ? service.dueToday() : 0;
        self->show(islandRemindersTabLook(model.tab.get() == IslandTab::reminders, due,
                                          userFormatLocale()),
                   bandHeight(model.metrics.get()));
    };
    refresh();
    self->watches_.push_back(model.tab.subscribe([refresh](IslandTab) { refresh(); }));
    self->watches_.push_back(
        model.metrics.subscribe([refresh](const IslandMetrics&) { refresh(); }));
    self->watches_.push_back(
        service.standing.subscribe([refresh](ReminderAccessStanding) { refresh(); }));
    self->watches_.push_back(
        service.reminders.subscribe([refresh](const std::vector<ReminderItem>&) { refresh(); }));
    self->watches_.push_back(
        service.lists.subscribe([refresh](const std::vector<ReminderList>&) { refresh(); }));
    self->click_ = std::move(open);
    return button;
}

std::unique_ptr<IslandChromeButtonModel> IslandChromeButtonModel::pin(
    IslandModel& model, std::function<IslandToolRequests*()> tools) {
    std::unique_ptr<IslandChromeButtonModel> button(new IslandChromeButtonModel);
    auto* self = button.get();
    const auto refresh = [self, &model] {
        self->show(islandPinButtonLook(model.isPinned.get()), bandHeight(model.metrics.get()));
    };
    refresh();
    self->watches_.push_back(model.isPinned.subscribe([refresh](bool) { refresh(); }));
    self->watches_.push_back(
        model.metrics.subscribe([refresh](const IslandMetrics&) { refresh(); }));
    self->click_ = [tools = std::move(tools)] {
        if (IslandToolRequests* found = tools ? tools() : nullptr)
            found->press(IslandTool::pin);
    };
    return button;
}

std::unique_ptr<IslandChromeButtonModel> IslandChromeButtonModel::screenSharing(
    Setting<bool>& setting, double reach) {
    std::unique_ptr<IslandChromeButtonModel> button(new IslandChromeButtonModel);
    auto* self = button.get();
    self->show(islandScreenSharingButtonLook(setting.get()), reach);
    self->watches_.push_back(setting.subscribe([self, reach](const bool& hidden) {
        self->show(islandScreenSharingButtonLook(hidden), reach);
    }));
    self->click_ = [&setting] { setting.set(!setting.get()); };
    return button;
}

std::unique_ptr<IslandChromeButtonModel> IslandChromeButtonModel::settings(
    IslandSettingsLink link, double reach, std::function<void(const SettingsDestination&)> open) {
    std::unique_ptr<IslandChromeButtonModel> button(new IslandChromeButtonModel);
    button->show(islandSettingsButtonLook(link), reach);
    button->click_ = [destination = link.destination, open = std::move(open)] {
        if (open)
            open(destination);
    };
    return button;
}

std::unique_ptr<IslandChromeButtonModel> IslandChromeButtonModel::settingsOfPage(
    IslandModel& model, std::function<void(const SettingsDestination&)> open,
    std::function<bool(const SettingsDestination&)> has) {
    std::unique_ptr<IslandChromeButtonModel> button(new IslandChromeButtonModel);
    auto* self = button.get();
    const auto refresh = [self, &model, has = std::move(has)] {
        const IslandSettingsLink link = IslandSettingsLink::forPage(model.tab.get());
        const bool shown = !has || has(link.destination);
        const bool shownChanged = shown != self->shown_;
        self->shown_ = shown;
        self->show(islandSettingsButtonLook(link), bandHeight(model.metrics.get()));
        if (shownChanged)
            emit self->lookChanged();
    };
    self->recheck_ = refresh;
    refresh();
    self->watches_.push_back(model.tab.subscribe([refresh](IslandTab) { refresh(); }));
    self->watches_.push_back(
        model.metrics.subscribe([refresh](const IslandMetrics&) { refresh(); }));
    self->click_ = [&model, open = std::move(open)] {
        if (open)
            open(IslandSettingsLink::forPage(model.tab.get()).destination);
    };
    return button;
}

}  // namespace korvane

#include "moc_island_chrome_button_model.cpp"
