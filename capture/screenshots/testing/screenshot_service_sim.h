#pragma once

// ScreenshotServiceSim: a ScreenshotService for tests that records every call, in order, as a
// line in `calls` ("take selection 5", "copy <id>", ...) and answers what the test sets. The
// published values are the base class's: a test sets them as the service would. Answers at once,
// on the calling thread.

#include <string>
#include <vector>

#include "capture/screenshots/screenshot_service.h"

namespace korvane::testing {

class ScreenshotServiceSim final : public ScreenshotService {
public:
    ScreenshotShelf storedShelf() override {
        calls.push_back("storedShelf");
        return shelfInStore;
    }

    void take(ScreenshotMode mode, std::optional<ScreenshotDelay> delay) override {
        static constexpr const char* kModes[] = {"selection", "window", "screen", "text"};
        static constexpr const char* kDelays[] = {"3", "5", "10"};
        std::string line = std::string("take ") + kModes[static_cast<int>(mode)];
        if (delay) line += std::string(" ") + kDelays[static_cast<int>(*delay)];
        calls.push_back(std::move(line));
    }
    void cancel() override { calls.push_back("cancel"); }

    void copy(Uuid id) override { calls.push_back("copy " + id.toString()); }
    void paste(Uuid id, std::function<void(bool)> done) override {
        calls.push_back("paste " + id.toString());
        done(pastes);
    }
    void save(Uuid id) override { calls.push_back("save " + id.toString()); }
    void saveAs(Uuid id) override { calls.push_back("saveAs " + id.toString()); }
    void copyText(Uuid id) override { calls.push_back("copyText " + id.toString()); }
    void showInFinder(Uuid id) override { calls.push_back("showInFinder " + id.toString()); }
    void deleteScreenshot(Uuid id) override { calls.push_back("delete " + id.toString()); }
    void loadPicture(const ScreenshotRecord& record,
                     std::function<void(std::optional<ScreenshotPicture>)> done) override {
        calls.push_back("loadPicture " + record.id.toString());
        done(picture);
    }

    std::uint32_t displayUnderPointer() override { return displayID; }

    std::vector<std::string> calls;
    ScreenshotShelf shelfInStore;
    bool pastes = true;
    std::optional<ScreenshotPicture> picture = ScreenshotPicture{};
    std::uint32_t displayID = 1;
};

}  // namespace korvane::testing
