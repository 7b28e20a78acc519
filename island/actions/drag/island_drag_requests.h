#pragma once

// IslandDragRequests: the drag of an item out of the island (a clip, a download, a screenshot, a
// recording): it began, it ended (`dropped`: in a drop). IslandDragOut carries them out; the views
// reach it through IslandActions::drag(). Main thread only.

namespace korvane {

class IslandDragRequests {
public:
    virtual ~IslandDragRequests() = default;

    virtual void began() = 0;
    virtual void ended(bool dropped) = 0;
};

}  // namespace korvane
