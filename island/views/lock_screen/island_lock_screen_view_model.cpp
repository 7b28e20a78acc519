#include "island/views/lock_screen/island_lock_screen_view_model.h"

#include <QVariantMap>
#include <algorithm>
#include <utility>

#include "core/scheduling/scheduler.h"
#include "island/home/island_widget_catalogue.h"
#include "island/home/widgets/cards/island_up_next_opening.h"
#include "island/island_model.h"
#include "island/lock_screen/island_lock_screen_items.h"
#include "island/lock_screen/island_lock_screen_layout.h"
#include "island/lock_screen/island_lock_screen_model.h"
#include "island/views/home/widgets/cards/island_up_next_widget_model.h"
#include "island/views/home/widgets/cards/island_weather_widget_model.h"
#include "island/views/home/widgets/island_widget_face_model.h"
#include "island/views/home/widgets/island_widget_faces.h"
#include "island/views/island_actions_object.h"
#include "meetings/calendar/calendar_store.h"
#include "meetings/up_next/up_next_service.h"
#include "settings/app_settings.h"
#include "tools/battery/battery_service.h"
#include "tools/focus_service.h"
#include "tools/weather/weather_store.h"

namespace korvane {
namespace {

constexpr double kLockScreenGridMargin = 24;
constexpr Duration kWeatherAskedEvery = std::chrono::seconds(300);
// The battery's readings are kept fresh at the Battery page's pace.
constexpr Duration kBatteryReadEvery = std::chrono::seconds(10);

QString lockScreenWidgetName(IslandWidget widget) {
    const auto raw = rawValue(widget);
    return QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size()));
}

}  // namespace

IslandLockScreenViewModel::IslandLockScreenViewModel(IslandLockScreenContent content,
                                                     IslandActionsObject& actions, QObject* parent)
    : QObject(parent), content_(std::move(content)), actions_(actions) {
    auto follow = [this](const auto&) { refresh(); };
    if (IslandLockScreenModel* model = content_.model) {
        watches_.push_back(model->displaysAsleep.subscribe(follow));
        watches_.push_back(model->isShown.subscribe([this](bool) { emit changed(); }));
        watches_.push_back(model->hint.subscribe([this](const auto&) { emit changed(); }));
    }
    if (IslandModel* island = content_.context.model)
        watches_.push_back(island->features.subscribe(follow));
    if (AppSettings* settings = content_.context.settings) {
        watches_.push_back(settings->islandHomeWidgets.subscribe(follow));
        watches_.push_back(settings->islandWeatherEnabled.subscribe(follow));
    }
    refresh();
}

IslandLockScreenViewModel::~IslandLockScreenViewModel() = default;

bool IslandLockScreenViewModel::drawn() const {
    return !content_.model || !content_.model->displaysAsleep.get();
}

bool IslandLockScreenViewModel::shown() const {
    return content_.model && content_.model->isShown.get();
}

void IslandLockScreenViewModel::setSize(double width, double) {
    if (width == width_)
        return;
    width_ = width;
    refresh();
}

void IslandLockScreenViewModel::refresh() {
    std::vector<IslandHomeWidgets::Item> items;
    if (content_.context.settings && content_.context.model)
        items = islandLockScreenItems(*content_.context.settings,
                                      content_.context.model->features.get());
    shows_.clear();
    std::vector<IslandWidgetSize> sizes;
    for (const auto& item : items) {
        shows_.push_back(item.widget);
        sizes.push_back(item.size);
    }
    const double gridWidth = std::max(0.0, width_ - 2 * kLockScreenGridMargin);
    const std::vector<Rect> frames = lockScreenCellFrames(sizes, content_.rows, gridWidth);
    cells_.clear();
    if (drawn()) {
        for (std::size_t i = 0; i < frames.size() && i < items.size(); ++i)
            cells_.push_back(
                {items[i].widget, items[i].size == IslandWidgetSize::medium, frames[i]});
    }
    // Faces live only while their cell is drawn, so that nothing ticks for a widget not shown.
    for (auto face = faces_.begin(); face != faces_.end();) {
        const bool kept = std::any_of(cells_.begin(), cells_.end(),
                                      [&](const Cell& cell) { return cell.widget == face->first; });
        face = kept ? std::next(face) : faces_.erase(face);
    }
    for (const Cell& cell : cells_) {
        if (cell.widget == IslandWidget::upNext) {
            if (auto* upNext = qobject_cast<IslandUpNextWidgetModel*>(faceOf(cell.widget)))
                upNext->setCompact(!cell.medium);
        } else if (cell.widget == IslandWidget::weather) {
            if (auto* weather = qobject_cast<IslandWeatherWidgetModel*>(faceOf(cell.widget)))
                weather->setCompact(!cell.medium);
        }
    }
    feed();
    emit changed();
}

