#include "dictation/coordinator/caret_insertion.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <vector>

#include "core/localized.h"
#include "core/scheduling/scheduler.h"
#include "core/text/unicode_text.h"
#include "dictation/coordinator/dictation_feedback.h"
#include "dictation/coordinator/text_insertion.h"
#include "dictation/seam/caret_reader.h"
#include "platform/input/pasteboard.h"
#include "settings/app_settings.h"

namespace korvane {

namespace {

long long insertionMilliseconds(Duration duration) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(duration).count();
}

std::size_t seamWindowLength(const std::string& text) {
    return graphemeClusters(text).size();
}

std::string windowDescription(const std::optional<std::string>& window) {
    if (!window)
        return "unavailable";
    if (window->empty())
        return "empty";
    return fmt::format("{} chars", seamWindowLength(*window));
}

std::string uncertainNames(const InsertionSeam::Plan& plan) {
    std::vector<std::string> names;
    for (InsertionSeam::Decision decision : plan.uncertain)
        names.emplace_back(rawValue(decision));
    std::sort(names.begin(), names.end());
    return names.empty() ? std::string("none") : fmt::format("{}", fmt::join(names, ","));
}

}  // namespace

CaretInsertion::CaretInsertion(CaretInsertionEnvironment environment)
    : env_(std::move(environment)) {}

void CaretInsertion::insertAtCaret(const std::string& text,
                                   const std::optional<std::string>& language) {
    insertOnceModifiersAreUp(text, language, env_.mainQueue.clock().monotonicNow());
}

void CaretInsertion::insertOnceModifiersAreUp(std::string text, std::optional<std::string> language,
                                              MonotonicTime since) {
    modifierWait_ = {};
    // The program's own field takes the text directly: no key is posted.
    if (env_.insertion.ownFieldCaretContext() || !env_.insertion.modifiersHeld()) {
        insertNow(text, language);
        return;
    }
    if (env_.mainQueue.clock().monotonicNow() - since >= kModifierWait) {
        log_.error("Insertion failed: a modifier key was still held after {} ms",
                   insertionMilliseconds(kModifierWait));
        leaveOnClipboard(text);
        return;
    }
    modifierWait_ = env_.mainQueue.after(
        kModifierPoll, [this, text = std::move(text), language = std::move(language), since] {
            insertOnceModifiersAreUp(text, language, since);
        });
}

void CaretInsertion::insertNow(const std::string& text,
                               const std::optional<std::string>& language) {
    const MonotonicTime readStart = env_.mainQueue.clock().monotonicNow();
    std::optional<CaretContext> own = env_.insertion.ownFieldCaretContext();
    CaretContext context = own ? *own : env_.caretReader.readCaretContext();
    const MonotonicTime readEnd = env_.mainQueue.clock().monotonicNow();
    bool usedTail = false;
    if (!context.before) {
        context.before = rememberedTail();
        usedTail = context.before.has_value();
    }
    if (language)
        context.language = language;
    else if (const std::string& dictated = env_.settings.dictationLanguage.get();
             dictated != "auto")
        context.language = dictated;
    else
        context.language.reset();
    seamLog_.info("Caret context: source={} before={} after={} lang={}",
                  own ? "own-field" : (usedTail ? "remembered-tail" : "accessibility"),
                  windowDescription(context.before), windowDescription(context.after),
                  context.language.value_or("auto"));

    const InsertionSeam::Plan plan = InsertionSeam::decide(text, context);
    const std::string composed = composeInsertion(text, plan);
    seamLog_.info("Seam: sep={} case={} end={} deleteBefore={} uncertain={} arbitration={}",
                  separatorName(plan.separator), letterCaseName(plan.letterCase),
                  plan.terminator == InsertionSeam::TerminatorAction::drop ? "drop" : "keep",
                  plan.deleteBefore, uncertainNames(plan), "rules kept");

    const bool keepOnClipboard = env_.settings.saveTextToClipboard.get();
    Result<void> inserted = env_.insertion.insert(composed, plan.deleteBefore,
                                                  env_.settings.directInput.get(), keepOnClipboard);
    // Where the time between the transcript and the text in the window goes.
    log_.debug("Insertion took {} ms: caret read {} ms, keys or paste {} ms",
               insertionMilliseconds(env_.mainQueue.clock().monotonicNow() - readStart),
               insertionMilliseconds(readEnd - readStart),
               insertionMilliseconds(env_.mainQueue.clock().monotonicNow() - readEnd));
    lastInjectionAt_ = env_.mainQueue.clock().monotonicNow();
    lastInjectionAppID_ =
        own ? std::optional<std::string>(kOwnApplicationID) : frontmostApplicationID();
    const std::vector<std::string> characters = graphemeClusters(composed);
    std::string tail;
    for (std::size_t i = characters.size() > kRememberedTailLength
                             ? characters.size() - kRememberedTailLength
                             : 0;
         i < characters.size(); ++i)
        tail += characters[i];
    lastInjectedTail_ = std::move(tail);

    if (!inserted) {
        log_.error("Insertion failed: {}", inserted.error().message);
        leaveOnClipboard(text);
        return;
    }
    env_.feedback.hideHud();
    env_.feedback.endRun();
}

