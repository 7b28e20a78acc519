#include "island/presentation/island_fold_stage.h"

#include "island/island_model.h"

namespace korvane {

void foldUnlessPinned(const IslandModel& model, IslandFoldStage& stage) {
    if (!model.isPinned.get())
        stage.fold();
}

void foldFromPeek(IslandFoldStage& stage) {
    if (stage.presentation() == IslandPresentation::peek)
        stage.fold();
}

}  // namespace korvane
