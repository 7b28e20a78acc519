#include "island/views/notices/island_notice_view_look.h"

namespace korvane {

IslandNoticeViewLook::IslandNoticeViewLook(QObject* parent)
    : QObject(parent),
      warningRed_(QColor::fromRgbF(1.0f, 0.35f, 0.3f)),
      closeFill_(QColor::fromRgbF(1, 1, 1, 0.14f)),
      lavender_(QColor::fromRgbF(0.8f, 0.64f, 1.0f)) {}

}  // namespace korvane

#include "moc_island_notice_view_look.cpp"
