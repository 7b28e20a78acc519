#pragma once

// A colour of the assistant panel as QML takes it: a map with the base colour's name ("white",
// "black", "accent" or "stopRed") and the opacity, which Theme.panelColour() turns into a colour.

#include <QVariantMap>

#include "assistant/transcript_row_looks.h"

namespace korvane {

QVariantMap panelColourValue(AssistantPanelColour colour);

}  // namespace korvane
