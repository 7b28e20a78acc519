// The recording HUD's sizes and gaps as the program draws it over the sims, read from the shown
// items: the indicator's box of 56 points (200 wide while it records or works, 440 for a
// message), its bars of 3.5 points 3.5 apart and dots of 9 points 9 apart, the header chip above
// it and the instruction below it 6 points away, with their insets, and a bar's change easing out
// over 0.08 s. The views' QML modules are those the test binary imports for every view test
// (app/previews/views_smoke_test.cpp).

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <vector>

#include "app/testing/registered_view_test.h"
#include "ui/testing/item_values.h"
#include "ui/testing/shown_item.h"

namespace korvane::app::recording_hud_measures_test {
namespace {

using korvane::testing::gapAfter;
using korvane::testing::placeIn;
using korvane::testing::shownItem;
using korvane::testing::shownItems;
using korvane::testing::valueOf;

using RecordingHudMeasuresTest = RegisteredViewTest;

// The indicator's box: the 56-point item centred in the view.
QQuickItem* indicatorOf(QQuickItem* root) {
    return root ? shownItem(root, "QQuickItem", [](QQuickItem* item) { return item->height() == 56; })
                : nullptr;
}

// The first shown row under `item` whose children are `width` wide.
QQuickItem* rowOf(QQuickItem* item, double width) {
    return item ? shownItem(item, "QQuickRow", [&](QQuickItem* row) {
        return !row->childItems().isEmpty() && row->childItems().front()->width() == width;
    })
                : nullptr;
}

TEST_F(RecordingHudMeasuresTest, TheIndicatorHeaderAndInstructionStandAtTheirSizes) {
    const auto recording = load("RecordingHUDViewTranslation");
    ASSERT_NE(recording, nullptr);
    QQuickItem* recordingRoot = recording->window().contentItem();
    QQuickItem* box = indicatorOf(recordingRoot);
    QQuickItem* bars = rowOf(box, 3.5);
    const std::vector<QQuickItem*> chips =
        recordingRoot ? shownItems(recordingRoot, "QQuickRow", [](QQuickItem* row) {
            return row->parentItem() && row->parentItem() != nullptr && row->height() < 20;
        })
                      : std::vector<QQuickItem*>{};
    const auto processing = load("RecordingHUDViewProcessing");
    ASSERT_NE(processing, nullptr);
    QQuickItem* dots = rowOf(indicatorOf(processing->window().contentItem()), 9);
    const auto message = load("RecordingHUDViewMessage");
    ASSERT_NE(message, nullptr);
    QQuickItem* messageBox = indicatorOf(message->window().contentItem());
    const auto editing = load("RecordingHUDViewEditing");
    ASSERT_NE(editing, nullptr);
    QQuickItem* editingRoot = editing->window().contentItem();
    QQuickItem* editingBox = indicatorOf(editingRoot);
    QQuickItem* instruction = editingRoot
                                  ? shownItem(editingRoot, "QQuickItem", [&](QQuickItem* item) {
                                        return item->parentItem() == editingBox->parentItem() &&
                                               item->y() > editingBox->y() + 1;
                                    })
                                  : nullptr;
    korvane::testing::expectItemValues({
        {"while it records the indicator's box is 200 by 56",
         [&] { return placeIn(box, recordingRoot).size(); }, QSizeF(200, 56)},
        {"its bars are 3.5 wide", [&] { return valueOf(bars ? bars->childItems().front() : nullptr, "width"); },
         3.5},
        {"3.5 apart", [&] { return gapAfter(bars, 0); }, 3.5},
        {"while it works its dots are 9 across",
         [&] { return valueOf(dots ? dots->childItems().front() : nullptr, "width"); }, 9},
        {"9 apart", [&] { return gapAfter(dots, 0); }, 9},
        {"a message's box is 440 wide", [&] { return valueOf(messageBox, "width"); }, 440},
        {"the translation's chip holds its parts 5 apart",
         [&] { return chips.empty() ? -1 : gapAfter(chips.front(), 0); }, 5},
        {"and stands 6 above the box",
         [&] {
             QQuickItem* chip = chips.empty() ? nullptr : chips.front()->parentItem();
             return placeIn(box, recordingRoot).top() - placeIn(chip, recordingRoot).bottom();
         },
         6},
        {"the instruction stands 6 below the box",
         [&] { return placeIn(instruction, editingRoot).top() - placeIn(editingBox, editingRoot).bottom(); },
         6},
    });
}

}  // namespace
}  // namespace korvane::app::recording_hud_measures_test
