#include "assistant/island_chat/island_chat_composer_texts.h"

#include "core/localized.h"

namespace korvane {

std::string islandChatCaptureHelp(ScreenshotTargetKind kind) {
    switch (kind) {
        case ScreenshotTargetKind::frontWindow:
            return localized("IslandChatComposer",
                             "Capture the window in front so Korvane can see what's in it");
        case ScreenshotTargetKind::screen:
            break;
    }
    return localized("IslandChatComposer", "Capture the screen so Korvane can see what's on it");
}

std::string islandChatCaptureLabel(ScreenshotTargetKind kind) {
    switch (kind) {
        case ScreenshotTargetKind::frontWindow:
            return localized("IslandChatComposer", "Capture Front Window");
        case ScreenshotTargetKind::screen:
            break;
    }
    return localized("IslandChatComposer", "Capture Screen");
}

}  // namespace korvane
