#pragma once

// ClipboardHistoryStand: a real ClipboardHistoryService for view tests and previews, over an
// in-memory clipboard, its reader and a picture codec of sims, the store in `folder`, the access
// the stand says, the icons it holds, and the given settings; captures and answers run on `main`.
// The service is not started: a test starts it, or sets its published values itself. Test code
// only.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/scheduling/scheduler.h"
#include "platform/sim/input/clipboard_reader_sim.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "platform/sim/media/picture_codec_sim.h"
#include "tools/clipboard/clipboard_history_service.h"
#include "tools/clipboard/store/clipboard_store.h"

namespace korvane::testing {

class ClipboardHistoryStand {
public:
    ClipboardHistoryStand(Scheduler& main, std::filesystem::path folder,
                          ClipboardHistorySettings settings)
        : store(std::move(folder), main),
          service(
              ClipboardEnvironment{
                  .pasteboard = pasteboard,
                  .capture = clipboardCapture(pasteboard, reader, codec),
                  .captureQueue = main,
                  .access = [this] { return accessNow; },
                  .frontmostApp = [] { return std::optional<ClipSource>(); },
                  .preferences = [] { return ClipboardPreferences{}; },
                  .canPostKeys = [] { return true; },
                  .postPaste =
                      [this] {
                          ++pastes;
                          return true;
                      },
                  .appDisplayName = [](const std::string&) { return std::optional<std::string>(); },
                  .recognizeText = [](const ClipPayload&) { return std::optional<std::string>(); },
                  .openUrl = [this](const std::string& url) { opened.push_back(url); },
                  .revealFiles = [](const std::vector<std::string>&) {},
                  .imageFileName =
                      [](WallTime, const std::string& extension) { return "Image." + extension; },
                  .applicationIcon = [this](const std::string& id,
                                            int pixels) { return iconOf(appIcons, id, pixels); },
                  .fileIcon = [this](const std::string& path,
                                     int pixels) { return iconOf(fileIcons, path, pixels); },
                  .mainQueue = main,
              },
              store, settings) {}

    platform::PasteboardSim pasteboard;
    platform::ClipboardReaderSim reader{pasteboard};
    platform::PictureCodecSim codec;
    ClipboardAccess accessNow = ClipboardAccess::allowed;
    int pastes = 0;
    std::vector<std::string> opened;
    // The desktop's icons by application id and by file path; an icon read comes back as its
    // text, a space and the pixels asked ("mousepad 32").
    std::map<std::string, std::string> appIcons;
    std::map<std::string, std::string> fileIcons;
    ClipboardStore store;
    ClipboardHistoryService service;

private:
    static std::optional<std::string> iconOf(const std::map<std::string, std::string>& icons,
                                             const std::string& name, int pixels) {
        const auto found = icons.find(name);
        if (found == icons.end())
            return std::nullopt;
        return found->second + " " + std::to_string(pixels);
    }
};

}  // namespace korvane::testing
