#pragma once

// IslandFoldStage: the few things every island component asks of the island around it: whether
// the island has started, which presentation it shows, and folding it. The island controller
// implements it over its presentation engine; tests implement it in memory. Main thread only.

#include "island/presentation/island_presentation.h"

namespace korvane {

class IslandModel;

class IslandFoldStage {
public:
    virtual ~IslandFoldStage() = default;

    // The island has started (its pointer monitors are installed); island steps that need it on
    // screen do nothing before.
    virtual bool started() const = 0;
    // The presentation the controller believes is applied.
    virtual IslandPresentation presentation() const = 0;
    // Folds the island to rest, animated.
    virtual void fold() = 0;
};

// Folds the island with animation unless the user pinned it open.
void foldUnlessPinned(const IslandModel& model, IslandFoldStage& stage);
// Folds the island with animation when it is peeking, pinned or not (the peek's card was done).
void foldFromPeek(IslandFoldStage& stage);

}  // namespace korvane
