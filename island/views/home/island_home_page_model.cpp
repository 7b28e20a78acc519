#include "island/views/home/island_home_page_model.h"

#include <QLocale>
#include <QVariantMap>
#include <algorithm>

#include "island/home/island_home_editor_layout.h"
#include "island/home/island_lock_screen_widget_face.h"
#include "island/home/island_widget_catalogue.h"
#include "island/home/island_widget_opening.h"
#include "island/island_model.h"
#include "island/layout/island_home_layout.h"
#include "island/views/home/island_apps_widget_model.h"
#include "island/views/home/island_battery_widget_model.h"
#include "island/views/home/island_calculator_widget_model.h"
#include "island/views/home/island_clipboard_widget_model.h"
#include "island/views/home/island_color_picker_widget_model.h"
#include "island/views/home/island_displays_widget_model.h"
#include "island/views/home/island_emoji_widget_model.h"
#include "island/views/home/island_home_editor_model.h"
#include "island/views/home/island_notifications_widget_model.h"
#include "island/views/home/island_now_playing_widget_model.h"
#include "island/views/home/island_screen_recording_widget_model.h"
#include "island/views/home/island_screenshot_widget_model.h"
#include "island/views/home/island_stopwatch_widget_model.h"
#include "island/views/home/island_system_monitor_widget_model.h"
#include "island/views/home/island_timed_session_widget_model.h"
#include "island/views/home/island_timer_widget_model.h"
#include "island/views/home/island_tool_press_widget_model.h"
#include "island/views/home/island_up_next_widget_model.h"
#include "island/views/home/island_voice_widget_models.h"
#include "island/views/home/island_weather_widget_model.h"
#include "island/views/island_actions_object.h"
#include "meetings/calendar_store.h"
#include "settings/app_settings.h"
#include "tools/apps/pinned_app_launcher_service.h"
#include "tools/battery/battery_service.h"

namespace korvane {
namespace {

QString homeWidgetName(IslandWidget widget) {
    const auto raw = rawValue(widget);
    return QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size()));
}

}  // namespace

std::vector<IslandHomeWidgets::Item> islandHomeShownItems(const IslandHomeWidgets& widgets,
                                                          const IslandFeatures& features,
                                                          const AppSettings& settings) {
    auto items = widgets.pageItems(islandWidgetsOfferedBy(features));
    std::erase_if(items, [&](const IslandHomeWidgets::Item& item) {
        return !islandWidgetAvailable(item.widget, settings);
    });
    return items;
}

IslandHomePageModel::IslandHomePageModel(IslandModel& model, IslandWidgetContext context,
                                         IslandActionsObject& actions, QObject* parent)
    : QObject(parent), model_(model), context_(context), actions_(actions) {
    context_.model = &model_;
    context_.placement = IslandWidgetPlacement::home;
    if (context_.settings)
        editor_ = std::make_unique<IslandHomeEditorModel>(model_, *context_.settings, actions_);
    auto follow = [this](const auto&) { refresh(); };
    watches_.push_back(model_.isEditingHome.subscribe(follow));
    watches_.push_back(model_.features.subscribe(follow));
    if (AppSettings* settings = context_.settings) {
        watches_.push_back(settings->islandHomeWidgets.subscribe(follow));
        watches_.push_back(settings->islandWeatherEnabled.subscribe(follow));
        watches_.push_back(settings->islandAppNotificationsEnabled.subscribe(follow));
        watches_.push_back(settings->islandAppNotificationsKeepList.subscribe(follow));
    }
    refresh();
}

IslandHomePageModel::~IslandHomePageModel() = default;

bool IslandHomePageModel::editing() const {
    return model_.isEditingHome.get() && editor_ != nullptr;
}

void IslandHomePageModel::setWidth(double width) {
    if (width == width_)
        return;
    width_ = width;
    refresh();
}

