#pragma once

// IslandToolPressWidgetModel: a Home widget whose face stays as given and whose button presses
// one island tool, as the tool's own button does (the Lock Screen widget presses the lock tool,
// which locks the screen or says why it could not). Main thread; the actions outlive it.

#include <QString>

#include "island/views/home/widgets/island_widget_face_model.h"

namespace korvane {

class IslandActionsObject;

class IslandToolPressWidgetModel : public IslandWidgetFaceModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Home page's model")

public:
    // `tool` is the tool's stored name ("lockScreen").
    IslandToolPressWidgetModel(IslandWidget widget, IslandWidgetFace face, QString tool,
                               IslandActionsObject& actions, QObject* parent = nullptr);

    void pressButton() override;

private:
    QString tool_;
    IslandActionsObject& actions_;
};

}  // namespace korvane
