#include "island/views/home/widgets/capture/island_screen_recording_widget_model.h"

#include <chrono>
#include <cmath>

#include "capture/recording/screen_recording_service.h"
#include "core/format/format_locale.h"
#include "core/scheduling/scheduler.h"
#include "island/home/widgets/capture/island_capture_widget_faces.h"
#include "island/views/island_actions_object.h"

namespace korvane {
namespace {

constexpr auto kRecordingWidgetCountdownTick = std::chrono::milliseconds(250);

}  // namespace

IslandScreenRecordingWidgetModel::IslandScreenRecordingWidgetModel(
    ScreenRecordingService& recorder, IslandActionsObject& actions, Scheduler& scheduler,
    QObject* parent)
    : IslandWidgetFaceModel(IslandWidget::screenRecording, parent),
      recorder_(recorder),
      actions_(actions),
      scheduler_(scheduler) {
    watch_ = recorder_.status.subscribe([this](const auto&) { follow(); });
    follow();
}

IslandScreenRecordingWidgetModel::~IslandScreenRecordingWidgetModel() = default;

void IslandScreenRecordingWidgetModel::follow() {
    using Kind = ScreenRecordingService::Status::Kind;
    const auto& status = recorder_.status.get();
    if (status.kind == Kind::countingDown && !countdownTicks_.active())
        countdownTicks_ = scheduler_.every(
            std::chrono::duration_cast<Duration>(kRecordingWidgetCountdownTick),
            [this] { redraw(); });
    else if (status.kind != Kind::countingDown)
        countdownTicks_.reset();
    // A running clock turns over when the recorded time does: whole seconds counted from the
    // moment it would have read 0 had it run without a pause.
    std::optional<WallTime> anchor;
    if (status.kind == Kind::recording && status.clock.runningSince) {
        const double fraction = status.clock.banked - std::floor(status.clock.banked);
        anchor = *status.clock.runningSince -
                 std::chrono::duration_cast<Duration>(std::chrono::duration<double>(fraction));
    }
    clockTicks_.follow(anchor, [this] { redraw(); });
}

void IslandScreenRecordingWidgetModel::redraw() {
    show(islandScreenRecordingWidgetFace(recorder_.status.get(), scheduler_.clock().now(),
                                         userFormatLocale()));
}

void IslandScreenRecordingWidgetModel::pressButton() {
    actions_.press(QStringLiteral("screenRecording"));
}

}  // namespace korvane

#include "moc_island_screen_recording_widget_model.cpp"
