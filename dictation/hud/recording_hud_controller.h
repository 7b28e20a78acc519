#pragma once

// RecordingHUDController: the small floating panel that shows what dictation is doing: live level
// bars while recording, pulsing dots while the text is made, and a short message when something
// went wrong or needs saying. It owns the mode and style the panel's view draws, mirrors every
// show and hide to the DictationIndicator (which the island follows), and stays hidden while the
// island carries the dictation (the indicator's ridudCarries), offering messages to the island
// first. The panel is made on first show and kept; it sits at the bottom centre of the display
// the user works on (platform::activeScreen), its centre 142 pixels above the visible bottom.
//
// Every show and hide bumps a generation counter; a message's delayed hide acts only while the
// counter is unchanged, so any later show or hide voids it.
//
// Main thread only. The coordinator makes one and keeps it for its own life.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/time/clock.h"
#include "core/observable.h"
#include "dictation/hud/hud_panel.h"
#include "dictation/hud/recording_hud_mode.h"
#include "dictation/indicator/hud_style.h"

namespace korvane {

class AppSettings;
class DictationIndicator;
class Scheduler;

namespace platform {
class Screens;
}

class RecordingHUDController {
public:
    static constexpr int kPanelWidth = 500;
    static constexpr int kPanelHeight = 124;
    // How far the panel's centre sits above the bottom of the display's visible part.
    static constexpr int kBottomOffset = 142;

    // Everything given outlives the controller; `makePanel` may be empty (no panel is ever
    // shown, the indicator is still driven).
    RecordingHUDController(Scheduler& mainQueue, DictationIndicator& indicator,
                           platform::Screens& screens, const AppSettings& settings,
                           MakeHudPanel makePanel);
    ~RecordingHUDController();
    RecordingHUDController(const RecordingHUDController&) = delete;
    RecordingHUDController& operator=(const RecordingHUDController&) = delete;

    Observable<RecordingHUDMode> mode{RecordingHUDMode::recording()};
    Observable<HUDStyle> style;

    // A recording starts: the level bars, labelled for a voice edit, a spoken reminder, a
    // translation into `translationTarget` or a dictation in `languageCode` (the first that
    // applies, in that order; no code: "Detect Automatically").
    void showRecording(const std::optional<std::string>& languageCode,
                       const std::optional<std::string>& translationTarget, bool editing,
                       bool reminding);
    // Processing that did not start from a recording (the selection actions).
    void showProcessing(const HUDStyle& style);
    // The recording stopped and its text is being made: the dots, in place.
    void markProcessing();
    // Shows `text` for `duration` (the island shows it instead when it takes it), then hides.
    void showMessage(const std::string& text, Duration duration);
    void hide();

    std::int64_t generation() const { return generation_; }
    bool isActive() const { return isActive_; }
    bool hasPanel() const { return panel_ != nullptr; }

private:
    HudPanel* panel();
    // Makes the panel if needed, places it on the active display and orders it front.
    void present();
    void ridudCarriesChanged(bool carries);

    Scheduler& mainQueue_;
    DictationIndicator& indicator_;
    platform::Screens& screens_;
    const AppSettings& settings_;
    MakeHudPanel makePanel_;
    std::unique_ptr<HudPanel> panel_;
    std::int64_t generation_ = 0;
    bool isActive_ = false;
    Subscription ridudCarries_;
    Subscription delayedHide_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane
