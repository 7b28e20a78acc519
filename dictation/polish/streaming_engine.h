#pragma once

// StreamingEngine: what an engine offers beside TextPolishEngine when it reports its work while
// it runs and can carry on an earlier agent session (the `claude` tool's engine). Callers ask an
// engine for it at run time (dynamic_cast); an engine without it answers one whole reply.
//
// stream() is called on the main thread. `onEvent` is called from the engine's own reading
// thread, any number of times, and never after `done`; `done` is called exactly once, on the main
// thread, with the whole reply and the agent session id of the run (none when the engine reported
// none), or with the engine's error. The engine value may be dropped once `done` ran.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/result.h"
#include "dictation/polish/text_polish_engine.h"

namespace korvane {

// One thing a streaming engine reports while it runs.
struct EngineActivityEvent {
    enum class Kind {
        activity,  // what the engine is doing now ("Reading notes.md")
        text,      // the answer text so far
        retry,     // a notice that the engine is retrying
        retryCleared,  // the retry notice is over (no text)
        other,     // a report without text (a turn started or ended)
    };
    Kind kind = Kind::other;
    std::string text;  // empty for `other`

    bool operator==(const EngineActivityEvent&) const = default;
};

// The result of a streamed run.
struct StreamedReply {
    std::string text;
    // The agent session the run took place in, to resume with the next turn.
    std::optional<std::string> sessionID;

    bool operator==(const StreamedReply&) const = default;
};

class StreamingEngine {
public:
    using OnEvent = std::function<void(const EngineActivityEvent&)>;
    using StreamDone = std::function<void(Result<StreamedReply>)>;

    virtual ~StreamingEngine() = default;

    // Answers `messages` (and the images sent with the user message), resuming the agent session
    // `resume` when given; reports activity to `onEvent` meanwhile.
    virtual void stream(ChatMessages messages, std::vector<EngineImage> images,
                        std::optional<std::string> resume, OnEvent onEvent, StreamDone done) = 0;
};

}  // namespace korvane
