#include "dictation/seam/model_seam_pass.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "core/text/ascii_text.h"
#include "core/logger.h"
#include "core/text/unicode_text.h"
#include "dictation/engines/model_output.h"
#include "dictation/polish/polish_engine_factory.h"
#include "dictation/seam/seam_prompt.h"
#include "settings/engines/engine_settings.h"

namespace korvane {
namespace {

using Plan = InsertionSeam::Plan;
using Decision = InsertionSeam::Decision;

const Logger& seamPassLog() {
    static const Logger log("app.korvane", "Seam");
    return log;
}

std::string withoutBrackets(std::string_view text) {
    std::string result;
    for (auto& cluster : graphemeClusters(text)) {
        if (cluster != "\u27E6" && cluster != "\u27E7")
            result += cluster;
    }
    return result;
}

std::string joined(const std::vector<std::string>& clusters, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t index = from; index < to; ++index)
        text += clusters[index];
    return text;
}

std::string lastCharacters(std::string_view text, std::size_t count) {
    const auto clusters = graphemeClusters(text);
    return joined(clusters, clusters.size() > count ? clusters.size() - count : 0, clusters.size());
}

std::string shortenedFragment(std::string_view fragment) {
    const auto clusters = graphemeClusters(fragment);
    if (clusters.size() <= 80)
        return std::string(fragment);
    return joined(clusters, 0, 40) + " \u2026 " +
           joined(clusters, clusters.size() - 40, clusters.size());
}

template <class T, class Name>
std::string nameOr(const std::optional<T>& value, Name name) {
    return value ? std::string(name(*value)) : "\u2014";
}

Plan settled(Plan plan, const SeamAnswer& answer) {
    if (plan.uncertain.contains(Decision::leading) && answer.separator)
        plan.separator = *answer.separator;
    if (plan.uncertain.contains(Decision::firstLetter) && answer.letterCase)
        plan.letterCase = *answer.letterCase;
    if (plan.uncertain.contains(Decision::terminator) && answer.terminator)
        plan.terminator = *answer.terminator;
    return plan;
}

}  // namespace

std::string seamRequest(std::string_view fragment, std::optional<std::string_view> before,
                        std::optional<std::string_view> after) {
    const std::string beforeText = lastCharacters(withoutBrackets(before.value_or("")), 60);
    const std::string afterText = prefixOfCharacters(withoutBrackets(after.value_or("")), 30);
    return "BEFORE: \u27E6" + beforeText + "\u27E7\nFRAGMENT: \u27E6" +
           shortenedFragment(withoutBrackets(fragment)) + "\u27E7\nAFTER: \u27E6" + afterText +
           "\u27E7";
}

std::optional<std::string> seamAnswerValue(std::string_view key, std::string_view answer) {
    // The keys are ASCII, so lower-casing keeps every byte offset.
    const auto at = asciiLowercased(answer).find(asciiLowercased(key));
    if (at == std::string::npos)
        return std::nullopt;
    std::size_t index = at + key.size();
    while (index < answer.size() && answer[index] == ' ')
        ++index;
    if (index >= answer.size() || (answer[index] != '=' && answer[index] != ':'))
        return std::nullopt;
    ++index;
    while (index < answer.size() &&
           std::string_view(" \"'`").find(answer[index]) != std::string_view::npos)
        ++index;
    const auto* bytes = reinterpret_cast<const uint8_t*>(answer.data());
    const auto length = static_cast<int32_t>(answer.size());
    auto end = static_cast<int32_t>(index);
    while (end < length) {
        int32_t next = end;
        UChar32 scalar = 0;
        U8_NEXT(bytes, next, length, scalar);
        if (scalar < 0 || !u_isalpha(scalar))
            break;
        end = next;
    }
    if (end == static_cast<int32_t>(index))
        return std::nullopt;
    return lowerCased(answer.substr(index, static_cast<std::size_t>(end) - index));
}

SeamAnswer parseSeamAnswer(std::string_view answer) {
    SeamAnswer parsed;
    const auto sep = seamAnswerValue("SEP", answer);
    if (sep == "none")
        parsed.separator = InsertionSeam::Separator::none;
    else if (sep == "space")
        parsed.separator = InsertionSeam::Separator::space;
    const auto letterCase = seamAnswerValue("CASE", answer);
    if (letterCase == "keep")
        parsed.letterCase = InsertionSeam::LetterCase::keep;
    else if (letterCase == "upper")
        parsed.letterCase = InsertionSeam::LetterCase::upper;
    else if (letterCase == "lower")
        parsed.letterCase = InsertionSeam::LetterCase::lower;
    const auto end = seamAnswerValue("END", answer);
    if (end == "keep")
        parsed.terminator = InsertionSeam::TerminatorAction::keep;
    else if (end == "drop")
        parsed.terminator = InsertionSeam::TerminatorAction::drop;
    return parsed;
}

std::string describeSeamPlan(const Plan& plan) {
    return "sep=" + std::string(separatorName(plan.separator)) +
           " case=" + std::string(letterCaseName(plan.letterCase)) +
           " end=" + std::string(terminatorName(plan.terminator));
}

std::string describeSeamAnswer(const SeamAnswer& answer) {
    return "sep=" + nameOr(answer.separator, separatorName) +
           " case=" + nameOr(answer.letterCase, letterCaseName) +
           " end=" + nameOr(answer.terminator, terminatorName);
}

ModelSeamPass::ModelSeamPass(const PolishEngineFactory& engines, const EngineSettings& settings)
    : engines_(engines), settings_(settings) {}

void ModelSeamPass::resolveSeam(Plan plan, std::string text, std::optional<std::string> before,
                                std::optional<std::string> after, bool modelAllowed,
                                std::function<void(Plan)> done) const {
    if (plan.uncertain.empty()) {
        done(std::move(plan));
        return;
    }
    const std::string engineID = settings_.cleanupEngineID.get();
    const char* skipped = nullptr;
    if (!modelAllowed)
        skipped = "no model ran on this dictation (Cleanup and Translate are both off)";
    else if (!before && !after)
        skipped = "nothing readable around the caret";
    else if (!engines_.isReady(engineID))
        skipped = "the Cleanup engine isn't ready";
    else if (!engines_.cleanupRunsOnThisMac())
        skipped =
            "the Cleanup engine isn't on this computer, and a seam request carries "
            "surrounding document text";
    if (skipped) {
        seamPassLog().info("Seam pass skipped: {}; keeping the rules' answer.", skipped);
        done(std::move(plan));
        return;
    }
    auto engine = engines_.makeEngine(engineID, std::chrono::seconds(8));
    const std::string request = seamRequest(text, before, after);
    engine->complete({std::string(seamArbitrationPrompt()), request},
                     [engine, plan = std::move(plan),
                      done = std::move(done)](Result<std::string> answer) mutable {
                         if (!answer) {
                             seamPassLog().info(
                                 "Seam pass skipped ({}); keeping the rules' answer.",
                                 answer.error().message);
                             done(std::move(plan));
                             return;
                         }
                         const std::string cleaned = cleanModelOutput(*answer).value_or("");
                         const SeamAnswer parsed = parseSeamAnswer(cleaned);
                         if (parsed.unparseable()) {
                             seamPassLog().info("Seam pass unparseable: {}", privateValue(cleaned));
                             done(std::move(plan));
                             return;
                         }
                         seamPassLog().info("Seam rules {} \u2192 model answered {}",
                                            describeSeamPlan(plan), describeSeamAnswer(parsed));
                         done(settled(std::move(plan), parsed));
                     });
}

}  // namespace korvane
