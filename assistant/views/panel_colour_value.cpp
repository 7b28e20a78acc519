#include "assistant/views/panel_colour_value.h"

namespace korvane {

PanelColour panelColour(AssistantPanelColour colour) {
    using Base = AssistantPanelColour::Base;
    QString base;
    switch (colour.base) {
        case Base::white:
            base = QStringLiteral("white");
            break;
        case Base::black:
            base = QStringLiteral("black");
            break;
        case Base::accent:
            base = QStringLiteral("accent");
            break;
        case Base::stopRed:
            base = QStringLiteral("stopRed");
            break;
    }
    return {base, colour.opacity};
}

}  // namespace korvane
