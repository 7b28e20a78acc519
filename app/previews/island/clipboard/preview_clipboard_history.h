#pragma once

// A clipboard history for pictures: the real service over a clipboard of its own that nothing
// else writes. Nothing is captured and a paste goes nowhere; the desktop's icons are the ones
// the picture draws, none unless it gives them. A picture puts the clips it shows into
// `service.history`; `access` is what the service reads on `refreshAccess`.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/scheduling/scheduler.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "tools/clipboard/clipboard_history_service.h"
#include "tools/clipboard/store/clipboard_store.h"

namespace korvane::app {

// The PNG icon of an application id or of a file's path, `pixels` on a side.
using PreviewIcon = std::function<std::optional<std::string>(const std::string&, int pixels)>;

class PreviewClipboardHistory {
public:
    // `queue` runs the service's work and the store's answers; the list would be kept in
    // `folder`.
    PreviewClipboardHistory(Scheduler& queue, std::filesystem::path folder,
                            ClipboardHistorySettings settings, PreviewIcon applicationIcon = none,
                            PreviewIcon fileIcon = none)
        : store(std::move(folder), queue),
          service(
              ClipboardEnvironment{
                  .pasteboard = pasteboard,
                  .capture = [](std::int64_t) { return std::optional<CapturedClip>(); },
                  .captureQueue = queue,
                  .access = [this] { return access; },
                  .frontmostApp = [] { return std::optional<ClipSource>(); },
                  .preferences = [] { return ClipboardPreferences{}; },
                  .canPostKeys = [] { return false; },
                  .postPaste = [] { return true; },
                  .appDisplayName = [](const std::string&) { return std::optional<std::string>(); },
                  .recognizeText = [](const ClipPayload&) { return std::optional<std::string>(); },
                  .openUrl = [](const std::string&) {},
                  .revealFiles = [](const std::vector<std::string>&) {},
                  .imageFileName =
                      [](WallTime, const std::string& extension) { return "Image." + extension; },
                  .applicationIcon = std::move(applicationIcon),
                  .fileIcon = std::move(fileIcon),
                  .mainQueue = queue,
                  .pollsByItself = false,
              },
              store, settings) {}

    platform::PasteboardSim pasteboard;
    ClipboardAccess access = ClipboardAccess::allowed;
    ClipboardStore store;
    ClipboardHistoryService service;

private:
    static std::optional<std::string> none(const std::string&, int) { return std::nullopt; }
};

}  // namespace korvane::app
