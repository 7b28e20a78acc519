#pragma once

// IcsExpansionBudget: the work one fetch of calendar files has left (CalendarReadLimits). It
// counts steps, occurrences handed back and time at four levels: per rule, per event, per file
// and per fetch; a level past one of its limits stops the work. A rule, an event or a file over
// its limits makes its file one to skip; a fetch over its limits ends early, and the files it did
// not reach are read by the next round. A stop flag (the reader going away) ends the work too.
// Time is read on the caller's clock (the program's steady clock; a test's own in tests).
//
// Not thread-safe: one fetch on one thread (the clock is read from it).

#include <atomic>
#include <chrono>
#include <cstddef>

#include "core/time/clock.h"
#include "platform/linux/files/calendars/calendar_read_limits.h"

namespace korvane::platform::internal {

using IcsExpansionLimits = CalendarReadLimits;

class IcsExpansionBudget {
public:
    // The level whose limit was reached first; none while there is budget left.
    enum class Bound { none, rule, event, file, fetch, stopped };

    IcsExpansionBudget(const IcsExpansionLimits& limits, const Clock& clock,
                       const std::atomic<bool>* stop = nullptr)
        : limits_(limits),
          clock_(clock),
          stop_(stop),
          fetchStart_(now()),
          fileStart_(fetchStart_),
          eventStart_(fetchStart_) {}

    // Each begins a new level below the fetch. A new file forgets the bound the file before
    // reached, unless it was the fetch's own.
    void beginFile() {
        fileSteps_ = fileOccurrences_ = 0;
        fileStart_ = now();
        if (fileOverBound())
            bound_ = Bound::none;
        beginEvent();
    }
    void beginEvent() {
        eventSteps_ = eventOccurrences_ = 0;
        eventStart_ = now();
        beginRule();
    }
    void beginRule() { ruleSteps_ = 0; }
    // Counts a rule that asks for more than one walk of it may give as over its bound.
    void refuse() {
        if (bound_ == Bound::none)
            bound_ = Bound::rule;
    }

    // Counts one step; false once a limit is reached (then and after).
    bool step() {
        if (bound_ != Bound::none)
            return false;
        ++ruleSteps_, ++eventSteps_, ++fileSteps_, ++fetchSteps_;
        if (ruleSteps_ > limits_.stepsPerRule)
            return reach(Bound::rule);
        if (eventSteps_ > limits_.stepsPerEvent)
            return reach(Bound::event);
        if (fileSteps_ > limits_.stepsPerFile)
            return reach(Bound::file);
        if (fetchSteps_ > limits_.stepsPerFetch)
            return reach(Bound::fetch);
        return checkTime();
    }
    // Counts one occurrence handed back; false once a limit is reached.
    bool occurrence() {
        if (bound_ != Bound::none)
            return false;
        ++eventOccurrences_, ++fileOccurrences_, ++fetchOccurrences_;
        if (eventOccurrences_ > limits_.occurrencesPerEvent)
            return reach(Bound::event);
        if (fileOccurrences_ > limits_.occurrencesPerFile)
            return reach(Bound::file);
        if (fetchOccurrences_ > limits_.occurrencesPerFetch)
            return reach(Bound::fetch);
        return true;
    }

    // Counts occurrences a fetch keeps from an earlier one (a file read before for the same
    // range); false, counting none, when they would take the fetch past its limit.
    bool occurrencesKept(std::size_t count) {
        if (fetchOccurrences_ + count > limits_.occurrencesPerFetch)
            return false;
        fetchOccurrences_ += count;
        return true;
    }

    bool exhausted() const { return bound_ != Bound::none; }
    Bound bound() const { return bound_; }
    // Whether the file being read is to be skipped: its own rule, event or file was too much.
    bool fileOverBound() const {
        return bound_ == Bound::rule || bound_ == Bound::event || bound_ == Bound::file;
    }

private:
    MonotonicTime now() const { return clock_.monotonicNow(); }

    bool reach(Bound bound) {
        bound_ = bound;
        return false;
    }
    bool checkTime() {
        if (stop_ && stop_->load(std::memory_order_relaxed))
            return reach(Bound::stopped);
        const auto at = now();
        if (at - eventStart_ > limits_.timePerEvent)
            return reach(Bound::event);
        if (at - fileStart_ > limits_.timePerFile)
            return reach(Bound::file);
        if (at - fetchStart_ > limits_.timePerFetch)
            return reach(Bound::fetch);
        return true;
    }

    IcsExpansionLimits limits_;
    const Clock& clock_;
    const std::atomic<bool>* stop_;
    Bound bound_ = Bound::none;
    std::size_t ruleSteps_ = 0, eventSteps_ = 0, fileSteps_ = 0, fetchSteps_ = 0;
    std::size_t eventOccurrences_ = 0, fileOccurrences_ = 0, fetchOccurrences_ = 0;
    MonotonicTime fetchStart_, fileStart_, eventStart_;
};

}  // namespace korvane::platform::internal
