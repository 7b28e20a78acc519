#include "island/capture/island_capture_linger.h"

#include <chrono>

#include "capture/recording/screen_recording_service.h"
#include "capture/screenshots/screenshot_service.h"
#include "core/scheduling/scheduler.h"
#include "island/presentation/island_move_stage.h"
#include "island/notices/island_notice_stage.h"
#include "tools/color_picker/color_picker_service.h"

namespace korvane {

IslandCaptureLinger::IslandCaptureLinger(IslandNoticeStage& stage, const IslandMoveStage& moveStage,
                                         const ScreenshotService& screenshot,
                                         const ScreenRecordingService& recorder,
                                         const ColorPickerService& colorPicker,
                                         Scheduler& mainQueue)
    : stage_(stage),
      moveStage_(moveStage),
      screenshot_(screenshot),
      recorder_(recorder),
      colorPicker_(colorPicker),
      mainQueue_(mainQueue) {}

void IslandCaptureLinger::linger(double seconds) {
    screenshotLinger_.reset();
    const std::uint64_t generation = moveStage_.generation();
    screenshotLinger_ = mainQueue_.after(
        std::chrono::duration_cast<Duration>(std::chrono::duration<double>(seconds)),
        [this, generation] { lingerEnded(generation); });
}

bool IslandCaptureLinger::anyPreview() const {
    return screenshot_.preview.get() || recorder_.preview.get() || colorPicker_.preview.get();
}

void IslandCaptureLinger::lingerEnded(std::uint64_t generation) {
    if (moveStage_.generation() != generation)
        return;
    if (stage_.presentation() != IslandPresentation::peek || !anyPreview())
        return;
    // The user looked at the preview or is taking it away: the island stays.
    if (moveStage_.hover().hasEntered || moveStage_.isDraggingOut())
        return;
    stage_.fold();
}

}  // namespace korvane