void IslandLockScreenViewModel::feed() {
    const auto shows = [this](IslandWidget widget) {
        return drawn() && std::find(shows_.begin(), shows_.end(), widget) != shows_.end();
    };
    if (UpNextService* upNext = content_.context.upNext; upNext && shows(IslandWidget::upNext)) {
        if (!upNextFeed_.active())
            upNextFeed_ = upNext->start();
    } else {
        upNextFeed_.reset();
    }
    WeatherStore* weather = content_.context.weather;
    IslandModel* island = content_.context.model;
    if (weather && island && shows(IslandWidget::weather)) {
        if (!weatherFeed_.active()) {
            weather->refresh(false);
            weatherFeed_ = island->scheduler().every(kWeatherAskedEvery,
                                                     [weather] { weather->refresh(false); });
        }
    } else {
        weatherFeed_.reset();
    }
    if (BatteryService* battery = content_.context.battery; battery && shows(IslandWidget::battery)) {
        if (!batteryFeed_.active())
            batteryFeed_ = battery->poll(kBatteryReadEvery);
    } else {
        batteryFeed_.reset();
    }
}

QVariantList IslandLockScreenViewModel::cells() const {
    QVariantList list;
    auto* self = const_cast<IslandLockScreenViewModel*>(this);
    std::optional<IslandWidget> hint;
    if (content_.model)
        hint = content_.model->hint.get();
    for (const Cell& cell : cells_) {
        list.append(QVariantMap{
            {"widget", lockScreenWidgetName(cell.widget)},
            {"title", QString::fromStdString(islandWidgetTitle(cell.widget))},
            {"x", cell.frame.x},
            {"y", cell.frame.y},
            {"width", cell.frame.width},
            {"height", cell.frame.height},
            {"medium", cell.medium},
            {"face", QVariant::fromValue(static_cast<QObject*>(self->faceOf(cell.widget)))},
            {"hinted", hint == cell.widget},
            // Medium Now Playing over the lock screen is the song card, which says when
            // nothing plays.
            {"songCard", cell.widget == IslandWidget::nowPlaying && cell.medium},
        });
    }
    return list;
}

IslandWidgetFaceModel* IslandLockScreenViewModel::faceOf(IslandWidget widget) {
    auto& face = faces_[widget];
    if (!face && content_.context.model) {
        // Work a widget does outside the island waits for the unlock.
        face = makeIslandWidgetFace(widget, content_.context, *content_.context.model, actions_,
                                    [this, widget](std::function<void()> action) {
                                        afterUnlock(widget, std::move(action));
                                    });
    }
    return face.get();
}

void IslandLockScreenViewModel::afterUnlock(IslandWidget widget, std::function<void()> action) {
    if (content_.handoff.continueAfterUnlock)
        content_.handoff.continueAfterUnlock(widget, std::move(action));
}

void IslandLockScreenViewModel::press(const QString& name) {
    const auto widget = islandWidgetFromRawValue(name.toStdString());
    // Only a widget drawn over the lock screen answers.
    if (!widget || std::none_of(cells_.begin(), cells_.end(),
                                [&](const Cell& cell) { return cell.widget == *widget; }))
        return;
    // The actions that wait for the unlock hold a copy of what they need, taken now.
    const IslandActions& record = actions_.record();
    const auto pressNow = [record](IslandTool tool) {
        if (IslandToolRequests* tools = record.tools())
            tools->press(tool);
    };
    switch (*widget) {
        case IslandWidget::stopwatch:
            pressNow(IslandTool::stopwatch);
            return;
        case IslandWidget::keepAwake:
            pressNow(IslandTool::keepAwake);
            return;
        case IslandWidget::focus:
            // The desktop's Focus, once known, switches under the lock as well.
            if (content_.context.focus &&
                !content_.context.focus->directory.get().availability.empty())
                pressNow(IslandTool::focus);
            else
                afterUnlock(*widget, [pressNow] { pressNow(IslandTool::focus); });
            return;
        default:
            break;
    }
    const std::optional<IslandTab> tab = islandWidgetTab(*widget);
    if (!tab)
        return;
    IslandModel* island = content_.context.model;
    CalendarStore* calendar = content_.context.calendar;
    UpNextService* upNextService = content_.context.upNext;
    const bool upNext = *widget == IslandWidget::upNext;
    afterUnlock(*widget, [island, calendar, upNextService, upNext, tab = *tab,
                          openPage = content_.handoff.openPage] {
        // Up Next points Meetings at its meeting only over a connected calendar, read after the
        // unlock; the page opens either way.
        if (island && upNext)
            openIslandUpNextPage(*island, calendar, upNextService,
                                 island->scheduler().clock().now());
        else if (island)
            island->show(tab);
        if (openPage)
            openPage(tab);
    });
}

std::vector<IslandWidget> IslandLockScreenViewModel::shownForTest() const {
    std::vector<IslandWidget> shown;
    for (const Cell& cell : cells_)
        shown.push_back(cell.widget);
    return shown;
}

IslandWidgetFaceModel* IslandLockScreenViewModel::faceForTest(IslandWidget widget) {
    return faceOf(widget);
}

}  // namespace korvane

#include "moc_island_lock_screen_view_model.cpp"
