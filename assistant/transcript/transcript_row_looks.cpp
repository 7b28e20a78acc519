#include "assistant/transcript/transcript_row_looks.h"

#include <utility>

#include "core/localized.h"

namespace korvane {
namespace {

using Base = AssistantPanelColour::Base;

// With an answer button the spacer shrinks by the button and its gap, so the bubble keeps the
// same 64 points free either way.
constexpr double kSpacerWithButton = 38;
constexpr double kSpacerWithoutButton = 64;

double spacer(bool answerable) {
    return answerable ? kSpacerWithButton : kSpacerWithoutButton;
}

}  // namespace

TranscriptAnswerButtonLook transcriptAnswerButtonLook(bool hasAction, bool disabled,
                                                      std::string label) {
    if (!hasAction)
        return {};
    return {
        .present = true,
        .enabled = !disabled,
        .symbolColour = disabled ? AssistantPanelColour{Base::white, 0.3}
                                 : AssistantPanelColour{Base::accent, 1},
        .label = std::move(label),
    };
}

TranscriptLineLook transcriptLineLook(AssistantUtterance::Speaker speaker, bool isVolatile,
                                      bool answerable, bool answerDisabled) {
    const bool own = speaker == AssistantUtterance::Speaker::you;
    return {
        .ownSide = own,
        .minimumSpacer = spacer(answerable),
        .italic = isVolatile,
        .textColour =
            own ? AssistantPanelColour{Base::white, 1} : AssistantPanelColour{Base::white, 0.92},
        .bubbleFill = own ? AssistantPanelColour{Base::accent, 0.22}
                          : AssistantPanelColour{Base::white, 0.08},
        .bubbleOpacity = isVolatile ? 0.55 : 1,
        .accessibilityLabel =
            own ? localized("TranscriptLineView", "You") : localized("TranscriptLineView", "Them"),
        .answerButton = transcriptAnswerButtonLook(
            answerable, answerDisabled, localized("TranscriptLineView", "Answer this question")),
    };
}

ScreenshotLineLook screenshotLineLook(AssistantScreenshot::Source source, bool answerable,
                                      bool answerDisabled) {
    const bool imported = source == AssistantScreenshot::Source::imported;
    return {
        .minimumSpacer = spacer(answerable),
        .caption = AssistantScreenshot::label(source),
        .captionSymbol = imported ? "photo" : "camera.viewfinder",
        .answerButton = transcriptAnswerButtonLook(
            answerable, answerDisabled,
            imported ? localized("ScreenshotLineView", "Answer what's in this image")
                     : localized("ScreenshotLineView", "Answer what's on this screenshot")),
    };
}

TranscriptRowKind transcriptRowKind(const AssistantUtterance& utterance) {
    if (utterance.screenshot)
        return TranscriptRowKind::picture;
    if (utterance.isScreenshotPlaceholder)
        return TranscriptRowKind::placeholder;
    return TranscriptRowKind::line;
}

bool isLoadingScreenshot(const AssistantUtterance& utterance, const std::set<Uuid>& loadingIDs) {
    const std::optional<Uuid> id = utterance.screenshot ? std::optional(utterance.screenshot->id)
                                                        : utterance.restoredScreenshotID;
    return id && loadingIDs.contains(*id);
}

std::string screenshotPlaceholderTitle(bool loading) {
    return loading ? localized("AssistantTranscriptPane", "Screenshot")
                   : localized("AssistantTranscriptPane", "Screenshot (not saved)");
}

}  // namespace korvane
