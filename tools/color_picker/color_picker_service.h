#pragma once

// ColorPickerService: samples a colour from the screen and keeps the history of picked colours.
// The island starts picks, steps aside, hears each pick end as its observer and shows the picked
// colour as a card until it is dismissed. The colour-picker subsystem provides the implementation;
// callers take the service by reference, so tests use the sim in testing/.
//
// Main thread: called there; the observer is told there.

#include <functional>
#include <optional>

#include "core/observable.h"
#include "tools/color_picker/color_pick_observer.h"
#include "tools/color_picker/picked_color.h"

namespace korvane {

class ColorPickerService {
public:
    virtual ~ColorPickerService() = default;

    // Set by whoever reads the history from the picker's store, so that it is read once.
    bool isLoaded = false;
    Observable<ColorHistory> history;
    // True while the screen sampler runs.
    Observable<bool> isPicking{false};
    // The colour just picked, while its card waits.
    Observable<std::optional<PickedColor>> preview;

    // Installed by the island: hears each pick end; none: nobody is told.
    ColorPickObserver* pickObserver = nullptr;

    // The picked colours as the picker's store holds them (empty when missing or unreadable).
    virtual ColorHistory storedHistory() = 0;
    // Loads the history once; unless a pick runs, sets `isPicking`, clears the preview and starts
    // the screen sampler.
    virtual void pick() = 0;
    // Whether picks can start here; false for the program's form until it samples the screen,
    // whose tool then says so instead of starting.
    virtual bool isAvailable() const { return true; }

    void clearPreview() { preview.set(std::nullopt); }
};

}  // namespace korvane
