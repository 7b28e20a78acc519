#pragma once

// AssistantDiagramCard: what the card of a diagram in an answer shows and does, apart from its
// view. From the diagram's source, the answer's text size, the search term, the colour scheme and
// the width the card offers, it builds the request to draw, picks the request and outcome to
// show (the last one drawn for exactly this request, else a cached one, else the previous
// drawing while the new one is drawn), decides between picture, placeholder and code, loads the
// drawing from the renderer, copies the picture or the code, and opens the picture full size.
//
// Main thread only. onChange runs after anything the card shows may have changed.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assistant/diagrams/mermaid_request.h"
#include "core/time/clock.h"
#include "core/observable.h"

namespace korvane {

class MermaidRenderer;
class Scheduler;
namespace platform {
class Pasteboard;
}

struct AssistantDiagramCardEnvironment {
    MermaidRenderer& renderer;
    platform::Pasteboard& pasteboard;
    // The continuous clock's timers, for the copy confirmation.
    Scheduler& timers;
    // Opens the picture of this request in the diagram viewer; empty when there is none.
    std::function<void(const MermaidRequest&, const MermaidPicture&)> openFullSize;
};

// The size a picture of `natural` size is shown at in `proposedWidth` (none: its own width) and
// at most `maxHeight` high: scaled down, never up, keeping its proportions; 0 x 0 when the
// picture has no area.
Size fittedPictureSize(Size natural, std::optional<double> proposedWidth, double maxHeight);

class AssistantDiagramCard {
public:
    // How long "Copied" shows after a copy.
    static constexpr Duration kCopiedFor = std::chrono::milliseconds(1500);
    // The tallest a picture is shown, in points.
    static constexpr double kPictureMaxHeight = 900;

    struct Displayed {
        MermaidRequest request;
        MermaidOutcome outcome;
    };

    AssistantDiagramCard(AssistantDiagramCardEnvironment environment, std::string source,
                         double textSize);
    ~AssistantDiagramCard();
    AssistantDiagramCard(const AssistantDiagramCard&) = delete;
    AssistantDiagramCard& operator=(const AssistantDiagramCard&) = delete;

    std::function<void()> onChange;

    // Inputs. Each reloads when the request changes, while the card is on screen.
    void setTextSize(double textSize);
    void setHighlightTerm(std::string term);
    void setAppearance(MermaidAppearance appearance);
    // The card's width less its two 8-point paddings.
    void setAvailableWidth(double width);
    // The card comes on screen (loads) or leaves it (a drawing under way no longer lands).
    void appear();
    void disappear();

    const std::string& source() const { return source_; }
    double availableWidth() const { return availableWidth_; }
    MermaidRequest currentRequest() const;
    // What the card shows, consulting the renderer's memory cache; none before any drawing.
    std::optional<Displayed> displayed() const;
    // The displayed outcome is a failure: the code shows, with the warning in the header.
    bool failed() const;
    // The first line of the failure's message, for the warning's tooltip.
    std::string failureSummary() const;
    bool showsCode() const;
    // A picture shows: the displayed outcome is one and the code does not show.
    bool showsPicture() const;
    // The placeholder shows: neither the code nor a picture.
    bool showsPlaceholder() const { return !showsCode() && !showsPicture(); }
    // The point size of the code view.
    double codeFontSize() const;
    bool copied() const { return copied_; }

    // The reader's choice between diagram (false) and code (true), kept for the card's life.
    void chooseCode(bool code);
    // Copies the picture as PNG while one shows, else the source as text.
    void copy();
    void openFullSize();

private:
    void changed();
    void load();

    AssistantDiagramCardEnvironment environment_;
    std::string source_;
    double textSize_;
    std::string highlightTerm_;
    MermaidAppearance appearance_ = MermaidAppearance::dark;
    double availableWidth_ = 0;
    std::optional<Displayed> drawn_;
    std::optional<bool> showsCodeChoice_;
    bool copied_ = false;
    bool onScreen_ = false;
    // The request of the load run under way, and its run number: an older run's answer is dropped.
    std::optional<MermaidRequest> loading_;
    unsigned loadRun_ = 0;
    std::vector<Subscription> copyResets_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane
