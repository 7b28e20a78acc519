#include "assistant/views/labels/assistant_label_palette.h"

#include <array>

#include "settings/assistant/assistant_label_colors.h"

namespace korvane {
namespace {

struct Appearance {
    QRgb light;
    QRgb dark;
};

// In palette order: blue, indigo, purple, pink, orange, brown, teal, cyan.
constexpr std::array<Appearance, assistantLabelPalette.size()> kColors{{
    {qRgb(0, 122, 255), qRgb(10, 132, 255)},
    {qRgb(88, 86, 214), qRgb(94, 92, 230)},
    {qRgb(175, 82, 222), qRgb(191, 90, 242)},
    {qRgb(255, 45, 85), qRgb(255, 55, 95)},
    {qRgb(255, 149, 0), qRgb(255, 159, 10)},
    {qRgb(162, 132, 94), qRgb(172, 142, 104)},
    {qRgb(48, 176, 199), qRgb(64, 200, 224)},
    {qRgb(50, 173, 230), qRgb(100, 210, 255)},
}};

}  // namespace

QColor AssistantLabelPalette::colorAt(qint64 index, bool dark) {
    const Appearance& colors = kColors[static_cast<std::size_t>(assistantLabelPaletteIndex(index))];
    return QColor::fromRgb(dark ? colors.dark : colors.light);
}

int AssistantLabelPalette::count() const {
    return static_cast<int>(assistantLabelPalette.size());
}

QString AssistantLabelPalette::name(qint64 index) const {
    return QString::fromStdString(assistantLabelColorName(index));
}

}  // namespace korvane

#include "moc_assistant_label_palette.cpp"
