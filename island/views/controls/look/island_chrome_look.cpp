#include "island/views/controls/look/island_chrome_look.h"

#include "island/layout/buttons/island_chrome_buttons.h"

namespace korvane {

IslandChromeLook::IslandChromeLook(QObject* parent)
    : QObject(parent),
      capsuleFill_(QColor::fromRgbF(0.2f, 0.2f, 0.2f, 1)),
      capsuleBorder_(QColor::fromRgbF(1, 1, 1, 0.1f)),
      capsuleShadow_(QColor::fromRgbF(0, 0, 0, 0.4f)),
      bandButtonSize_(kIslandBandButtonSize),
      cardFill_(QColor::fromRgbF(1, 1, 1, 0.06f)),
      cardBorder_(QColor::fromRgbF(1, 1, 1, 0.06f)) {}

}  // namespace korvane