void IslandHomePageModel::refresh() {
    std::vector<IslandHomeWidgets::Item> items;
    if (context_.settings)
        items = islandHomeShownItems(context_.settings->islandHomeWidgets.get(),
                                     model_.features.get(), *context_.settings);
    const int columns = IslandHomeGridMeasures::columns(width_);
    cellWidth_ = IslandHomeGridMeasures::cellWidth(width_, columns);
    std::vector<IslandWidgetSize> sizes;
    sizes.reserve(items.size() + 1);
    for (const auto& item : items)
        sizes.push_back(item.size);
    sizes.push_back(IslandWidgetSize::small);
    const auto placed = IslandHomeLayout::placements(sizes, columns);
    const int rows = IslandHomeLayout::rowCount(placed);
    contentHeight_ = rows < 1 ? 0
                              : rows * IslandHomeGridMeasures::kTileHeight +
                                    (rows - 1) * IslandHomeGridMeasures::kGap;
    tiles_.clear();
    const auto frameOf = [this](const IslandHomeLayout::Placement& p) {
        return Tile{IslandWidget::nowPlaying,
                    false,
                    p.column * (cellWidth_ + IslandHomeGridMeasures::kGap),
                    p.row * IslandHomeGridMeasures::kRowPitch,
                    p.span * cellWidth_ + (p.span - 1) * IslandHomeGridMeasures::kGap,
                    IslandHomeGridMeasures::kTileHeight};
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        Tile tile = frameOf(placed[i]);
        tile.widget = items[i].widget;
        tile.medium = items[i].size == IslandWidgetSize::medium;
        tiles_.push_back(tile);
    }
    // The card widgets draw their compact card at the small size.
    for (const Tile& tile : tiles_) {
        if (tile.widget == IslandWidget::upNext) {
            if (auto* upNext = qobject_cast<IslandUpNextWidgetModel*>(faceOf(tile.widget)))
                upNext->setCompact(!tile.medium);
        } else if (tile.widget == IslandWidget::weather) {
            if (auto* weather = qobject_cast<IslandWeatherWidgetModel*>(faceOf(tile.widget)))
                weather->setCompact(!tile.medium);
        }
    }
    const Tile edit = frameOf(placed.back());
    editFrame_ = {edit.x, edit.y};
    // Faces live only while their widget is on the page.
    for (auto face = faces_.begin(); face != faces_.end();) {
        const bool shown = std::any_of(tiles_.begin(), tiles_.end(), [&](const Tile& tile) {
            return tile.widget == face->first;
        });
        face = shown ? std::next(face) : faces_.erase(face);
    }
    emit changed();
}

QVariantList IslandHomePageModel::tiles() const {
    QVariantList list;
    auto* self = const_cast<IslandHomePageModel*>(this);
    for (const Tile& tile : tiles_) {
        const auto opening = islandWidgetOpening(tile.widget);
        QString openTitle;
        if (const auto tab = islandWidgetTab(tile.widget))
            openTitle = QString::fromStdString(islandTabTitle(*tab));
        list.append(QVariantMap{
            {"widget", homeWidgetName(tile.widget)},
            {"title", QString::fromStdString(islandWidgetTitle(tile.widget))},
            {"x", tile.x},
            {"y", tile.y},
            {"width", tile.width},
            {"height", tile.height},
            {"medium", tile.medium},
            {"opens", opening.has_value()},
            {"openTitle", openTitle},
            {"face", QVariant::fromValue(static_cast<QObject*>(self->faceOf(tile.widget)))},
        });
    }
    return list;
}

IslandWidgetFaceModel* IslandHomePageModel::faceOf(IslandWidget widget) {
    auto& face = faces_[widget];
    if (!face)
        face = makeFace(widget);
    return face.get();
}

