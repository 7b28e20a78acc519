#pragma once

// What dragging a download takes out, on the Downloads page and the Downloads widget alike: a
// finished file that is still there, drawn with the picture its cell shows (else the desktop's
// icon for the file) fitted to a 56-point box centred on the pointer; nothing for a file still on
// its way or gone (the drag's refusal says so). Main thread.

#include <QImage>

#include "island/views/drag/island_drag_offer.h"
#include "tools/downloads/download_item.h"

namespace korvane {

IslandDragOffer islandDownloadDragOffer(const DownloadItem* item, const QImage& shown,
                                        QPointF at);

}  // namespace korvane
