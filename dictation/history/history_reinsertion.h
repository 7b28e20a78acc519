#pragma once

// HistoryReinsertion: puts a stored dictation's text back into the application the user worked in
// before, from the history page. It first leaves the program (its windows hidden, the window in
// front before them given the keyboard focus again), waits kSettleDelay for that window to take
// the focus, then joins the text to what stands around the caret by the same seam rules as a live
// dictation and types or pastes it as the settings directInput and saveTextToClipboard say at that
// moment. Nothing is reported to the user: an unreadable caret counts as an empty context.
//
// Each insertion runs to its end even when the page that asked is gone; the service keeps the
// pending ones and drops them when it is destroyed. Main thread only; everything in the
// environment outlives the service.

#include <functional>
#include <list>
#include <string>

#include "core/observable.h"
#include "core/time/clock.h"

namespace korvane {

class AppSettings;
class CaretReader;
class Scheduler;
class TextInsertion;

struct HistoryReinsertionEnvironment {
    Scheduler& mainQueue;
    AppSettings& settings;
    // The program's own focused text view first, then the keys into the focused window.
    TextInsertion& insertion;
    // The caret of the focused element of the front application, through accessibility.
    CaretReader& caretReader;
    // Hides the program's windows and gives the focus back to the window in front before them.
    std::function<void()> leaveProgram;
};

class HistoryReinsertion {
public:
    static constexpr Duration kSettleDelay = std::chrono::milliseconds(300);

    explicit HistoryReinsertion(HistoryReinsertionEnvironment environment);
    HistoryReinsertion(const HistoryReinsertion&) = delete;
    HistoryReinsertion& operator=(const HistoryReinsertion&) = delete;

    // The program's instance, as its composition root built it.
    static HistoryReinsertion& shared();

    // Leaves the program and, kSettleDelay later, inserts `text` at the caret there.
    void insertIntoPreviousApp(std::string text);

private:
    void insertNow(const std::string& text);

    struct Pending {
        Subscription timer;
        bool done = false;
    };

    HistoryReinsertionEnvironment env_;
    // A list: a task refers to its own entry, which later insertions must not move.
    std::list<Pending> pending_;
};

}  // namespace korvane
