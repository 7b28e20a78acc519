#include "island/views/home/widgets/tools/island_color_picker_widget_model.h"

#include "island/home/widgets/tools/island_color_picker_widget_face.h"
#include "island/views/island_actions_object.h"
#include "tools/color_picker/color_picker_service.h"

namespace korvane {

IslandColorPickerWidgetModel::IslandColorPickerWidgetModel(ColorPickerService& colorPicker,
                                                           IslandActionsObject& actions,
                                                           QObject* parent)
    : IslandWidgetFaceModel(IslandWidget::colorPicker, parent),
      colorPicker_(colorPicker),
      actions_(actions) {
    // The history is read from its store once, on first sight.
    colorPicker_.loadIfNeeded();
    auto follow = [this](const auto&) { redraw(); };
    watches_.push_back(colorPicker_.history.subscribe(follow));
    watches_.push_back(colorPicker_.isPicking.subscribe(follow));
    redraw();
}

IslandColorPickerWidgetModel::~IslandColorPickerWidgetModel() = default;

void IslandColorPickerWidgetModel::redraw() {
    show(islandColorPickerWidgetFace(colorPicker_.history.get(), colorPicker_.isPicking.get(),
                                     colorPicker_.preferences()));
}

void IslandColorPickerWidgetModel::pressButton() {
    actions_.press(QStringLiteral("colorPicker"));
}

}  // namespace korvane

#include "moc_island_color_picker_widget_model.cpp"
