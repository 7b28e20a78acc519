#include "island/views/shell/island_text_viewport.h"

#include <QQuickItem>
#include <QString>
#include <QVariant>

namespace korvane {

void IslandTextViewport::releaseUnder(QQuickItem* root) {
    if (!root)
        return;
    if (root->flags().testFlag(QQuickItem::ItemObservesViewport) && root->inherits("QQuickText") &&
        root->property("text").toString().size() <= kLargeText)
        root->setFlag(QQuickItem::ItemObservesViewport, false);
    const auto children = root->childItems();
    for (QQuickItem* child : children)
        releaseUnder(child);
}

}  // namespace korvane

#include "moc_island_text_viewport.cpp"
