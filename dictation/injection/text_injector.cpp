#include "dictation/injection/text_injector.h"

#include <algorithm>

#include "core/logger.h"
#include "core/scheduling/scheduler.h"
#include "core/text/unicode_text.h"
#include "platform/input/own_text_focus.h"
#include "platform/input/synthetic_keyboard.h"

namespace korvane::dictation {
namespace {

using platform::PasteboardRepresentation;

const Logger& injectionLog() {
    static const Logger logger("app.korvane", "TextInjection");
    return logger;
}

bool startsOrEndsWithWhitespace(std::string_view text) {
    const auto characters = graphemeClusters(text);
    if (characters.empty())
        return false;
    return trimmedWhitespace(characters.front()).empty() ||
           trimmedWhitespace(characters.back()).empty();
}

}  // namespace

TextInjector::TextInjector(platform::SyntheticKeyboard& keyboard, platform::Pasteboard& pasteboard,
                           platform::OwnTextFocus& ownText, Scheduler& mainQueue)
    : keyboard_(keyboard), pasteboard_(pasteboard), ownText_(ownText), mainQueue_(mainQueue) {}

TextInjector::~TextInjector() {
    finishPendingRestore();
}

bool TextInjector::modifiersHeld() const {
    return keyboard_.modifiersHeld();
}

Result<void> TextInjector::insert(std::string_view text, Options options) {
    if (text.empty())
        return {};
    if (insertIntoOwnText(text, options.deletingBefore))
        return {};
    const auto planned = steps(text, options.deletingBefore, options.directInput);
    for (const auto& step : planned) {
        Result<void> done;
        switch (step.kind) {
            case Step::Kind::deleteBackward:
                done = deleteBackward(step.count);
                break;
            case Step::Kind::type:
                done = type(step.text);
                break;
            case Step::Kind::paste:
                done = paste(step.text, !options.saveTextToClipboard);
                break;
        }
        if (done)
            continue;
        injectionLog().error("Insertion of {} characters stopped: {}",
                             graphemeClusters(text).size(), done.error().code);
        if (done.error().code == kPasteFailed || done.error().code == kLeftOnClipboard)
            return done;
        // The window has part of the text or none: the whole text waits on the clipboard.
        pasteboard_.writeText(text);
        return fail(std::string(kLeftOnClipboard),
                    "The text could not be typed into the window (" + done.error().message +
                        "). It is on the clipboard: paste it with Ctrl+V.");
    }
    return {};
}

bool TextInjector::insertIntoOwnText(std::string_view text, int deletingBefore) {
    const auto selection = ownText_.focusedEditableText();
    if (!selection)
        return false;
    const std::int64_t replaced =
        deletingBefore > 0 ? std::min<std::int64_t>(deletingBefore, selection->location) : 0;
    return ownText_.replace(selection->location - replaced, selection->length + replaced, text);
}

std::vector<TextInjector::Step> TextInjector::steps(std::string_view text, int deletingBefore,
                                                    bool directInput) {
    std::vector<Step> steps;
    if (text.empty())
        return steps;
    if (deletingBefore > 0)
        steps.push_back({Step::Kind::deleteBackward, deletingBefore, {}});
    const bool typed = directInput || startsOrEndsWithWhitespace(text);
    steps.push_back({typed ? Step::Kind::type : Step::Kind::paste, 0, std::string(text)});
    return steps;
}

std::vector<std::string> TextInjector::chunks(std::string_view text, std::size_t size) {
    std::vector<std::string> pieces;
    if (size == 0)
        return pieces;
    std::size_t inPiece = 0;
    for (auto& character : graphemeClusters(text)) {
        if (inPiece == 0)
            pieces.emplace_back();
        pieces.back() += character;
        inPiece = (inPiece + 1) % size;
    }
    return pieces;
}

Result<void> TextInjector::deleteBackward(int count) {
    if (count <= 0)
        return {};
    if (auto begun = keyboard_.begin(); !begun)
        return begun;
    auto deleted = keyboard_.deleteBackward(count);
    keyboard_.end();
    return deleted;
}

Result<void> TextInjector::type(std::string_view text) {
    if (auto begun = keyboard_.begin(); !begun)
        return begun;
    for (const auto& piece : chunks(text, kChunkSize)) {
        if (auto typed = keyboard_.type(piece); !typed) {
            keyboard_.end();
            return typed;
        }
    }
    keyboard_.end();
    return {};
}

std::vector<PasteboardRepresentation> TextInjector::snapshotItems(
    const platform::Pasteboard& pasteboard) {
    std::vector<PasteboardRepresentation> items;
    for (auto& type : pasteboard.types()) {
        // A type whose bytes cannot be had (the owner quit while it was read) is left out.
        if (auto data = pasteboard.data(type))
            items.push_back({std::move(type), std::move(*data)});
    }
    return items;
}

Result<void> TextInjector::paste(std::string_view text, bool restoring) {
    auto posted = keyboard_.begin();
    if (posted && !keyboard_.focusTakesPaste()) {
        keyboard_.end();
        // The window takes the text typed; one that is to stay on the clipboard is put there too.
        if (!restoring) {
            restoreTimer_ = {};
            pendingSnapshot_.reset();
            pasteboard_.writeText(text);
        }
        return type(text);
    }
    if (!restoring)
        pendingSnapshot_.reset();
    else if (!pendingSnapshot_)
        pendingSnapshot_ = snapshotItems(pasteboard_);
    restoreTimer_ = {};
    pasteboard_.writeText(text);
    if (posted)
        posted = keyboard_.press(platform::SyntheticShortcut::paste);
    keyboard_.end();
    injectionLog().debug("Paste of {} bytes posted", text.size());
    if (!posted && pendingSnapshot_) {
        // Nothing was pasted: the user's clipboard goes back at once.
        finishPendingRestore();
        return fail(std::string(kPasteFailed), "The text could not be pasted into the window (" +
                                                   posted.error().message + ").");
    }
    if (!posted) {
        return fail(std::string(kLeftOnClipboard),
                    "The text could not be pasted into the window (" + posted.error().message +
                        "). It is on the clipboard: paste it with Ctrl+V.");
    }
    if (pendingSnapshot_) {
        constexpr int rechecks =
            static_cast<int>((kRestoreLimit - kRestoreDelay) / kRestoreRecheck);
        restoreTimer_ = mainQueue_.after(kRestoreDelay, [this] { restoreOnceFetched(rechecks); });
    }
    return {};
}

void TextInjector::restoreOnceFetched(int rechecksLeft) {
    // Putting the user's content back before the window fetched the text would paste that
    // content instead, or nothing.
    if (pasteboard_.fetchesOfOwnContent() == 0 && rechecksLeft > 0) {
        restoreTimer_ = mainQueue_.after(
            kRestoreRecheck, [this, rechecksLeft] { restoreOnceFetched(rechecksLeft - 1); });
        return;
    }
    writeBackSnapshot();
}

void TextInjector::finishPendingRestore() {
    restoreTimer_ = {};
    writeBackSnapshot();
}

void TextInjector::writeBackSnapshot() {
    if (!pendingSnapshot_)
        return;
    auto snapshot = std::move(*pendingSnapshot_);
    pendingSnapshot_.reset();
    pasteboard_.write(std::move(snapshot));
}

}  // namespace korvane::dictation