std::unique_ptr<IslandWidgetFaceModel> IslandHomePageModel::makeFace(IslandWidget widget) {
    if (widget == IslandWidget::stopwatch && context_.stopwatch)
        return std::make_unique<IslandStopwatchWidgetModel>(model_.scheduler(), *context_.stopwatch,
                                                            actions_);
    if (widget == IslandWidget::timer && context_.timer)
        return std::make_unique<IslandTimerWidgetModel>(model_.scheduler(), *context_.timer,
                                                        actions_);
    if (widget == IslandWidget::keepAwake && context_.keepAwake)
        return IslandTimedSessionWidgetModel::keepAwake(model_.scheduler(), *context_.keepAwake,
                                                        actions_);
    if (widget == IslandWidget::keyboardLock && context_.keyboardLock)
        return IslandTimedSessionWidgetModel::keyboardLock(model_.scheduler(),
                                                           *context_.keyboardLock, actions_);
    if (widget == IslandWidget::nowPlaying && context_.nowPlaying)
        return std::make_unique<IslandNowPlayingWidgetModel>(
            *context_.nowPlaying, model_.scheduler(), context_.reduceMotion);
    if (widget == IslandWidget::apps && context_.apps)
        return std::make_unique<IslandAppsWidgetModel>(*context_.apps, model_);
    if (widget == IslandWidget::displays && context_.displays)
        return std::make_unique<IslandDisplaysWidgetModel>(
            *context_.displays, actions_, [] { return QLocale().name().toStdString(); });
    if (widget == IslandWidget::upNext && context_.upNext && context_.calendar)
        return std::make_unique<IslandUpNextWidgetModel>(
            *context_.upNext, *context_.calendar, model_.scheduler(), actions_,
            // On Home, work that leaves the island runs at once.
            [](const std::function<void()>& action) { action(); });
    if (widget == IslandWidget::weather && context_.weather)
        return std::make_unique<IslandWeatherWidgetModel>(*context_.weather, model_.scheduler());
    if (widget == IslandWidget::lockScreen)
        return std::make_unique<IslandToolPressWidgetModel>(widget, islandLockScreenWidgetFace(),
                                                            QStringLiteral("lockScreen"), actions_);
    if (widget == IslandWidget::notifications && context_.notifications) {
        IslandNotificationsWidgetModel::IconOf iconOf;
        if (context_.apps)
            iconOf = [apps = context_.apps](const std::string& file) { return apps->icon(file); };
        return std::make_unique<IslandNotificationsWidgetModel>(*context_.notifications, iconOf);
    }
    if (widget == IslandWidget::colorPicker && context_.colorPicker)
        return std::make_unique<IslandColorPickerWidgetModel>(*context_.colorPicker, actions_);
    if (widget == IslandWidget::systemMonitor && context_.systemMonitor)
        return std::make_unique<IslandSystemMonitorWidgetModel>(*context_.systemMonitor);
    if (widget == IslandWidget::clipboard && context_.clipboard && context_.settings)
        return std::make_unique<IslandClipboardWidgetModel>(*context_.clipboard,
                                                            *context_.settings, actions_,
                                                            model_.scheduler());
    if (widget == IslandWidget::calculator && context_.calculator)
        return std::make_unique<IslandCalculatorWidgetModel>(*context_.calculator);
    if (widget == IslandWidget::emoji && context_.emoji)
        return std::make_unique<IslandEmojiWidgetModel>(*context_.emoji);
    if (widget == IslandWidget::screenshot && context_.screenshot)
        return std::make_unique<IslandScreenshotWidgetModel>(*context_.screenshot, context_.settings,
                                                             actions_, model_.scheduler());
    if (widget == IslandWidget::screenRecording && context_.recorder)
        return std::make_unique<IslandScreenRecordingWidgetModel>(*context_.recorder, actions_,
                                                                  model_.scheduler());
    if (widget == IslandWidget::dictate && context_.dictation && context_.settings)
        return std::make_unique<IslandDictateWidgetModel>(*context_.dictation, *context_.settings,
                                                          actions_, model_.scheduler());
    if (widget == IslandWidget::microphone && context_.microphone && context_.settings)
        return std::make_unique<IslandMicrophoneWidgetModel>(*context_.microphone,
                                                             *context_.settings, actions_);
    if (widget == IslandWidget::chat && context_.settings)
        return std::make_unique<IslandChatWidgetModel>(*context_.settings, actions_);
    if (widget == IslandWidget::assistant && context_.assistant)
        return std::make_unique<IslandAssistantWidgetModel>(*context_.assistant, actions_,
                                                            model_.scheduler());
    if (widget == IslandWidget::battery && context_.battery)
        return std::make_unique<IslandBatteryWidgetModel>(
            *context_.battery, [] { return QLocale().name().toStdString(); });
    return std::make_unique<IslandWidgetFaceModel>(widget);
}

void IslandHomePageModel::open(const QString& name) {
    const auto widget = islandWidgetFromRawValue(name.toStdString());
    if (!widget)
        return;
    const auto opening = islandWidgetOpening(*widget);
    if (!opening)
        return;
    const IslandActions& record = actions_.record();
    switch (opening->kind) {
        case IslandWidgetOpening::Kind::upNextPage:
            // Without a connected calendar the widget's own control is the way on.
            if (context_.calendar && !context_.calendar->isConnected())
                return;
            model_.show(opening->tab);
            return;
        case IslandWidgetOpening::Kind::page:
            model_.show(opening->tab);
            return;
        case IslandWidgetOpening::Kind::tool:
            if (auto* tools = record.tools())
                tools->press(opening->tool);
            return;
        case IslandWidgetOpening::Kind::assistantPanel:
            if (auto* assistant = record.assistant())
                assistant->assistant(
                    IslandAssistantAction{IslandAssistantAction::Kind::togglePanel});
            return;
    }
}

void IslandHomePageModel::startEditing() {
    if (editor_)
        model_.isEditingHome.set(true);
}

std::vector<IslandWidget> IslandHomePageModel::shownForTest() const {
    std::vector<IslandWidget> shown;
    for (const Tile& tile : tiles_)
        shown.push_back(tile.widget);
    return shown;
}

}  // namespace korvane
