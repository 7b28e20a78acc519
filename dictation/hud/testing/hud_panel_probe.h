#pragma once

// HudPanelProbe: a recording HUD window for tests of what drives it: it keeps where it was put,
// whether it is shown, and what its view would draw (the mode and style it was made over).
// makePanel() hands the controller panels that report into one probe. Test code only.

#include <memory>
#include <optional>
#include <vector>

#include "dictation/hud/hud_panel.h"

namespace korvane::testing {

class HudPanelProbe {
public:
    struct Panel final : HudPanel {
        Panel(HudPanelProbe& probe, Observable<RecordingHUDMode>& mode,
              Observable<HUDStyle>& style)
            : probe(probe), mode(mode), style(style) {}
        void moveTo(platform::ScreenPoint point) override { probe.origin = point; }
        void orderFront() override {
            probe.visible = true;
            ++probe.fronts;
        }
        void orderOut() override { probe.visible = false; }

        HudPanelProbe& probe;
        Observable<RecordingHUDMode>& mode;
        Observable<HUDStyle>& style;
    };

    MakeHudPanel makePanel() {
        return [this](Observable<RecordingHUDMode>& mode, Observable<HUDStyle>& style) {
            ++made;
            auto panel = std::make_unique<Panel>(*this, mode, style);
            current = panel.get();
            return panel;
        };
    }

    // What the panel's view draws now; only while a panel was made.
    RecordingHUDMode mode() const { return current->mode.get(); }
    HUDStyle style() const { return current->style.get(); }

    int made = 0;
    int fronts = 0;
    bool visible = false;
    std::optional<platform::ScreenPoint> origin;
    Panel* current = nullptr;
};

}  // namespace korvane::testing
