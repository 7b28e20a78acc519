#pragma once

// The Emoji picker (ProgramEmojiPicker), and with its page model (ProgramEmojiPage), over the
// program's own emoji catalogue (the emoji its
// colour font draws), loaded as the program loads it: read on a thread of its own from the moment
// the page model is made, with the pictures of the emoji in sight of the page's first frame drawn
// before it is handed to the main thread's event loop and those of the rows beyond sight after.
// The catalogue is read once for the run, on the thread that first asks. Benchmark code only;
// needs the application.

#include <QCoreApplication>
#include <QMetaObject>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "app/root/program_emoji_catalogue.h"
#include "island/views/emoji/island_emoji_cell_pictures.h"
#include "island/views/emoji/testing/island_emoji_page_stage.h"
#include "tools/emoji/emoji_catalog.h"

namespace korvane::bench {

// The program's catalogue with the pictures of the emoji in sight of the page's first frame.
inline std::shared_ptr<const EmojiCatalog> programEmojiCatalogue() {
    static const std::shared_ptr<const EmojiCatalog> catalogue = [] {
        std::shared_ptr<const EmojiCatalog> made = app::loadProgramEmojiCatalogue();
        if (made)
            drawFirstEmojiCellPictures(*made, 1.0, kEmojiCellsInSight);
        return made;
    }();
    return catalogue;
}

// The catalogue's load as the program's worker does it.
inline void readProgramEmojiCatalogue(
    std::function<void(std::shared_ptr<const EmojiCatalog>)> loaded) {
    std::thread([loaded = std::move(loaded)] {
        std::shared_ptr<const EmojiCatalog> catalogue = programEmojiCatalogue();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [loaded, catalogue] { loaded(catalogue); },
            Qt::QueuedConnection);
        static std::once_flag rest;
        if (catalogue)
            std::call_once(rest, [&] { drawFirstEmojiCellPictures(*catalogue, 1.0); });
    }).detach();
}

struct ProgramEmojiPicker : testing::IslandEmojiPickerStage {
    ProgramEmojiPicker() : IslandEmojiPickerStage(readProgramEmojiCatalogue) {}
};

struct ProgramEmojiPage : testing::IslandEmojiPageStage {
    ProgramEmojiPage() : IslandEmojiPageStage(readProgramEmojiCatalogue) {}
};

}  // namespace korvane::bench
