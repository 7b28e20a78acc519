#pragma once

// The program's Meetings window: IslandMeetingsWindow over the Qt windows of the Meetings page,
// over the island's panel window or standing on its own, each showing the page the island makes
// for its placement. Main thread; the ports, the engine (with the Korvane.Island module) and
// what `islandWindow` hands out outlive the window.

#include <functional>
#include <optional>

#include "island/meetings/session/island_meeting_speech_languages.h"
#include "island/views/meetings/island_meeting_detail_model.h"
#include "meetings/page/island_meetings_window.h"

class QQmlEngine;
class QWindow;

namespace korvane::platform {
struct PlatformPorts;
}

namespace korvane::app {

// What the page takes from the running program: the meetings coordinator and the desktop's ports
// for the detail's session panel, and the meeting the program started by itself (set on the
// workspace). None (as in tests) shows no session panel.
using MeetingsDesktop =
    std::function<std::optional<IslandMeetingSessionPanelSource>(IslandMeetingsWorkspace&)>;

// The program's shared meetings coordinator and nudge service over `ports`, the session panel
// offering the languages `loadLanguages` loads.
MeetingsDesktop programMeetingsDesktop(const platform::PlatformPorts& ports,
                                       LoadSpeechLanguages loadLanguages);

// `islandWindow`: the island panel's window now; none while the island has none.
IslandMeetingsWindowEnvironment programMeetingsWindowEnvironment(
    const platform::PlatformPorts& ports, QQmlEngine& engine,
    std::function<QWindow*()> islandWindow, MeetingsDesktop desktop = {});

}  // namespace korvane::app
