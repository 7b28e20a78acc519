#pragma once

// ColorPickerService: the island's colour picker. A pick runs the desktop's colour sampler; the
// colour the user clicks is recorded in the history (ColorHistory's rules), saved, selected,
// copied in the preferred format when the settings ask for it, and shown as the preview until the
// island clears it; the pick observer hears how each pick ended. The service also copies any
// history colour in any format, knows whether that copy is still on the clipboard, and selects,
// removes, pins and clears history entries, saving after each change.
//
// Its outside effects come in the environment; without a sampler picks cannot start here
// (isAvailable() false), without a store nothing is read or saved, without a clipboard nothing
// is copied. Tests use the sim in testing/ or this class over platform sims.
//
// Main thread: called there; the observer is told there.

#include <cstdint>
#include <functional>
#include <optional>

#include "core/logger.h"
#include "core/observable.h"
#include "settings/capture/color_picker_preferences.h"
#include "tools/color_picker/color_pick_observer.h"
#include "tools/color_picker/picked_color.h"

namespace korvane {

namespace platform {
class ColorSampler;
class Pasteboard;
}  // namespace platform
class ColorHistoryStoring;

struct ColorPickerEnvironment {
    platform::ColorSampler* sampler = nullptr;
    ColorHistoryStoring* store = nullptr;
    platform::Pasteboard* pasteboard = nullptr;
    // Read at every pick and copy, so a change of the settings applies at once.
    std::function<ColorPickerPreferences()> preferences;
    std::function<WallTime()> now;
};

// The last copy the service put on the clipboard, with the clipboard's change count after it.
struct ColorCopy {
    Uuid id;
    ColorFormat format = ColorFormat::hex;
    std::int64_t changeCount = 0;

    bool operator==(const ColorCopy&) const = default;
};

class ColorPickerService {
public:
    explicit ColorPickerService(ColorPickerEnvironment environment = {});
    virtual ~ColorPickerService() = default;
    ColorPickerService(const ColorPickerService&) = delete;
    ColorPickerService& operator=(const ColorPickerService&) = delete;

    // Set once the history has been read from the store, so that it is read once.
    bool isLoaded = false;
    Observable<ColorHistory> history;
    // True while the screen sampler runs.
    Observable<bool> isPicking{false};
    // The entry the Colours page shows as selected.
    Observable<std::optional<Uuid>> selectedID;
    // The colour just picked, while its card waits.
    Observable<std::optional<PickedColor>> preview;
    Observable<std::optional<ColorCopy>> copied;

    // Installed by the island: hears each pick end; none: nobody is told.
    ColorPickObserver* pickObserver = nullptr;

    // The picked colours as the store holds them (empty when missing or unreadable).
    virtual ColorHistory storedHistory();
    void loadIfNeeded();
    // Loads the history once; unless a pick runs, sets `isPicking`, clears the preview and starts
    // the screen sampler.
    virtual void pick();
    // Ends a running pick without a colour; false when none runs or the sampler cannot end it.
    bool cancelPick();
    // Whether picks can start here; false without a sampler, whose tool then says so.
    virtual bool isAvailable() const { return environment_.sampler != nullptr; }

    // Ids come by value: a caller may hand in the id of an entry that the change itself replaces
    // (the page's colour in hand moves on as the selection moves).
    // Puts the code of the history entry (or the preview) with this id on the clipboard in
    // `format` and records the copy; nothing for an unknown id.
    void copy(Uuid id, ColorFormat format);
    // That copy is the last one and the clipboard has not changed since.
    bool isCopied(Uuid id, ColorFormat format) const;
    // Selects the entry when the history has it.
    void select(Uuid id);
    // Removes the entry (the selection moves to its neighbour in pinned-first order) and saves.
    void remove(Uuid id);
    // Removes every unpinned entry and saves.
    void clearHistory();
    // Flips the entry's pin and saves.
    void togglePin(Uuid id);
    void clearPreview() { preview.set(std::nullopt); }

    // The selected entry, else the newest, else none.
    std::optional<PickedColor> selectedColor() const;
    ColorPickerPreferences preferences() const;

private:
    void finishPick(std::optional<ColorValue> color);
    void write(const PickedColor& entry, ColorFormat format);
    void save();

    ColorPickerEnvironment environment_;
    bool isCancelling_ = false;
    Logger log_{"app.korvane", "ColorPicker"};
};

}  // namespace korvane
