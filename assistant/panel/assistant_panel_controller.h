#pragma once

// AssistantPanelController: the floating assistant panel with the live-answers workspace. The
// island's assistant tool and actions show, hide and toggle it. The assistant subsystem provides
// the implementation; callers take it by reference, so tests use the sim in assistant/testing/.
//
// Main thread.

namespace korvane {

class AssistantPanelController {
public:
    virtual ~AssistantPanelController() = default;

    // Brings the panel to the front, making and placing it first when needed, and posts
    // "korvane.assistantPanelDidShow".
    virtual void show() = 0;
    // Closes the panel: dismisses its screenshot preview, takes it off screen and forgets where it
    // was placed.
    virtual void hide() = 0;
    // Whether the panel is on screen.
    virtual bool isShown() const = 0;
};

}  // namespace korvane
