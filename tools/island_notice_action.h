#pragma once

// IslandNoticeAction: what the user did with the notice on show, as the notice views report it to
// the island: the pointer resting on it or leaving it, a click, a dismiss, or one of the notice's
// buttons (eject or reveal a drive, open the meeting, copy a translation, keep a display off or
// turn it back on). Plain values; raised on the main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "meetings/page/island_meeting_alert.h"

namespace korvane {

struct IslandNoticeAction {
    struct Hovered {
        bool inside = false;  // the pointer now rests on the notice
        bool operator==(const Hovered&) const = default;
    };
    struct Eject {
        std::string url;  // the volume's mount location
        bool operator==(const Eject&) const = default;
    };
    struct Reveal {
        std::string url;
        bool operator==(const Reveal&) const = default;
    };
    struct OpenMeeting {
        std::optional<IslandMeetingFocus> focus;  // absent: the page as it stands
        bool operator==(const OpenMeeting&) const = default;
    };
    struct CopyTranslation {
        std::string text;
        bool operator==(const CopyTranslation&) const = default;
    };
    struct KeepDisplayOff {
        std::uint32_t displayID = 0;
        bool operator==(const KeepDisplayOff&) const = default;
    };
    struct TurnDisplayOn {
        std::uint32_t displayID = 0;
        bool operator==(const TurnDisplayOn&) const = default;
    };
    struct Tapped {
        bool operator==(const Tapped&) const = default;
    };
    struct Dismiss {
        bool operator==(const Dismiss&) const = default;
    };

    std::variant<Hovered, Eject, Reveal, OpenMeeting, CopyTranslation, KeepDisplayOff,
                 TurnDisplayOn, Tapped, Dismiss>
        value;

    bool operator==(const IslandNoticeAction&) const = default;
};

}  // namespace korvane
