#pragma once

// ScreenshotViewerActions: the picture viewer's Copy Image and Save Image for one assistant
// picture. Copy decodes the archived picture again, off the main thread, and puts it on the
// clipboard as PNG (its size in points kept in its density); a picture that does not decode
// leaves the clipboard as it was. Save asks where, suggesting "<source label> <capture date>.<ext>"
// ("Screenshot 2025-01-31 142530.png": the date in the current time zone), and writes the archived
// bytes unchanged, replacing a file there; the write is atomic, so a failed one leaves any file
// that was there whole, and it is dropped with a log line. Cancelling writes nothing. Main thread;
// the ports and queues outlive the actions, and work still under way when the actions go does
// nothing.

#include <memory>
#include <string>
#include <string_view>

#include "capture/screenshots/assistant/assistant_screenshot.h"

namespace korvane {

class Executor;
namespace platform {
class FileChooser;
class Pasteboard;
class PictureCodec;
}  // namespace platform

struct ScreenshotViewerActionsEnvironment {
    platform::Pasteboard& pasteboard;
    platform::FileChooser& fileChooser;
    const platform::PictureCodec& codec;
    // Where pictures are decoded and files written: off the main thread.
    Executor& work;
    Executor& mainQueue;
};

class ScreenshotViewerActions {
public:
    ScreenshotViewerActions(ScreenshotViewerActionsEnvironment environment,
                            AssistantScreenshot screenshot);
    ~ScreenshotViewerActions();
    ScreenshotViewerActions(const ScreenshotViewerActions&) = delete;
    ScreenshotViewerActions& operator=(const ScreenshotViewerActions&) = delete;

    void copy();
    void save();

    // The name Save suggests; `timeZone` an IANA id (empty: the process's).
    static std::string suggestedFileName(const AssistantScreenshot& screenshot,
                                         std::string_view timeZone = {});

private:
    ScreenshotViewerActionsEnvironment environment_;
    std::shared_ptr<const AssistantScreenshot> screenshot_;
    // Dropped with the actions, so that late answers find nothing to do.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane
