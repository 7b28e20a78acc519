#pragma once

// ColorPickObserver: who hears a colour pick end (the island's capture hand-back, which brings
// the island back with the colour's card, or as it was after a cancelled pick). The colour picker
// tells it on the main thread. Main thread.

namespace korvane {

class ColorPickObserver {
public:
    virtual ~ColorPickObserver() = default;

    // A colour was picked: it is the preview and heads the history.
    virtual void didPick() = 0;
    // The pick was canceled.
    virtual void didCancel() = 0;
};

}  // namespace korvane
