#pragma once

// IslandCalculatorWidgetModel: the Calculator widget on Home over the island's calculator: the
// readout of island/home/widgets/tools/island_calculator_widget_face.h, redrawn on each change of the line, the
// tape or the angle unit. Copy Result copies the current value (pressing equals first for a sum
// still pending) or the tape's newest result, through the calculator, which reports it. It takes
// no typing of its own. Main thread; the calculator outlives it.

#include <vector>

#include "core/observable.h"
#include "island/home/widgets/tools/island_calculator_widget_face.h"
#include "island/views/home/widgets/island_widget_face_model.h"

namespace korvane {

class CapturingCalculatorService;

class IslandCalculatorWidgetModel : public IslandWidgetFaceModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Home page's model")

public:
    explicit IslandCalculatorWidgetModel(CapturingCalculatorService& calculator,
                                         QObject* parent = nullptr);
    ~IslandCalculatorWidgetModel() override;

    // Copy Result.
    void pressButton() override;

private:
    IslandCalculatorReadout readout() const;
    void redraw();

    CapturingCalculatorService& calculator_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
