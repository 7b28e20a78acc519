#pragma once

// PunctuationCommitLayer: splits a streaming recogniser's text into committed text, which will not
// change any more, and ghost text, which may. An update commits everything up to its last
// punctuation mark (with the blanks after it, or one space); the rest stays ghost text until a
// later mark, an end of utterance, an explicit commit, or, when `commitOnTimeout` is on, a pause
// of `debounceTimeout` after an update without a mark. Every change is returned and also reported
// through the optional callback. Characters are user-perceived characters.
//
// The layer belongs to its scheduler's thread (the main queue): every call and the callback run
// there, so the debounce commit and an update never overlap. The debounce is a scheduler timer
// that dies with the layer; a generation count makes a timer that fires after a newer update,
// commit or reset do nothing. A negative time-out is taken as zero.

#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "core/observable.h"
#include "core/scheduling/scheduler.h"

namespace korvane::speech {

struct CommitReason {
    enum class Kind { punctuation, debounceTimeout, manualCommit, endOfUtterance };
    Kind kind = Kind::manualCommit;
    // The mark, for `punctuation`.
    std::string mark;

    bool operator==(const CommitReason&) const = default;
};

struct CommitLayerUpdate {
    std::string committedText;
    std::string ghostText;
    std::string totalText;
    std::optional<CommitReason> lastCommitReason;
    WallTime timestamp;

    bool operator==(const CommitLayerUpdate&) const = default;
};

class PunctuationCommitLayer {
public:
    using UpdateCallback = std::function<void(const CommitLayerUpdate&)>;

    // `punctuationMarks` are single user-perceived characters.
    PunctuationCommitLayer(Scheduler& scheduler, std::chrono::duration<double> debounceTimeout,
                           std::set<std::string> punctuationMarks, bool commitOnTimeout);
    PunctuationCommitLayer(const PunctuationCommitLayer&) = delete;
    PunctuationCommitLayer& operator=(const PunctuationCommitLayer&) = delete;

    // The recogniser's latest text that is not committed yet.
    CommitLayerUpdate update(std::string_view hypothesis);
    CommitLayerUpdate endUtterance();
    CommitLayerUpdate commitNow();
    // Clears both texts and reports an empty update.
    void reset();
    void setUpdateCallback(UpdateCallback callback);

    const std::string& committedText() const { return committedText_; }
    const std::string& ghostText() const { return ghostText_; }
    WallTime lastUpdateTime() const { return lastUpdateTime_; }

private:
    void cancelDebounce();
    void scheduleDebounce();
    // Appends the ghost text to the committed text, after a space when it needs one.
    void joinGhostText();
    CommitLayerUpdate commitAll(CommitReason::Kind reason);
    void commitGhostText(CommitReason reason);
    CommitLayerUpdate report(std::optional<CommitReason> reason);

    Scheduler& scheduler_;
    Duration debounceTimeout_;
    std::set<std::string> punctuationMarks_;
    bool commitOnTimeout_;
    std::string committedText_;
    std::string ghostText_;
    WallTime lastUpdateTime_;
    Subscription debounceTask_;
    std::uint64_t debounceGeneration_ = 0;
    UpdateCallback updateCallback_;
};

}  // namespace korvane::speech
