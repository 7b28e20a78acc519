#include "dictation/polish/polish_passes.h"

#include "core/localized.h"
#include "core/logger.h"
#include "core/notification_center.h"
#include "core/text/text_characters.h"
#include "core/text/text_normalize.h"
#include "dictation/polish/polish_engine_factory.h"
#include "dictation/polish/polish_guard.h"
#include "dictation/polish/polish_prompts.h"
#include "settings/engines/engine_settings.h"

namespace korvane {
namespace {

const Logger& cleanupLog() {
    static const Logger log("app.korvane", "Cleanup");
    return log;
}

const Logger& correctionLog() {
    static const Logger log("app.korvane", "Correction");
    return log;
}

const Logger& editLog() {
    static const Logger log("app.korvane", "Edit");
    return log;
}

// A user-perceived character counts as white space by its first code point ("\r\n" is one).
bool isWhiteSpaceCharacter(std::string_view character) {
    return isInClass(codePointAt(character, 0), CharacterClass::WhiteSpace);
}

}  // namespace

OuterWhitespace splitOuterWhitespace(std::string_view text) {
    const auto boundaries = characterBoundaries(text);
    const std::size_t count = boundaries.size() - 1;
    const auto character = [&](std::size_t index) {
        return text.substr(boundaries[index], boundaries[index + 1] - boundaries[index]);
    };
    std::size_t first = 0;
    while (first < count && isWhiteSpaceCharacter(character(first)))
        ++first;
    std::size_t end = count;
    while (end > first && isWhiteSpaceCharacter(character(end - 1)))
        --end;
    return OuterWhitespace{
        std::string(text.substr(0, boundaries[first])),
        std::string(text.substr(boundaries[first], boundaries[end] - boundaries[first])),
        std::string(text.substr(boundaries[end]))};
}

PolishPasses::PolishPasses(const EngineSettings& settings, const PolishEngineFactory& factory,
                           NotificationCenter& notifications)
    : settings_(settings), factory_(factory), notifications_(notifications) {}

void PolishPasses::cleanUpDictation(std::string text, std::function<void(std::string)> done) {
    if (text.empty()) {
        done(std::move(text));
        return;
    }
    auto engine = factory_.makeEngine(settings_.cleanupEngineID.get(), kCleanupTimeout);
    cleanupLog().info("Cleanup BEFORE: {}", privateValue(text));
    std::string input = text;
    engine->polish(std::move(input), [this, engine, text = std::move(text),
                                      done = std::move(done)](Result<std::string> output) {
        if (!output) {
            const std::string& message = output.error().message;
            cleanupLog().info("Cleanup skipped ({}); keeping original.", message);
            if (usesRemoteEngine(settings_.cleanupEngineID.get()))
                postCleanupFailure(message);
            done(text);
            return;
        }
        cleanupLog().info("Cleanup AFTER:  {}", privateValue(*output));
        if (auto rejection = PolishGuard::verdict(text, *output)) {
            cleanupLog().info("Cleanup discarded ({}); keeping original.",
                              rejectionReason(*rejection));
            done(text);
            return;
        }
        done(std::move(output).value());
    });
}

void PolishPasses::correctSelection(std::string selection,
                                    std::function<void(std::optional<PassOutcome>)> done) {
    correctSelection(std::move(selection),
                     factory_.makeEngine(settings_.cleanupEngineID.get(), kCorrectionTimeout),
                     std::move(done));
}

void PolishPasses::correctSelection(std::string selection, std::shared_ptr<TextPolishEngine> engine,
                                    std::function<void(std::optional<PassOutcome>)> done) {
    OuterWhitespace parts = splitOuterWhitespace(selection);
    if (parts.core.empty()) {
        done(std::nullopt);
        return;
    }
    if (characterCount(parts.core) > kSelectionLimit) {
        done(PassOutcome::failure(localized("PolishPasses", "The text is too long to process.")));
        return;
    }
    correctionLog().info("Correct BEFORE: {}", privateValue(parts.core));
    std::string core = parts.core;
    TextPolishEngine& engineRef = *engine;
    engineRef.correct(
        std::move(core), [engine, selection = std::move(selection), parts = std::move(parts),
                          done = std::move(done)](Result<std::string> output) {
            if (!output) {
                const std::string& message = output.error().message;
                correctionLog().info("Correction failed ({}); keeping the selection.", message);
                done(PassOutcome::failure(message));
                return;
            }
            correctionLog().info("Correct AFTER:  {}", privateValue(*output));
            const std::string corrected = trimmed(*output, CharacterClass::SpacesAndLineBreaks);
            if (corrected.empty()) {
                correctionLog().info("Correction discarded (empty result); keeping the selection.");
                done(std::nullopt);
                return;
            }
            if (auto rejection = PolishGuard::verdict(parts.core, corrected)) {
                correctionLog().info("Correction discarded ({}); keeping the selection.",
                                     rejectionReason(*rejection));
                done(std::nullopt);
                return;
            }
            std::string result = parts.leading + corrected + parts.trailing;
            if (normalizeText(result, NormalizationForm::Nfc) ==
                normalizeText(selection, NormalizationForm::Nfc)) {
                done(std::nullopt);
                return;
            }
            done(PassOutcome::success(std::move(result)));
        });
}

void PolishPasses::editSelection(std::string text, std::string instruction,
                                 std::function<void(std::optional<PassOutcome>)> done) {
    if (text.empty() || instruction.empty()) {
        done(std::nullopt);
        return;
    }
    auto engine = factory_.makeEngine(settings_.cleanupEngineID.get(), kEditTimeout);
    editLog().info("Edit instruction: {}", privateValue(instruction));
    editLog().info("Edit BEFORE: {}", privateValue(text));
    ChatMessages messages{std::string(editSelectionPrompt()),
                          "Instruction: " + instruction + "\nText:\n" + text};
    engine->complete(
        std::move(messages), [engine, done = std::move(done)](Result<std::string> output) {
            if (!output) {
                const std::string& message = output.error().message;
                editLog().info("Edit produced no output ({}).", message);
                done(PassOutcome::failure(message));
                return;
            }
            editLog().info("Edit AFTER:  {}", privateValue(*output));
            if (output->empty()) {
                done(std::nullopt);
                return;
            }
            done(PassOutcome::success(std::move(output).value()));
        });
}

void PolishPasses::postCleanupFailure(std::string message) {
    notifications_.post(std::string(kCleanupDidFailNotification),
                        {{"message", std::move(message)}});
}

}  // namespace korvane
