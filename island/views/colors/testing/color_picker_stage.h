#pragma once

// The colour picker service over a sampler, a clipboard and a history kept in memory, with the
// settings and the island's actions (whose requests are counted) that the colour views' models
// take. pick() runs a pick that the sampler answers with `color`. Test code only; main thread.

#include <memory>
#include <vector>

#include "island/testing/island_requests_counter.h"
#include "island/views/island_actions_object.h"
#include "platform/sim/display/color_sampler_sim.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "settings/testing/settings_fixture.h"
#include "tools/color_picker/color_history_storing.h"
#include "tools/color_picker/color_picker_service.h"

namespace korvane::testing {

// Keeps the saved list in memory.
class KeptColorHistory final : public ColorHistoryStoring {
public:
    std::vector<PickedColor> load() override { return saved; }
    void save(const std::vector<PickedColor>& colors) override { saved = colors; }
    std::vector<PickedColor> saved;
};

struct ColorPickerStage {
    PickedColor pick(platform::SampledColor color) {
        service.pick();
        sampler.answer(color);
        return *service.preview.get();
    }

    SettingsHarness harness;
    AppSettings& settings = harness.load();
    platform::ColorSamplerSim sampler;
    platform::PasteboardSim pasteboard;
    KeptColorHistory store;
    ColorPickerService service{ColorPickerEnvironment{
        .sampler = &sampler,
        .store = &store,
        .pasteboard = &pasteboard,
        .preferences = [this] { return settings.colorPickerPreferences(); },
        .now = [this] { return harness.mainQueue.now(); },
    }};
    IslandRequestsCounter requests;
    std::shared_ptr<int> alive = std::make_shared<int>(0);
    IslandActionsObject actions{
        IslandActions{.handlers = {.tools = &requests, .captures = &requests}, .alive = alive}};
};

}  // namespace korvane::testing
