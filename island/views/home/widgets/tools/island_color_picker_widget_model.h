#pragma once

// IslandColorPickerWidgetModel: the Colour Picker widget on Home over the colour picker service:
// the newest picked colour as a swatch, redrawn on each change of the history or the picking
// flag (the preferences are read at each redraw). Its button starts a pick through the island's
// actions, which put the island out of the way first. Main thread; the service and the actions
// outlive it.

#include <vector>

#include "core/observable.h"
#include "island/views/home/widgets/island_widget_face_model.h"

namespace korvane {

class ColorPickerService;
class IslandActionsObject;

class IslandColorPickerWidgetModel : public IslandWidgetFaceModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Home page's model")

public:
    IslandColorPickerWidgetModel(ColorPickerService& colorPicker, IslandActionsObject& actions,
                                 QObject* parent = nullptr);
    ~IslandColorPickerWidgetModel() override;

    void pressButton() override;

private:
    void redraw();

    ColorPickerService& colorPicker_;
    IslandActionsObject& actions_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
