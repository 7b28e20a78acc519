#include "ui/windows/closed_view_memory.h"

#include <malloc.h>

#include <QPixmapCache>
#include <QQmlEngine>

namespace korvane::ui {

void releaseClosedViewMemory(QQmlEngine& engine) {
    engine.collectGarbage();
    engine.trimComponentCache();
    QPixmapCache::clear();
    ::malloc_trim(0);
}

}  // namespace korvane::ui
