#pragma once

// A colour of the assistant panel as QML takes it: the base colour's name ("white", "black",
// "accent" or "stopRed") and the opacity, which Theme.panelColour() turns into a colour.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>

#include "assistant/transcript_row_looks.h"

namespace korvane {

struct PanelColour {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString base MEMBER base)
    Q_PROPERTY(double opacity MEMBER opacity)

public:
    QString base;
    double opacity = 1;

    bool operator==(const PanelColour&) const = default;
};

PanelColour panelColour(AssistantPanelColour colour);

}  // namespace korvane
