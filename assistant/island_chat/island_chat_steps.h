#pragma once

// IslandChatSteps: the step model of the chat page's conversation. From the measured tops of the
// rows that begin an exchange (the entries) and the scroll view's place, it says which ways the
// reader can step, where a step goes, and keeps rapid steps in order while a scroll animation is
// still running (a one-slot queue: the newest waiting step replaces an older one). Positions are
// vertical points in the conversation's content coordinates; instants are seconds of system
// uptime. Plain values; main thread.

#include <optional>
#include <unordered_map>
#include <vector>

#include "core/uuid.h"

namespace korvane {

// Where the conversation's scroll view stands.
struct IslandChatScrollPlace {
    double offset = 0;
    // Height of the visible container.
    double height = 0;
    // The bottom of the content is within 12 points of the visible area.
    bool atLatest = true;
    // Top edge of the visible rectangle.
    double top = 0;
    // The greatest reachable top: content height less visible height, never below 0.
    double end = 0;
    bool operator==(const IslandChatScrollPlace&) const = default;

    // The place of a scroll view over `contentHeight` whose visible rectangle starts at `top`
    // and is `visibleHeight` high.
    static IslandChatScrollPlace of(double top, double visibleHeight, double contentHeight);
};

// Where a step scrolls to: a row that begins an exchange (by its item id), or the bottom.
struct IslandChatStepTarget {
    std::optional<Uuid> entry;  // none: the latest message

    static IslandChatStepTarget latest() { return {}; }
    static IslandChatStepTarget to(Uuid id) { return {id}; }
    bool isLatest() const { return !entry.has_value(); }
    bool operator==(const IslandChatStepTarget&) const = default;
};

struct IslandChatSteps {
    // How close, in points, a row's top must be to count as where the reader stands.
    static constexpr double kMargin = 12;
    // The scroll animation's length; none under reduce motion.
    static constexpr double kAnimation = 0.3;

    enum class Direction { previous, next };

    // Which ways the reading view can move now.
    struct Available {
        // The conversation is taller than its viewport.
        bool scrolls = false;
        bool previous = false;
        bool next = false;
        bool operator==(const Available&) const = default;
    };

    struct Goal {
        IslandChatStepTarget target;
        double top = 0;
        bool operator==(const Goal&) const = default;
    };

    // Steps taken while a scroll animation runs wait here; the latest one wins.
    class Queue {
    public:
        struct Heading {
            double top = 0;
            // The uptime at which the running animation is over.
            double until = 0;
            bool operator==(const Heading&) const = default;
        };
        // What the caller does after handing over a step.
        struct Action {
            enum class Kind { scroll, flush, waits };
            Kind kind = Kind::waits;
            IslandChatStepTarget target;  // scroll
            double after = 0;             // flush: come back after this many seconds
            bool operator==(const Action&) const = default;
        };

        Action request(const IslandChatStepTarget& target, double top, double now, double duration);
        // The step held back, now heading for it; none when none waits.
        std::optional<Goal> flush(double now, double duration);

        const std::optional<Heading>& heading() const { return heading_; }
        const std::optional<Goal>& waiting() const { return waiting_; }

    private:
        std::optional<Heading> heading_;
        std::optional<Goal> waiting_;
    };

    using Tops = std::unordered_map<Uuid, double>;

    // The top steps count from: the waiting step's, else the running scroll's, else the view's.
    static double referenceTop(const IslandChatScrollPlace& place, const Queue& queue, double now);
    static Available availability(const std::vector<Uuid>& entries, const Tops& tops,
                                  const IslandChatScrollPlace& place, double reference);
    static std::optional<Goal> target(Direction direction, const std::vector<Uuid>& entries,
                                      const Tops& tops, const IslandChatScrollPlace& place,
                                      double reference);
};

// The step bookkeeping of one conversation view: made with it, dropped with it.
struct IslandChatStepTrack {
    IslandChatSteps::Tops tops;
    std::optional<IslandChatScrollPlace> place;
    IslandChatSteps::Queue queue;
};

}  // namespace korvane
