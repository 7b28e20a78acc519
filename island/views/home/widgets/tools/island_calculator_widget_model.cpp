#include "island/views/home/widgets/tools/island_calculator_widget_model.h"

#include "core/format/format_locale.h"
#include "tools/calculator/capturing_calculator_service.h"

namespace korvane {

IslandCalculatorWidgetModel::IslandCalculatorWidgetModel(CapturingCalculatorService& calculator,
                                                         QObject* parent)
    : IslandWidgetFaceModel(IslandWidget::calculator, parent), calculator_(calculator) {
    const auto follow = [this](const auto&) { redraw(); };
    watches_.push_back(calculator_.entry.subscribe(follow));
    watches_.push_back(calculator_.history.subscribe(follow));
    watches_.push_back(calculator_.angleUnit.subscribe(follow));
    redraw();
}

IslandCalculatorWidgetModel::~IslandCalculatorWidgetModel() = default;

IslandCalculatorReadout IslandCalculatorWidgetModel::readout() const {
    return islandCalculatorReadout(calculator_.entry.get(), calculator_.history.get(),
                                   calculator_.angleUnit.get(), userFormatLocale());
}

void IslandCalculatorWidgetModel::redraw() {
    show(islandCalculatorWidgetFace(readout()));
}

void IslandCalculatorWidgetModel::pressButton() {
    switch (readout().copy) {
        case IslandCalculatorReadout::Copy::none:
            return;
        case IslandCalculatorReadout::Copy::currentValue:
            calculator_.copy();
            return;
        case IslandCalculatorReadout::Copy::newestRecord:
            // The newest result is copied; the line and the tape stay as they are.
            if (!calculator_.history.get().empty())
                calculator_.copy(calculator_.history.get().back());
            return;
    }
}

}  // namespace korvane

#include "moc_island_calculator_widget_model.cpp"
