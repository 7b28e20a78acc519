#pragma once

// The meeting session panel's tabs, Notes, Transcript and Setup in that order, with their titles,
// and the pair of session and capture state for which the panel last chose its tab (by itself or
// by the user's hand), so that it leaves a chosen tab alone until one of the two changes. Plain
// values, any thread.

#include <array>
#include <optional>
#include <string>

#include "core/uuid.h"

namespace korvane {

enum class IslandMeetingTab { notes, transcript, setup };

inline constexpr std::array<IslandMeetingTab, 3> allIslandMeetingTabs = {
    IslandMeetingTab::notes, IslandMeetingTab::transcript, IslandMeetingTab::setup};

// "Notes", "Transcript", "Setup", in the interface language.
std::string title(IslandMeetingTab tab);

struct IslandMeetingTabChoice {
    // The meetings coordinator's active session; none before anything was stored.
    std::optional<Uuid> session;
    // Whether the coordinator was capturing the conversation it shows.
    bool recording = false;

    bool operator==(const IslandMeetingTabChoice&) const = default;
};

}  // namespace korvane
