#pragma once

// Where the island's QML module keeps the view of a given name, for the slots that show another
// part's view (a page, the compact strip, a peek's card, the dropped notice, the meeting prompt
// row) once it is built, and a stand-in until then. Main thread.

#include <QUrl>
#include <string_view>

namespace korvane {

// The module's file of `view`; an empty URL when the module has no such view.
QUrl islandModuleView(std::string_view view);

}  // namespace korvane
