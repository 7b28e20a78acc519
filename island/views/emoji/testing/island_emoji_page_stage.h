#pragma once

// The Emoji picker over the catalogue `loadCatalog` hands it (IslandEmojiPickerStage), and with
// its page model, as the island's content keeps them (IslandEmojiPageStage); its time is
// `clock`'s, and nothing is typed into another application. Test and benchmark code only; main
// thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/scheduling/manual_scheduler.h"
#include "island/views/emoji/island_emoji_page_model.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/input/calculator_keyboard_capturing_sim.h"
#include "tools/emoji/emoji_catalog.h"
#include "tools/emoji/emoji_store.h"
#include "tools/emoji/picking_emoji_service.h"

namespace korvane::testing {

struct IslandEmojiPickerStage {
    using CatalogLoad =
        std::function<void(std::function<void(std::shared_ptr<const EmojiCatalog>)>)>;

    explicit IslandEmojiPickerStage(CatalogLoad loadCatalog)
        : store(defaults.standard()),
          picker(EmojiEnvironment{
              .keyboard = &keyboard,
              .store = &store,
              .keyboardIsTaken = [] { return false; },
              .canPostKeys = [] { return false; },
              .type = [](const std::string&, std::function<void()>) {},
              .writeClipboard = [](const std::string&) {},
              .frontApp = [] { return std::optional<CalculatorTarget>(); },
              .loadCatalog = std::move(loadCatalog),
              .now = [this] { return clock.now(); },
          }) {}

    ManualScheduler clock;
    platform::CalculatorKeyboardCapturingSim keyboard;
    platform::DefaultsStoreSim defaults;
    DefaultsEmojiStore store;
    PickingEmojiService picker;
};

struct IslandEmojiPageStage : IslandEmojiPickerStage {
    explicit IslandEmojiPageStage(CatalogLoad loadCatalog)
        : IslandEmojiPickerStage(std::move(loadCatalog)), page(picker) {}

    IslandEmojiPageModel page;
};

}  // namespace korvane::testing
