#include "island/views/home/widgets/system_tools/island_timed_session_widget_model.h"

#include <chrono>

#include "core/format/format_locale.h"
#include "core/scheduling/scheduler.h"
#include "island/home/widgets/system_tools/island_timed_session_widget_faces.h"
#include "island/views/island_actions_object.h"
#include "tools/system/keep_awake_service.h"
#include "tools/system/keyboard_lock_service.h"

namespace korvane {
namespace {

std::string sessionLocale() {
    return userFormatLocale();
}

}  // namespace

IslandTimedSessionWidgetModel::IslandTimedSessionWidgetModel(IslandWidget widget,
                                                             Scheduler& scheduler,
                                                             IslandActionsObject& actions,
                                                             Reading reading)
    : IslandWidgetFaceModel(widget),
      scheduler_(scheduler),
      actions_(actions),
      reading_(std::move(reading)) {}

IslandTimedSessionWidgetModel::~IslandTimedSessionWidgetModel() = default;

std::unique_ptr<IslandTimedSessionWidgetModel> IslandTimedSessionWidgetModel::keepAwake(
    Scheduler& scheduler, KeepAwakeService& service, IslandActionsObject& actions) {
    Reading reading{[&service](WallTime now) {
                        return islandKeepAwakeWidgetFace(
                            service.session.get(), service.keepsActive.get(), now, sessionLocale());
                    },
                    [&service] { return service.session.get() && service.session.get()->endsAt; }};
    std::unique_ptr<IslandTimedSessionWidgetModel> model(new IslandTimedSessionWidgetModel(
        IslandWidget::keepAwake, scheduler, actions, std::move(reading)));
    auto redraw = [raw = model.get()](const auto&) { raw->redraw(); };
    std::vector<Subscription> watches;
    watches.push_back(service.session.subscribe(redraw));
    watches.push_back(service.keepsActive.subscribe(redraw));
    model->follow(std::move(watches));
    return model;
}

std::unique_ptr<IslandTimedSessionWidgetModel> IslandTimedSessionWidgetModel::keyboardLock(
    Scheduler& scheduler, KeyboardLockService& service, IslandActionsObject& actions) {
    Reading reading{
        [&service](WallTime now) {
            return islandKeyboardLockWidgetFace(service.session.get(), now, sessionLocale());
        },
        [&service] { return service.session.get() && service.session.get()->timed.endsAt; }};
    std::unique_ptr<IslandTimedSessionWidgetModel> model(new IslandTimedSessionWidgetModel(
        IslandWidget::keyboardLock, scheduler, actions, std::move(reading)));
    std::vector<Subscription> watches;
    watches.push_back(
        service.session.subscribe([raw = model.get()](const auto&) { raw->redraw(); }));
    model->follow(std::move(watches));
    return model;
}

void IslandTimedSessionWidgetModel::follow(std::vector<Subscription> watches) {
    watches_ = std::move(watches);
    redraw();
}

void IslandTimedSessionWidgetModel::redraw() {
    show(reading_.faceAt(scheduler_.clock().now()));
    if (!reading_.counts()) {
        ticks_.reset();
    } else if (!ticks_.active()) {
        ticks_ = scheduler_.every(std::chrono::seconds(1),
                                  [this] { show(reading_.faceAt(scheduler_.clock().now())); });
    }
}

void IslandTimedSessionWidgetModel::pressButton() {
    actions_.press(widget());
}

}  // namespace korvane

#include "moc_island_timed_session_widget_model.cpp"
