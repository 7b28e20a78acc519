#pragma once

// A colour of the assistant panel as QML takes it: the base colour (PanelColourBase) and the
// opacity, which ThemeColourRoles.panelColour() turns into a colour.

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "assistant/transcript/transcript_row_looks.h"
#include "ui/theme_colour_roles.h"

namespace korvane {

struct PanelColour {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(korvane::PanelColourBase::Base base MEMBER base)
    Q_PROPERTY(double opacity MEMBER opacity)

public:
    PanelColourBase::Base base = PanelColourBase::White;
    double opacity = 1;

    bool operator==(const PanelColour&) const = default;
};

PanelColour panelColour(AssistantPanelColour colour);

}  // namespace korvane
