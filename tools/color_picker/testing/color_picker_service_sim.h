#pragma once

// ColorPickerServiceSim: a ColorPickerService for tests of its users. pick() behaves as the
// service's own start of a pick (it sets `isPicking` and clears the preview unless a pick runs)
// and counts; finishPick() and dismissPick() end it as the sampler would, telling the pick
// observer. The history is read from `historyInStore`.

#include "tools/color_picker/color_picker_service.h"

namespace korvane::testing {

class ColorPickerServiceSim final : public ColorPickerService {
public:
    bool isAvailable() const override { return true; }
    ColorHistory storedHistory() override {
        ++storeReads;
        return historyInStore;
    }
    void pick() override {
        ++picks;
        if (isPicking.get())
            return;
        isPicking.set(true);
        clearPreview();
    }

    void finishPick(PickedColor color) {
        isPicking.set(false);
        ColorHistory updated = history.get();
        updated.colors.insert(updated.colors.begin(), color);
        history.set(std::move(updated));
        preview.set(color);
        if (pickObserver)
            pickObserver->didPick();
    }
    void dismissPick() {
        isPicking.set(false);
        if (pickObserver)
            pickObserver->didCancel();
    }

    ColorHistory historyInStore;
    int storeReads = 0;
    int picks = 0;
};

}  // namespace korvane::testing
