#pragma once

// ScreenCleaningPanelController: the program's screen-cleaning controller. While the keyboard
// lock holds a session that cleans the screen, it covers every display with a black panel showing
// the cleaning guide, and takes the panels away when that session ends (holding Escape ends the
// lock). start() binds it, once, to its four inputs: the lock's session (panels up or down), the
// key presses the lock swallows (the guide shows again), the Escape hold (the guide's hold ring),
// and display changes (the panels are laid out again). The session, Escape and display values
// reach it in a later turn of the main queue, in the order they arose; a key press reaches the
// model before the lock's send returns.
//
// Main thread. Handlers and queued turns that outlive the controller do nothing.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "core/logger.h"
#include "core/observable.h"
#include "tools/screen_cleaning/screen_cleaning_controller.h"

namespace korvane {

class KeyboardLockService;
class Scheduler;
class ScreenCleaningModel;
class ScreenCleaningPanel;
class ScreenCleaningPanels;

namespace platform {
class Screens;
}

struct ScreenCleaningEnvironment {
    KeyboardLockService& keyboardLock;
    // The main queue and its timers (the guide's fade).
    Scheduler& mainQueue;
    platform::Screens& screens;
    ScreenCleaningPanels& panels;
    // Whether a screen reader runs (the guide then never fades); empty: none does.
    std::function<bool()> screenReaderRunning = {};
};

class ScreenCleaningPanelController final : public ScreenCleaningController {
public:
    // Everything in `environment` outlives the controller.
    explicit ScreenCleaningPanelController(ScreenCleaningEnvironment environment);
    ~ScreenCleaningPanelController() override;
    ScreenCleaningPanelController(const ScreenCleaningPanelController&) = delete;
    ScreenCleaningPanelController& operator=(const ScreenCleaningPanelController&) = delete;

    // bind().
    void start() override;
    // Makes the four subscriptions once; a later call changes nothing.
    void bind();

    // A new model and one panel per display, faded in; the panel under the pointer takes the
    // keyboard. Nothing while the panels are up.
    void show();
    // The model goes and the panels fade out and close; the focus goes back. Nothing while no
    // panels are up.
    void hide();
    // One panel per current display over the same model, at full opacity at once. Nothing while
    // no panels are up.
    void rebuildPanels();

    // The run's model; null while no panels are up.
    ScreenCleaningModel* model() const { return model_.get(); }
    std::size_t panelCount() const { return panels_.size(); }
    std::size_t bindingCount() const { return cancellables_.size(); }

private:
    // Panels taken down, fading out with the model they draw until the last one closes.
    struct FadingOut {
        std::shared_ptr<ScreenCleaningModel> model;
        std::vector<std::unique_ptr<ScreenCleaningPanel>> panels;
        std::size_t remaining = 0;
    };

    void openPanels(double opacity);
    void makePanelUnderPointerKey();

    ScreenCleaningEnvironment environment_;
    std::vector<std::unique_ptr<ScreenCleaningPanel>> panels_;
    std::unique_ptr<ScreenCleaningModel> model_;
    std::vector<std::shared_ptr<FadingOut>> fadingOut_;
    std::vector<Subscription> cancellables_;
    Logger log_{"app.korvane", "ScreenCleaning"};
    // Reset first on destruction: the handlers and queued turns hold it weakly.
    std::shared_ptr<ScreenCleaningPanelController*> alive_;
};

}  // namespace korvane
