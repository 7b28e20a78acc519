#include "island/views/colors/island_color_picker_button_model.h"

#include "core/localized.h"
#include "island/island_model.h"
#include "island/layout/buttons/island_assistant_button_press.h"
#include "island/views/colors/island_color_contrast.h"
#include "island/views/island_actions_object.h"
#include "island/views/shell/pages/island_page_open_trace.h"
#include "tools/color_picker/color_code.h"
#include "tools/color_picker/color_picker_service.h"

namespace korvane {

IslandColorPickerButtonModel::IslandColorPickerButtonModel(IslandModel& model,
                                                           ColorPickerService& colorPicker,
                                                           IslandActionsObject& actions,
                                                           QObject* parent)
    : QObject(parent),
      model_(model),
      colorPicker_(colorPicker),
      actions_(actions),
      press_(std::make_unique<IslandAssistantButtonPress>(
          model.scheduler(),
          [this] {
              traceIslandPageOpen(IslandTab::colors, IslandPageOpener::hold);
              showPage();
              // What the hold opened closes on Escape, with the island.
              model_.foldsOnEscape.set(true);
          },
          [this] { actions_.press(QStringLiteral("colorPicker")); })) {
    auto follow = [this](const auto&) { Q_EMIT lookChanged(); };
    watches_.push_back(model_.tab.subscribe(follow));
    watches_.push_back(colorPicker_.history.subscribe(follow));
}

IslandColorPickerButtonModel::~IslandColorPickerButtonModel() = default;

bool IslandColorPickerButtonModel::selected() const {
    return model_.tab.get() == IslandTab::colors;
}

bool IslandColorPickerButtonModel::hasDot() const {
    return !colorPicker_.history.get().colors.empty();
}

QColor IslandColorPickerButtonModel::dot() const {
    const auto& colors = colorPicker_.history.get().colors;
    return colors.empty() ? QColor() : swatchColor(colors.front().color);
}

QString IslandColorPickerButtonModel::help() const {
    return QString::fromStdString(
        localized("IslandColorPickerButton",
                  "Color Picker \u2014 click to pick a color, hold for your colors"));
}

QString IslandColorPickerButtonModel::accessibilityValue() const {
    const auto& colors = colorPicker_.history.get().colors;
    if (colors.empty())
        return {};
    return QString::fromStdString(
        colorCode(ColorFormat::hex, colors.front().color, colorPicker_.preferences().lowercaseHex));
}

void IslandColorPickerButtonModel::pressed(double x, double y) {
    press_->pressed({x, y});
}

void IslandColorPickerButtonModel::moved(double x, double y) {
    press_->moved({x, y});
}

void IslandColorPickerButtonModel::released() {
    press_->released();
}

void IslandColorPickerButtonModel::clicked() {
    press_->clicked();
}

void IslandColorPickerButtonModel::showPage() {
    if (IslandCaptureRequests* captures = actions_.record().captures())
        captures->showColorsPage();
}

}  // namespace korvane

#include "moc_island_color_picker_button_model.cpp"
