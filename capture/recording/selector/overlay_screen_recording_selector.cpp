#include "capture/recording/selector/overlay_screen_recording_selector.h"

#include <utility>

namespace korvane {

OverlayScreenRecordingSelector::OverlayScreenRecordingSelector(
    ScreenRecordingSelectorPanels& panels)
    : panels_(panels) {}

OverlayScreenRecordingSelector::~OverlayScreenRecordingSelector() {
    closePanels();
}

void OverlayScreenRecordingSelector::begin(
    ScreenRecordingMode mode, std::function<void(std::optional<ScreenRecordingTarget>)> onPick) {
    finish(std::nullopt);
    const std::vector<SelectorDisplay> displays = panels_.displays();
    if (displays.empty()) {
        // Nothing to choose on: the caller is not left waiting.
        if (onPick)
            onPick(std::nullopt);
        return;
    }
    completion_ = std::move(onPick);
    selection_ = std::make_unique<ScreenRecordingSelection>(mode == ScreenRecordingMode::window,
                                                            panels_.pickableWindows());
    selection_->setOnChange([this] {
        for (OpenPanel& open : open_)
            open.panel->redraw();
    });
    panels_.takeFocus();
    for (const SelectorDisplay& display : displays)
        open_.push_back({display, panels_.open(display, *selection_, *this)});
    OpenPanel* key = &open_.front();
    if (const auto pointer = panels_.pointerLocation()) {
        for (OpenPanel& open : open_)
            if (open.display.frame.contains(*pointer)) {
                key = &open;
                break;
            }
    }
    key->panel->makeKey();
}

void OverlayScreenRecordingSelector::confirm() {
    if (!selection_ || !selection_->choice())
        return;
    std::vector<SelectorDisplay> displays;
    for (const OpenPanel& open : open_)
        displays.push_back(open.display);
    if (auto target = selectorTargetOf(selection_->choice(), displays))
        finish(std::move(target));
}

void OverlayScreenRecordingSelector::closePanels() {
    for (OpenPanel& open : open_)
        open.panel->close();
    open_.clear();
    selection_.reset();
}

void OverlayScreenRecordingSelector::finish(std::optional<ScreenRecordingTarget> result) {
    const bool wasOpen = isSelecting();
    closePanels();
    if (wasOpen)
        panels_.returnFocus();
    // Taken first: the completion may open the selector again.
    auto completion = std::exchange(completion_, nullptr);
    if (wasOpen && completion)
        completion(std::move(result));
}

void OverlayScreenRecordingSelector::pointerMoved(const SelectorDisplay& display, Point point) {
    if (selection_)
        selection_->mouseMoved(display, point);
}

void OverlayScreenRecordingSelector::pointerPressed(const SelectorDisplay& display, Point point) {
    if (!selection_)
        return;
    for (OpenPanel& open : open_)
        if (open.display == display)
            open.panel->makeKey();
    selection_->mouseDown(display, point);
}

void OverlayScreenRecordingSelector::pointerDragged(const SelectorDisplay& display, Point point,
                                                    bool shiftHeld) {
    if (selection_)
        selection_->mouseDragged(display, point, shiftHeld);
}

void OverlayScreenRecordingSelector::pointerReleased() {
    if (selection_)
        selection_->mouseUp();
}

bool OverlayScreenRecordingSelector::keyPressed(SelectorKey key) {
    if (!isSelecting())
        return false;
    switch (key) {
        case SelectorKey::returnKey:
        case SelectorKey::keypadEnter:
            confirm();
            return true;
        case SelectorKey::space:
            selection_->switchMode();
            return true;
        case SelectorKey::escape:
            finish(std::nullopt);
            return true;
        case SelectorKey::other:
            return false;
    }
    return false;
}

void OverlayScreenRecordingSelector::wholeScreenPressed(const SelectorDisplay& display) {
    if (isSelecting())
        finish(ScreenRecordingTarget{ScreenRecordingTarget::Screen{display.id}});
}

}  // namespace korvane
