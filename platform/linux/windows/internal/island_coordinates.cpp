#include "platform/linux/windows/internal/island_coordinates.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace korvane::platform {

QRect desktopRectOfIslandFrame(const Rect& frame) {
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QRect screen = primary ? primary->geometry() : QRect();
    const double top = screen.y() + screen.height() - frame.maxY();
    return QRect(static_cast<int>(std::lround(screen.x() + frame.x)),
                 static_cast<int>(std::lround(top)), static_cast<int>(std::lround(frame.width)),
                 static_cast<int>(std::lround(frame.height)));
}

Rect islandFrameOfDesktopRect(const QRect& rect) {
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QRect screen = primary ? primary->geometry() : QRect();
    return {static_cast<double>(rect.x() - screen.x()),
            static_cast<double>(screen.y() + screen.height() - (rect.y() + rect.height())),
            static_cast<double>(rect.width()), static_cast<double>(rect.height())};
}

}  // namespace korvane::platform
