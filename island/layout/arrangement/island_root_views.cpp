#include "island/layout/arrangement/island_root_views.h"

#include "island/tools/island_tool.h"

namespace korvane {

IslandRootView islandStripView(IslandStripContent content) {
    constexpr std::string_view strip = "IslandCompactStrip";
    switch (content) {
        case IslandStripContent::dictation:
            return {"IslandDictationStripSlot", "mic.fill"};
        case IslandStripContent::recording:
            return {"IslandRecordingStripSlot", "record.circle"};
        case IslandStripContent::screenshot:
            return {"IslandScreenshotStripSlot", "camera.viewfinder"};
        case IslandStripContent::keyboardLock:
            return {"IslandKeyboardLockStripSlot", islandToolSymbol(IslandTool::keyboardLock)};
        case IslandStripContent::assistant:
            return {"IslandAssistantStrip", "sparkles"};
        case IslandStripContent::microphoneMuted:
            return {"IslandMicrophoneStripSlot", "mic.slash.fill"};
        case IslandStripContent::stopwatch:
            return {"IslandStopwatchStripSlot", "stopwatch.fill"};
        case IslandStripContent::meetingSoon:
            return {"IslandMeetingSoonStripSlot", "person.2.fill"};
        case IslandStripContent::timer:
            return {"IslandTimerStripSlot", "timer"};
        case IslandStripContent::song:
            return {"IslandSongStripSlot", "music.note"};
        case IslandStripContent::download:
            return {"IslandDownloadStripSlot", "arrow.down.circle.fill"};
    }
    return {strip, ""};
}

IslandRootView islandPeekView(IslandPeek peek) {
    switch (peek) {
        case IslandPeek::meetingPrompt:
            return {"IslandMeetingPromptPeek", "person.2.fill"};
        case IslandPeek::timerAlert:
            return {"IslandTimerAlertPeek", "timer"};
        case IslandPeek::dictation:
            return {"IslandDictationPeek", "mic.fill"};
        case IslandPeek::recording:
            return {"IslandRecordingPeek", "record.circle"};
        case IslandPeek::screenshot:
            return {"IslandScreenshotPeek", "camera.viewfinder"};
        case IslandPeek::color:
            return {"IslandColorPeek", "eyedropper"};
        case IslandPeek::assistant:
            return {"IslandAssistantPeek", "sparkles"};
        case IslandPeek::microphone:
            return {"IslandMicrophonePeek", "mic.slash.fill"};
        case IslandPeek::meetingSoon:
            return {"IslandMeetingSoonPeek", "bell.fill"};
        case IslandPeek::song:
            return {"IslandPeekCard", "music.note"};
    }
    return {};
}

std::string_view islandStripContentName(IslandStripContent content) {
    switch (content) {
        case IslandStripContent::dictation:
            return "dictation";
        case IslandStripContent::recording:
            return "recording";
        case IslandStripContent::screenshot:
            return "screenshot";
        case IslandStripContent::keyboardLock:
            return "keyboardLock";
        case IslandStripContent::assistant:
            return "assistant";
        case IslandStripContent::microphoneMuted:
            return "microphoneMuted";
        case IslandStripContent::stopwatch:
            return "stopwatch";
        case IslandStripContent::meetingSoon:
            return "meetingSoon";
        case IslandStripContent::timer:
            return "timer";
        case IslandStripContent::song:
            return "song";
        case IslandStripContent::download:
            return "download";
    }
    return "";
}

std::string_view islandPeekName(IslandPeek peek) {
    switch (peek) {
        case IslandPeek::meetingPrompt:
            return "meetingPrompt";
        case IslandPeek::timerAlert:
            return "timerAlert";
        case IslandPeek::dictation:
            return "dictation";
        case IslandPeek::recording:
            return "recording";
        case IslandPeek::screenshot:
            return "screenshot";
        case IslandPeek::color:
            return "color";
        case IslandPeek::assistant:
            return "assistant";
        case IslandPeek::microphone:
            return "microphone";
        case IslandPeek::meetingSoon:
            return "meetingSoon";
        case IslandPeek::song:
            return "song";
    }
    return "";
}

std::string_view islandNoticeLayoutName(IslandNoticeSize::Kind kind) {
    using Kind = IslandNoticeSize::Kind;
    switch (kind) {
        case Kind::card:
            return "card";
        case Kind::notification:
            return "notification";
        case Kind::reminder:
            return "reminder";
        case Kind::row:
            return "row";
        case Kind::banner:
            return "banner";
        case Kind::message:
            return "message";
    }
    return "";
}

}  // namespace korvane
