#pragma once

// IslandNoticeAction: what a notice view asks of the island: the pointer entered or left the
// notice, eject or show a drive, open the Meetings page on a meeting, copy a translation, keep a
// display off or turn it back on, a tap on the notice, or dismiss it. Raised on the main thread.
// Plain value.

#include <cstdint>
#include <string>
#include <variant>

#include "meetings/island_meeting_alert.h"

namespace korvane {

struct IslandNoticeAction {
    struct Hovered {
        bool inside = false;
        bool operator==(const Hovered&) const = default;
    };
    struct Eject {
        std::string volumeURL;
        bool operator==(const Eject&) const = default;
    };
    struct Reveal {
        std::string url;
        bool operator==(const Reveal&) const = default;
    };
    struct OpenMeeting {
        IslandMeetingFocus focus;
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
