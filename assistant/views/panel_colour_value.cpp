#include "assistant/views/panel_colour_value.h"

namespace korvane {

PanelColour panelColour(AssistantPanelColour colour) {
    using Base = AssistantPanelColour::Base;
    PanelColourBase::Base base = PanelColourBase::White;
    switch (colour.base) {
        case Base::white:
            base = PanelColourBase::White;
            break;
        case Base::black:
            base = PanelColourBase::Black;
            break;
        case Base::accent:
            base = PanelColourBase::Accent;
            break;
        case Base::stopRed:
            base = PanelColourBase::StopRed;
            break;
    }
    return {base, colour.opacity};
}

}  // namespace korvane

#include "moc_panel_colour_value.cpp"
