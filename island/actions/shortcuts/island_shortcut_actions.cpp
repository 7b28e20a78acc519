#include "island/actions/shortcuts/island_shortcut_actions.h"

#include <utility>

#include "assistant/ask_bar/ask_bar_controller.h"
#include "capture/screenshots/screenshot_service.h"
#include "island/actions/island_action_stage.h"
#include "island/island_model.h"
#include "island/notices/island_notice.h"
#include "tools/system/microphone_service.h"

namespace korvane {

IslandShortcutActions::IslandShortcutActions(IslandModel& model, IslandActionStage& stage,
                                             AskBarController& askBar,
                                             ScreenshotService& screenshots,
                                             MicrophoneService& microphone,
                                             IslandShortcutEffects effects)
    : model_(model),
      stage_(stage),
      askBar_(askBar),
      screenshots_(screenshots),
      microphone_(microphone),
      effects_(std::move(effects)) {}

void IslandShortcutActions::handle(IslandShortcut shortcut) {
    if (!stage_.started())
        return;
    switch (shortcut) {
        case IslandShortcut::island:
            if (stage_.presentation() == IslandPresentation::expanded) {
                stage_.fold();
            } else {
                stage_.openTab(model_.tab.get(), false);
                // Opened from the keyboard, it folds on Escape.
                model_.foldsOnEscape.set(true);
            }
            return;
        case IslandShortcut::quickPanel:
            if (expandedOn(IslandTab::quickControls))
                stage_.fold();
            else
                stage_.openQuickControls();
            return;
        case IslandShortcut::askBar:
            // With the ask bar put aside (another window has the keyboard) the shortcut brings
            // it back rather than folding.
            if (expandedOn(IslandTab::chat) && askBar_.isKey())
                stage_.fold();
            else
                stage_.openChat(false);
            return;
        case IslandShortcut::screenshot:
        case IslandShortcut::screenshotText:
            model_.closeMenus();
            screenshots_.take(shortcut == IslandShortcut::screenshot ? ScreenshotMode::selection
                                                                     : ScreenshotMode::text,
                              std::nullopt);
            return;
        case IslandShortcut::screenRecording:
            if (effects_.tools)
                effects_.tools->pressScreenRecording();
            return;
        case IslandShortcut::colorPicker:
            if (effects_.tools)
                effects_.tools->pickColor();
            return;
        case IslandShortcut::cameraMirror:
            if (effects_.tools)
                effects_.tools->toggleCameraMirror();
            return;
        case IslandShortcut::microphoneMute:
            toggleMicrophoneMute();
            return;
    }
}

void IslandShortcutActions::toggleMicrophoneMute() {
    if (!stage_.started())
        return;
    microphone_.toggleMute();
    if (effects_.post)
        effects_.post({Uuid::random(), IslandNotice::Microphone{microphone_.isMuted.get()}});
}

bool IslandShortcutActions::expandedOn(IslandTab tab) const {
    return stage_.presentation() == IslandPresentation::expanded && model_.tab.get() == tab;
}

}  // namespace korvane
