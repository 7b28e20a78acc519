#include "island/views/island_stand_in_ridud_view_model.h"

namespace korvane {

// The drawn ridud shows the island as it rests, drawn as the island's own view draws it hidden.
IslandStandInRidudViewModel::IslandStandInRidudViewModel(const IslandMetrics& metrics,
                                                         QObject* parent)
    : QObject(parent),
      frame_(IslandOutlineFrame::make(metrics, IslandPresentation::hidden, IslandTab::home, {})) {}

}  // namespace korvane
