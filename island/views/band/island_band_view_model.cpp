#include "island/views/band/island_band_view_model.h"

#include <QFont>
#include <QFontMetricsF>
#include <cmath>

#include "core/format/format_locale.h"
#include "core/format/percent_text.h"
#include "island/actions/assistant/island_assistant_requests.h"
#include "island/actions/island_actions.h"
#include "island/island_model.h"
#include "island/presentation/island_spring.h"
#include "island/views/band/island_battery_button_model.h"
#include "island/views/band/island_chrome_button_model.h"
#include "island/views/band/island_weather_button_model.h"
#include "island/views/island_actions_object.h"
#include "island/views/shell/pages/island_page_open_trace.h"
#include "tools/battery/battery_service.h"

namespace korvane {
namespace {

IslandBandViewModel::ItemView itemView(IslandBandButtonView view) {
    using V = IslandBandViewModel;
    switch (view) {
        case IslandBandButtonView::tab:
            return V::TabView;
        case IslandBandButtonView::reminders:
            return V::RemindersView;
        case IslandBandButtonView::battery:
            return V::BatteryView;
        case IslandBandButtonView::weather:
            return V::WeatherView;
        case IslandBandButtonView::downloads:
            return V::DownloadsView;
        case IslandBandButtonView::notifications:
            return V::NotificationsView;
        case IslandBandButtonView::assistant:
            return V::AssistantView;
    }
    return V::TabView;
}

// The item as QML reads it, with the view that stands for it.
IslandBandItemRow shownItem(const IslandBandItem& item, IslandTab current) {
    const QString tab = QString::fromUtf8(islandTabRawValue(item.tab));
    const IslandBandViewModel::ItemView view = itemView(islandBandButtonView(item));
    if (item.tool) {
        const QString tool = QString::fromUtf8(islandToolRawValue(*item.tool));
        return IslandBandItemRow{.id = tool,
                                 .tab = tab,
                                 .tool = tool,
                                 .symbol = QString::fromUtf8(islandToolSymbol(*item.tool)),
                                 .title = QString::fromStdString(islandToolTitle(*item.tool)),
                                 .selected = false,
                                 .view = view};
    }
    return IslandBandItemRow{.id = tab,
                             .tab = tab,
                             .tool = QString(),
                             .symbol = QString::fromUtf8(islandTabSymbol(item.tab)),
                             .title = QString::fromStdString(islandTabTitle(item.tab)),
                             .selected = item.tab == current,
                             .view = view};
}

}  // namespace

IslandBandViewModel::IslandBandViewModel(IslandModel& model, BatteryService& battery,
                                         IslandActionsObject& actions, Offer offer,
                                         Setting<bool>* hideFromScreenSharing, QObject* parent)
    : QObject(parent),
      model_(model),
      battery_(battery),
      actions_(actions),
      offer_(offer),
      hideFromScreenSharing_(hideFromScreenSharing) {
    // The chrome calls the actions record the island holds at the time of the click, so that a
    // record handed over later (a replaced panel) is the one used.
    pin_ = IslandChromeButtonModel::pin(model_, [&actions] {
               return actions.record().tools();
           }).release();
    pin_->setParent(this);
    settings_ = IslandChromeButtonModel::settingsOfPage(
                    model_,
                    [&actions](const SettingsDestination& destination) {
                        if (auto* settings = actions.record().settings())
                            settings->openSettingsAt(destination);
                    },
                    [&actions](const SettingsDestination& destination) {
                        const auto* settings = actions.record().settings();
                        return settings && settings->hasSettingsAt(destination);
                    })
                    .release();
    connect(&actions, &IslandActionsObject::recordChanged, settings_,
            &IslandChromeButtonModel::recheck);
    settings_->setParent(this);
    if (hideFromScreenSharing_) {
        const IslandMetrics& metrics = model_.metrics.get();
        screenSharing_ = IslandChromeButtonModel::screenSharing(
                             *hideFromScreenSharing_, metrics.edgeInset - metrics.bandInset)
                             .release();
        screenSharing_->setParent(this);
    }
    batteryButton_ = new IslandBatteryButtonModel(
        model_, battery_, [] { return userFormatLocale(); }, this);
    measureBattery();
    auto follow = [this](const auto&) { refresh(); };
    // A battery found or gone after the band was made gains or gives back the reading's room.
    auto remeasure = [this](const auto&) {
        if (battery_.hasAnyBattery() != readingWidth_.has_value()) {
            measureBattery();
            refresh();
        }
    };
    watches_.push_back(battery_.computer.subscribe(remeasure));
    watches_.push_back(battery_.accessories.subscribe(remeasure));
    watches_.push_back(model_.metrics.subscribe(follow));
    watches_.push_back(model_.features.subscribe(follow));
    watches_.push_back(model_.tab.subscribe(follow));
    refresh();
}

IslandBandViewModel::~IslandBandViewModel() = default;

void IslandBandViewModel::measureBattery() {
    if (battery_.hasAnyBattery())
        readingWidth_ = batteryReadingWidth(userFormatLocale());
    else
        readingWidth_.reset();
}

double IslandBandViewModel::batteryReadingWidth(const std::string& locale) {
    QFont font(QStringLiteral("Noto Sans"));
    font.setPixelSize(12);
    font.setWeight(QFont::DemiBold);
    const QString reading = QString::fromStdString(formatPercent(100, locale));
    return std::ceil(QFontMetricsF(font).horizontalAdvance(reading));
}

QVariantList IslandBandViewModel::groups() const {
    QVariantList groups;
    for (const auto& group : layout_.groups) {
        QVariantList items;
        for (const auto& entry : group)
            items.append(QVariant::fromValue(shownItem(entry, model_.tab.get())));
        groups.append(QVariant(items));
    }
    return groups;
}

QList<IslandBandItemRow> IslandBandViewModel::trailingTabs() const {
    QList<IslandBandItemRow> items;
    for (IslandTab tab : layout_.trailingTabs) {
        items.append(shownItem({tab, std::nullopt}, model_.tab.get()));
    }
    return items;
}

IslandChromeButtonModel* IslandBandViewModel::screenSharingButton() const {
    return layout_.showsScreenSharing ? screenSharing_ : nullptr;
}

void IslandBandViewModel::setOffer(Offer offer) {
    offer_ = offer;
    refresh();
}

IslandChromeButtonModel* IslandBandViewModel::tabButton(const QString& tab) {
    const auto page = islandTabFromRawValue(tab.toStdString());
    if (!page)
        return nullptr;
    auto& button = tabButtons_[*page];
    if (!button) {
        auto open = [this, tab] { show(tab); };
        button = (*page == IslandTab::notifications && notifications_
                      ? IslandChromeButtonModel::notificationsTab(model_, *notifications_, open)
                  : *page == IslandTab::reminders && reminders_
                      ? IslandChromeButtonModel::remindersTab(model_, *reminders_, open)
                      : IslandChromeButtonModel::bandTab(model_, *page, open))
                     .release();
        button->setParent(this);
    }
    return button;
}

QString IslandBandViewModel::tab() const {
    return QString::fromUtf8(islandTabRawValue(model_.tab.get()));
}

void IslandBandViewModel::show(const QString& tab) {
    const auto page = islandTabFromRawValue(tab.toStdString());
    if (!page)
        return;
    traceIslandPageOpen(*page);
    // The Chat page opens as its shortcut opens it, so that its ask bar takes the keyboard.
    if (*page == IslandTab::chat) {
        if (IslandAssistantRequests* assistant = actions_.record().assistant()) {
            assistant->assistant({.kind = IslandAssistantAction::Kind::ask});
            return;
        }
    }
    model_.animate(kIslandSpringC, [&] { model_.show(*page); });
}

void IslandBandViewModel::refresh() {
    layout_ = IslandBandLayout::make(
        model_.metrics.get(), model_.features.get(),
        {offer_.showsWeather, offer_.showsNotifications,
         offer_.screenSharingAvailable && hideFromScreenSharing_ != nullptr, readingWidth_});
    batteryButton_->setShowsReading(layout_.trailing.showsBatteryReading);
    Q_EMIT layoutChanged();
}

void IslandBandViewModel::showWeatherOf(WeatherStore& weather, Scheduler& scheduler) {
    delete weatherButton_;
    weatherButton_ = new IslandWeatherButtonModel(
        weather, scheduler, [] { return userFormatLocale(); }, this);
    emit weatherButtonChanged();
}

}  // namespace korvane

#include "moc_island_band_view_model.cpp"
