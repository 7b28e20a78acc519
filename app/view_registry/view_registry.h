#pragma once

// ViewRegistry: every view of the program by name, with the QML file that draws it and the
// function that builds its view model. The view smoke test loads every registered view and the
// screenshot tool renders each one, so a view that is registered is checked. Folders with views
// add theirs in allViews() (app/previews/all_views.h). Not thread-safe; build it on the main
// thread.

#include <QObject>
#include <QSize>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace korvane::platform {
struct PlatformPorts;
}

namespace korvane::app {

struct ViewEntry {
    // Unique; also the screenshot's file name. Letters, digits, '-' and '_' only.
    std::string name;
    // The view's QML file, normally in its folder's QML module (qrc:/qt/qml/Korvane/<Folder>/...).
    QUrl source;
    // Builds, over the program's ports, the view model handed to the view as its `viewModel`
    // property; empty for a view without one.
    std::function<std::unique_ptr<QObject>(const platform::PlatformPorts&)> makeViewModel;
    // The size the view is shown at; empty keeps the size the view gives itself.
    QSize size;
    // How long the view is left to itself once shown before its screenshot, for what it waits
    // for on no animation's clock (a tip's delay). Its motions (a card fading in) and QML timers
    // need none: the screenshot is taken once they have run out. Zero for most views.
    std::chrono::milliseconds settle{0};
    // A gallery of looks (a control in each of its states) drawn for the eye: its controls lead
    // nowhere, and the check that every control answers a press passes over it.
    bool looksOnly = false;
    // The view model draws in the diagram drawer's WebEngine page, which loads WebEngine into the
    // process (seconds of start under the sanitizers): tests that walk every view in several
    // processes keep these views in one of them.
    bool usesWebEngine = false;
};

class ViewRegistry {
public:
    // Fails on an invalid or duplicate name or an empty source.
    Result<void> add(ViewEntry entry);
    const std::vector<ViewEntry>& entries() const { return entries_; }
    const ViewEntry* find(std::string_view name) const;

private:
    std::vector<ViewEntry> entries_;
};

}  // namespace korvane::app
