#pragma once

// The stand-ins the coordinator's tests put in place of its engines: a streaming transcriber
// answering what the test sets, an insertion that records what it is given, and text passes
// (correction, spoken edit, translation) that record their inputs and answer what the test sets.
// Test code only; main thread.

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/result.h"
#include "core/scheduling/scheduler.h"
#include "dictation/coordinator/text_insertion.h"
#include "dictation/polish/pass_outcome.h"
#include "dictation/transcription/transcriber.h"

namespace korvane::testing {

// A streaming transcriber answering what the test sets.
class StandInTranscriber final : public Transcribing, public StreamingTranscribing {
public:
    Result<std::string> transcribe(std::span<const float> samples, std::string_view) override {
        batchSamples = samples.size();
        return batchResult;
    }
    Result<void> prewarm() override {
        ++prewarms;
        return {};
    }
    StreamingTranscribing* streaming() override { return this; }
    Result<void> startLiveSession(LiveTextCallback) override {
        fed = 0;
        return {};
    }
    void feed(std::span<const float> block) override { fed += block.size(); }
    Result<std::string> finishLiveSession() override { return liveResult; }
    void cancelLiveSession() override { ++cancels; }

    Result<std::string> liveResult = std::string("hello world");
    Result<std::string> batchResult = std::string("batch text");
    std::size_t fed = 0;
    std::optional<std::size_t> batchSamples;
    int cancels = 0;
    int prewarms = 0;
};

// Records each insertion; answers `result`.
class RecordingInsertion final : public TextInsertion {
public:
    std::optional<CaretContext> ownFieldCaretContext() override { return own; }
    Result<void> insert(const std::string& text, int deleteBefore, bool, bool) override {
        inserted.push_back(text);
        deletes.push_back(deleteBefore);
        return result;
    }
    bool modifiersHeld() const override { return heldModifiers; }

    std::optional<CaretContext> own;
    bool heldModifiers = false;
    std::vector<std::string> inserted;
    std::vector<int> deletes;
    Result<void> result;
};

// A text pass (correction, spoken edit) that records its inputs and answers `outcome` one turn
// of the main queue later, after running `beforeAnswer`.
struct StandInPass {
    std::vector<std::vector<std::string>> calls;
    std::optional<PassOutcome> outcome;
    std::function<void()> beforeAnswer;

    void answer(Scheduler& queue, std::vector<std::string> inputs,
                std::function<void(std::optional<PassOutcome>)> done) {
        calls.push_back(std::move(inputs));
        queue.post([this, done = std::move(done)] {
            if (beforeAnswer)
                beforeAnswer();
            done(outcome);
        });
    }
};

// The translation pass: records (text, language code) and answers `result` a turn later.
struct StandInTranslation {
    std::vector<std::pair<std::string, std::string>> calls;
    Result<std::optional<std::string>> result = std::optional<std::string>("Hola");
};

}  // namespace korvane::testing
