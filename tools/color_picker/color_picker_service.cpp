#include "tools/color_picker/color_picker_service.h"

#include <algorithm>
#include <utility>

#include "platform/display/color_sampler.h"
#include "platform/input/pasteboard.h"
#include "tools/color_picker/color_code.h"
#include "tools/color_picker/color_history_storing.h"

namespace korvane {

ColorPickerService::ColorPickerService(ColorPickerEnvironment environment)
    : environment_(std::move(environment)) {}

ColorHistory ColorPickerService::storedHistory() {
    return environment_.store ? ColorHistory{environment_.store->load()} : ColorHistory{};
}

void ColorPickerService::loadIfNeeded() {
    if (std::exchange(isLoaded, true))
        return;
    history.set(storedHistory());
}

void ColorPickerService::pick() {
    loadIfNeeded();
    if (isPicking.get() || !environment_.sampler)
        return;
    isPicking.set(true);
    clearPreview();
    environment_.sampler->sample([this](std::optional<platform::SampledColor> sampled) {
        finishPick(sampled ? std::optional(ColorValue{sampled->red, sampled->green, sampled->blue})
                           : std::nullopt);
    });
}

bool ColorPickerService::cancelPick() {
    if (!isPicking.get())
        return false;
    if (isCancelling_)
        return true;
    // Marked first: the sampler may end the pick before cancel() returns.
    isCancelling_ = true;
    if (!environment_.sampler->cancel()) {
        isCancelling_ = false;
        return false;
    }
    log_.debug("pick cancelled");
    return true;
}

void ColorPickerService::finishPick(std::optional<ColorValue> color) {
    isPicking.set(false);
    const bool cancelled = std::exchange(isCancelling_, false);
    if (!color || cancelled) {
        if (pickObserver)
            pickObserver->didCancel();
        return;
    }
    const WallTime now = environment_.now ? environment_.now() : WallTime{};
    ColorHistory updated = history.get();
    const PickedColor entry = updated.record(*color, Uuid::random(), now);
    history.set(std::move(updated));
    save();
    selectedID.set(entry.id);
    const ColorPickerPreferences prefs = preferences();
    if (prefs.copiesOnPick)
        write(entry, prefs.format);
    log_.debug("picked {}", entry.color.historyKey());
    preview.set(entry);
    if (pickObserver)
        pickObserver->didPick();
}

void ColorPickerService::copy(Uuid id, ColorFormat format) {
    std::optional<PickedColor> entry = pickedColor(id, history.get().colors);
    if (!entry && preview.get() && preview.get()->id == id)
        entry = preview.get();
    if (entry)
        write(*entry, format);
}

void ColorPickerService::write(const PickedColor& entry, ColorFormat format) {
    if (!environment_.pasteboard)
        return;
    const std::string code = colorCode(format, entry.color, preferences().lowercaseHex);
    const std::int64_t changeCount = environment_.pasteboard->writeText(code);
    // A refused write is no copy: the marks would claim a code the clipboard does not hold.
    if (!environment_.pasteboard->holdsOwnWrite()) {
        log_.error("The clipboard refused the color's code");
        return;
    }
    copied.set(ColorCopy{entry.id, format, changeCount});
}

bool ColorPickerService::isCopied(Uuid id, ColorFormat format) const {
    const std::optional<ColorCopy>& last = copied.get();
    return last && environment_.pasteboard && last->id == id && last->format == format &&
           environment_.pasteboard->changeCount() == last->changeCount;
}

void ColorPickerService::select(Uuid id) {
    if (pickedColor(id, history.get().colors))
        selectedID.set(id);
}

void ColorPickerService::remove(Uuid id) {
    const std::optional<PickedColor> selected = selectedColor();
    if (selected && selected->id == id) {
        const std::vector<PickedColor> ordered = PickedColor::pinnedFirst(history.get().colors);
        const auto at = std::find_if(ordered.begin(), ordered.end(),
                                     [&](const PickedColor& c) { return c.id == id; });
        const auto i = at - ordered.begin();
        if (i + 1 < static_cast<long>(ordered.size()))
            selectedID.set(ordered[static_cast<std::size_t>(i + 1)].id);
        else if (i > 0)
            selectedID.set(ordered[static_cast<std::size_t>(i - 1)].id);
        else
            selectedID.set(std::nullopt);
    }
    history.update([&](ColorHistory& h) { h.remove(id); });
    save();
    if (preview.get() && preview.get()->id == id)
        clearPreview();
}

void ColorPickerService::clearHistory() {
    history.update([](ColorHistory& h) { h.removeUnpinned(); });
    save();
    const std::vector<PickedColor>& left = history.get().colors;
    if (!pickedColor(selectedID.get(), left))
        selectedID.set(std::nullopt);
    if (preview.get() && !pickedColor(preview.get()->id, left))
        clearPreview();
}

void ColorPickerService::togglePin(Uuid id) {
    history.update([&](ColorHistory& h) { korvane::togglePin(id, h.colors); });
    save();
}

std::optional<PickedColor> ColorPickerService::selectedColor() const {
    const std::vector<PickedColor>& colors = history.get().colors;
    if (std::optional<PickedColor> selected = pickedColor(selectedID.get(), colors))
        return selected;
    return colors.empty() ? std::nullopt : std::optional(colors.front());
}

ColorPickerPreferences ColorPickerService::preferences() const {
    return environment_.preferences ? environment_.preferences() : ColorPickerPreferences{};
}

void ColorPickerService::save() {
    if (environment_.store)
        environment_.store->save(history.get().colors);
}

}  // namespace korvane
