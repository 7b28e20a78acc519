#include "island/views/strip/island_peek_stack_frames.h"

namespace korvane {

IslandPeekStackFrames::IslandPeekStackFrames(QObject* parent) : QObject(parent) {
    connect(this, &IslandPeekStackFrames::placeChanged, this,
            &IslandPeekStackFrames::framesChanged);
    connect(this, &IslandPeekStackFrames::piecesChanged, this,
            &IslandPeekStackFrames::framesChanged);
}

IslandPeekStackLayout IslandPeekStackFrames::layout() const {
    return islandPeekStackLayout(atBottom_ ? IslandEdge::bottom : IslandEdge::top, gap_,
                                 {width_, height_}, {stripWidth_, stripHeight_},
                                 {contentWidth_, contentHeight_});
}

Size IslandPeekStackFrames::naturalSize() const {
    return islandPeekStackSize(gap_, {stripWidth_, stripHeight_}, {contentWidth_, contentHeight_});
}

}  // namespace korvane

#include "moc_island_peek_stack_frames.cpp"
