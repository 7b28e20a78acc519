#pragma once

// How the rows of the assistant panel's transcript look: a spoken line as a chat bubble on its
// speaker's side, a picture added to the conversation with its caption, a picture that is not at
// hand as a small placeholder box, and the round answer button beside a row. The views only lay
// these values out; hover is theirs. Pure functions over plain values; any thread.

#include <set>
#include <string>

#include "assistant/coordinator/assistant_utterance.h"
#include "capture/screenshots/assistant/assistant_screenshot.h"
#include "core/uuid.h"

namespace korvane {

// A colour of the dark panel: white, black, the assistant's accent or the capture tools' stop red,
// at an opacity.
struct AssistantPanelColour {
    enum class Base { white, black, accent, stopRed };
    Base base = Base::white;
    double opacity = 1;

    bool operator==(const AssistantPanelColour&) const = default;
};

// The small round button offering an answer to a row. A row without an answer action has none
// (nothing drawn); its symbol is greyed while answers are disabled.
struct TranscriptAnswerButtonLook {
    bool present = false;
    bool enabled = true;
    AssistantPanelColour symbolColour{};
    // The help text and accessibility label; never drawn.
    std::string label;

    bool operator==(const TranscriptAnswerButtonLook&) const = default;
};

TranscriptAnswerButtonLook transcriptAnswerButtonLook(bool hasAction, bool disabled,
                                                      std::string label);

// One spoken line. The user's own lines sit on the trailing side, the other side's on the
// leading side; the free space on the far side is at least `minimumSpacer` beside the 20-point
// button and its 6-point gap, so a bubble always keeps 64 points free.
struct TranscriptLineLook {
    bool ownSide = false;
    double minimumSpacer = 64;
    bool italic = false;
    AssistantPanelColour textColour{};
    AssistantPanelColour bubbleFill{};
    double bubbleOpacity = 1;
    // "You" or "Them"; the text is the element's value.
    std::string accessibilityLabel;
    TranscriptAnswerButtonLook answerButton{};

    bool operator==(const TranscriptLineLook&) const = default;
};

// `isVolatile`: the text is still being transcribed. `answerable`: the row has an answer action
// (the live lines have none).
TranscriptLineLook transcriptLineLook(AssistantUtterance::Speaker speaker, bool isVolatile,
                                      bool answerable, bool answerDisabled);

// One picture, always on the user's side, with its caption above the thumbnail.
struct ScreenshotLineLook {
    double minimumSpacer = 64;
    // The source's name, "Screenshot" or "Image", with its symbol.
    std::string caption;
    std::string captionSymbol;
    TranscriptAnswerButtonLook answerButton{};

    bool operator==(const ScreenshotLineLook&) const = default;
};

ScreenshotLineLook screenshotLineLook(AssistantScreenshot::Source source, bool answerable,
                                      bool answerDisabled);

// What the transcript shows for one utterance: a picture, a picture that is not at hand, or a
// spoken line.
enum class TranscriptRowKind { line, picture, placeholder };

TranscriptRowKind transcriptRowKind(const AssistantUtterance& utterance);

// Whether the utterance's picture (its own, else the stored one it stands for) is being read
// back from storage.
bool isLoadingScreenshot(const AssistantUtterance& utterance, const std::set<Uuid>& loadingIDs);

// The placeholder box's title: "Screenshot" while its picture loads, else "Screenshot (not
// saved)".
std::string screenshotPlaceholderTitle(bool loading);

}  // namespace korvane