void CaretInsertion::leaveOnClipboard(const std::string& text) {
    // The dictation is never lost: the text stays on the clipboard for the user to paste.
    env_.pasteboard.write({{std::string(platform::Pasteboard::kTextType), text}});
    env_.feedback.showStatus(
        localized("Coordinator", "The text could not be typed; it is on the clipboard."));
}

std::string CaretInsertion::composeInsertion(const std::string& text,
                                             const InsertionSeam::Plan& plan) {
    std::vector<std::string> characters = graphemeClusters(text);
    if (plan.terminator == InsertionSeam::TerminatorAction::drop && characters.size() >= 2) {
        // The last code point decides: a mark with a variation selector still counts.
        if (InsertionSeam::isTerminator(characters.back()))
            characters.pop_back();
    }
    if (!characters.empty()) {
        if (plan.letterCase == InsertionSeam::LetterCase::upper)
            characters.front() = upperCased(characters.front());
        else if (plan.letterCase == InsertionSeam::LetterCase::lower)
            characters.front() = lowerCased(characters.front());
    }
    std::string composed(InsertionSeam::text(plan.separator));
    for (const std::string& character : characters)
        composed += character;
    composed += InsertionSeam::text(plan.trailingSeparator);
    return composed;
}

std::optional<std::string> CaretInsertion::rememberedTail() const {
    if (!lastInjectedTail_ || lastInjectedTail_->empty() || !lastInjectionAt_)
        return std::nullopt;
    if (env_.mainQueue.clock().monotonicNow() - *lastInjectionAt_ >= kCaretMemoryLifetime)
        return std::nullopt;
    const std::optional<std::string> front = frontmostApplicationID();
    if (!front || !lastInjectionAppID_ || *front != *lastInjectionAppID_)
        return std::nullopt;
    return lastInjectedTail_;
}

std::optional<std::string> CaretInsertion::frontmostApplicationID() const {
    if (!env_.frontmostApplication)
        return std::nullopt;
    std::optional<std::string> id = env_.frontmostApplication();
    if (id && id->empty())
        return std::nullopt;
    return id;
}

void CaretInsertion::dropCaretMemory() {
    if (!lastInjectedTail_)
        return;
    lastInjectedTail_.reset();
    seamLog_.info("Caret memory dropped: input reached the app since the last insertion.");
}

bool CaretInsertion::replaceSelection(const std::string& text) {
    // The typed text replaces the selection, which is still in place.
    Result<void> inserted = env_.insertion.insert(text, 0, false, false);
    if (inserted)
        return true;
    log_.error("Insertion failed: {}", inserted.error().message);
    env_.pasteboard.write({{std::string(platform::Pasteboard::kTextType), text}});
    env_.feedback.showStatus(
        localized("Coordinator", "The text could not be typed; it is on the clipboard."));
    return false;
}

}  // namespace korvane
