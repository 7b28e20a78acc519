#pragma once

// ScreenshotShelfService: the island's screenshot tool. An area is drawn with the selection tool
// and the screen under the pointer is grabbed without the island's windows, both through the
// shooter; the front window comes from the screen capture service. Captures run at once or, for
// the screen, after a delay, and the pictures of this run stay on the shelf (newest first, at
// most ScreenshotShelf::limit) in the screenshot store, which keeps them across runs. Recognising
// text is not available here yet: taking it reports `unavailable`; so do copying, saving and
// revealing a picture, and pasting answers false. Main thread: called there, its hooks and
// published values change there.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "capture/screenshots/screenshot_capture_service.h"
#include "capture/screenshots/screenshot_service.h"
#include "capture/screenshots/screenshot_shooter.h"
#include "capture/screenshots/screenshot_store.h"
#include "core/observable.h"
#include "platform/screens.h"

namespace korvane {

class Scheduler;

class ScreenshotShelfService final : public ScreenshotService {
public:
    // `capture` grabs the front window, `shooter` takes areas and screens, `store` keeps the
    // shelf (read here, once), `screens` says where the pointer and the screens are, `mainQueue`
    // runs the delays. All outlive the service.
    ScreenshotShelfService(const ScreenshotCaptureService& capture, ScreenshotShooting& shooter,
                           ScreenshotStore& store, platform::Screens& screens,
                           Scheduler& mainQueue);
    ~ScreenshotShelfService() override;

    ScreenshotShelf storedShelf() override;

    void take(ScreenshotMode mode, std::optional<ScreenshotDelay> delay) override;
    void cancel() override;

    void copy(Uuid id) override;
    void paste(Uuid id, std::function<void(bool pasted)> done) override;
    void save(Uuid id) override;
    void saveAs(Uuid id) override;
    void copyText(Uuid id) override;
    void showInFinder(Uuid id) override;
    void deleteScreenshot(Uuid id) override;
    void loadPicture(const ScreenshotRecord& record,
                     std::function<void(std::optional<ScreenshotPicture>)> done) override;

    // The position, in the desktop's screen list, of the screen under the pointer (0 without one).
    std::uint32_t displayUnderPointer() override;

private:
    void capture(ScreenshotMode mode);
    void captureWithShooter(ScreenshotMode mode);
    void keep(ScreenshotMode mode, AssistantScreenshot picture);
    void keepShot(ScreenshotMode mode, ScreenshotShot shot);
    void putOnShelf(const ScreenshotRecord& record, std::string png);
    void endWithout(ScreenshotFailure reason);
    void reportUnavailable();
    std::optional<ScreenshotTarget> targetFor(ScreenshotMode mode);

    const ScreenshotCaptureService& capture_;
    ScreenshotShooting& shooter_;
    ScreenshotStore& store_;
    platform::Screens& screens_;
    Scheduler& mainQueue_;
    Subscription countdown_;
    // Grows with each capture and each cancel: an answer that comes for an older run is dropped.
    std::uint64_t run_ = 0;
    // Answers that come after the service is gone find this false.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane
