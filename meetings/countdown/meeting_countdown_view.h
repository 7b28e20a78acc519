#pragma once

// MeetingCountdownView: what the meeting countdown shows, whether in its own panel or in the
// island's meeting prompt. State is the one value the countdown controller publishes; headline(),
// detail() and clockText() are the texts every surface shows for it, and look() the rest of what
// the panel draws (the ring or symbol, the buttons). The texts come in the interface language
// (core/localized.h). Plain values and pure functions; any thread.

#include <cstdint>
#include <string>
#include <vector>

#include "meetings/services/meeting_stop_policy.h"

namespace korvane {

// The answers the countdown's buttons give, in the panel or in the island's prompt.
enum class MeetingCountdownAnswer { record, skip, stop, keep, openSettings };

struct MeetingCountdownView {
    struct State {
        enum class Kind { counting, recording, stopping, skipped, unanswered, kept, stopped, idle };

        Kind kind = Kind::idle;
        std::string title;
        // counting and stopping: the seconds left and the length the countdown started with.
        double remaining = 0;
        double total = 0;
        // stopping: why the recording is to stop.
        MeetingStopPolicy::Reason reason = MeetingStopPolicy::Reason::meetingEnded;
        // recording: the first automatic start is being announced.
        bool disclose = false;
        // stopped: the stop made this series record by itself less readily.
        bool taughtSeries = false;

        static State counting(std::string title, double remaining, double total);
        static State recording(std::string title, bool disclose);
        static State stopping(std::string title, double remaining, double total,
                              MeetingStopPolicy::Reason reason);
        static State skipped(std::string title);
        static State unanswered(std::string title);
        static State kept(std::string title);
        static State stopped(std::string title, bool taughtSeries);

        // The same case with equal payloads; fields a case does not carry are not compared.
        bool operator==(const State& other) const;

        // The first line: the title, or "Recording — " / "Stopped — " before it.
        std::string headline() const;
        // The second line, with the clock of the remaining time where the state counts down.
        std::string detail() const;
        // The second line with "{}" where the clock goes (counting, stopping); the whole line in
        // the other states. It changes only with the case and its flags, not with the time left.
        std::string detailTemplate() const;
    };

    // The colours the panel draws its ring and symbols in, by role.
    enum class Tint { accent, red, secondary };

    // An answer button of the panel, in the order they stand.
    struct Button {
        MeetingCountdownAnswer answer = MeetingCountdownAnswer::stop;
        std::string label;
        bool prominent = false;
        bool operator==(const Button&) const = default;
    };

    // What the panel draws beside the texts.
    struct Look {
        // A progress ring (counting, stopping) or a named symbol.
        bool ring = false;
        // The ring's filled share, 0 to 1.
        double ringFraction = 0;
        std::string symbol;  // empty with a ring
        double symbolSize = 0;
        Tint tint = Tint::secondary;
        std::vector<Button> buttons;
        bool operator==(const Look&) const = default;
    };

    static Look look(const State& state);

    // The remaining seconds as minutes and seconds ("1:15", "60:00"): rounded to whole seconds
    // (halves away from zero), negative or non-finite seconds as 0.
    static std::string clockText(double seconds);
    // The whole seconds clockText() shows.
    static std::int64_t clockSeconds(double seconds);

    // The ring's share: remaining over the total (at least 1 s), held within 0 and 1; non-finite
    // times read as 0.
    static double ringFraction(double remaining, double total);
};

}  // namespace korvane
