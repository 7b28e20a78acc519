#pragma once

// ModelSeamPass: settles the seam decisions the rules marked uncertain (the space before a
// dictated fragment, the case of its first letter, its final sentence mark) by asking the
// clean-up engine's model, and only when that model runs on this computer, since the request
// carries text of the user's document. It never fails the dictation: every problem (no model
// allowed, nothing around the caret, engine not ready or not local, an engine error or time-out,
// an unreadable answer) keeps the rules' plan and writes one log line (category "Seam"); a plan
// with nothing uncertain comes back at once, silently. A decision the rules were sure of is
// never changed.
//
// Main thread: called there and answers there; at most the engine's limit (8 seconds for a
// server, the on-device engine's own) passes before `done`.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "dictation/seam/insertion_seam.h"

namespace korvane {

class PolishEngineFactory;
struct EngineSettings;

// The parsed model answer; a field the answer did not give (readably) is absent.
struct SeamAnswer {
    std::optional<InsertionSeam::Separator> separator;
    std::optional<InsertionSeam::LetterCase> letterCase;
    std::optional<InsertionSeam::TerminatorAction> terminator;

    bool unparseable() const { return !separator && !letterCase && !terminator; }
};

// The user message: BEFORE (its last 60 characters), FRAGMENT (over 80 characters: its first 40,
// " … ", its last 40) and AFTER (its first 30), each between ⟦ and ⟧ with those brackets removed
// from inside. An absent text counts as empty.
std::string seamRequest(std::string_view fragment, std::optional<std::string_view> before,
                        std::optional<std::string_view> after);
// The lower-case word after `key` ("SEP", "CASE", "END"; any letter case) and "=" or ":", past
// blanks and quotes; none when there is no such word.
std::optional<std::string> seamAnswerValue(std::string_view key, std::string_view answer);
SeamAnswer parseSeamAnswer(std::string_view answer);
// "sep=space case=lower end=keep"; an absent answer field shows as "—".
std::string describeSeamPlan(const InsertionSeam::Plan& plan);
std::string describeSeamAnswer(const SeamAnswer& answer);

class ModelSeamPass {
public:
    // Both outlive the pass.
    ModelSeamPass(const PolishEngineFactory& engines, const EngineSettings& settings);

    // `modelAllowed`: a model already ran on this dictation (translation, or clean-up on).
    void resolveSeam(InsertionSeam::Plan plan, std::string text, std::optional<std::string> before,
                     std::optional<std::string> after, bool modelAllowed,
                     std::function<void(InsertionSeam::Plan)> done) const;

private:
    const PolishEngineFactory& engines_;
    const EngineSettings& settings_;
};

}  // namespace korvane
