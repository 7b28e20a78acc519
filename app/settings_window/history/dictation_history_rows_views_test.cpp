// The rows of the dictation history page as the program draws them over the sims: in the Pinned
// section as in the list, each row holds its text and meta line, and the rows stand the group's
// spacing and their own padding apart, whether the Pinned section showed from the start or came
// when a record was pinned with the page open.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "app/settings_window/history/dictation_history_page_model.h"
#include "app/testing/registered_view_test.h"
#include "ui/testing/item_values.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/still_window.h"

namespace korvane::app {
namespace {

using korvane::testing::placeIn;
using korvane::testing::shownItems;

using DictationHistoryRowsViewsTest = RegisteredViewTest;

// The bottom of the lowest text shown in `row`, in the row's own space.
double textsBottom(QQuickItem* row) {
    double bottom = 0;
    for (const char* type : {"QQuickText", "QQuickTextEdit"})
        for (QQuickItem* text : shownItems(row, type))
            bottom = std::max(bottom, placeIn(text, row).bottom());
    return bottom;
}

TEST_F(DictationHistoryRowsViewsTest, EveryRowHoldsItsTextsAndStandsClearOfTheNext) {
    const struct {
        const char* view;
        // Pin a listed record once the page shows: the Pinned section comes with it.
        bool pinWhileOpen;
    } cases[] = {
        {"DictationHistoryView-pinned", false},
        {"DictationHistoryView-original", true},
    };
    // The rows' padding of 3 above and below, and the group's spacing of 8 between them.
    constexpr double kRowGap = 3 + 8 + 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        const auto view = load(c.view);
        ASSERT_NE(view, nullptr);
        auto* page = qobject_cast<DictationHistoryPageModel*>(view->viewModel());
        ASSERT_NE(page, nullptr);
        if (c.pinWhileOpen) {
            ASSERT_FALSE(page->hasPinnedRows());
            ASSERT_FALSE(page->pageRows().isEmpty());
            page->togglePin(page->pageRows().back().id);
            ASSERT_TRUE(page->hasPinnedRows());
        }
        ASSERT_TRUE(korvane::testing::waitForFrame(view->window()));
        QQuickItem* root = view->window().contentItem();
        // The rows by the list that holds them, top to bottom.
        std::map<QQuickItem*, std::vector<QQuickItem*>> lists;
        for (QQuickItem* row : shownItems(root, "DictationHistoryRow"))
            lists[row->parentItem()].push_back(row);
        ASSERT_EQ(lists.size(), 2u) << "the Pinned section and the list";
        for (auto& [list, rows] : lists) {
            std::ranges::sort(rows, {}, [](QQuickItem* row) { return row->y(); });
            for (std::size_t i = 0; i < rows.size(); ++i) {
                EXPECT_LE(textsBottom(rows[i]), rows[i]->height() + 0.5)
                    << "row " << i << " draws its meta line below itself";
                if (i + 1 < rows.size())
                    EXPECT_DOUBLE_EQ(rows[i + 1]->y() - rows[i]->y() - rows[i]->height(), kRowGap)
                        << "after row " << i;
            }
        }
    }
}

}  // namespace
}  // namespace korvane::app
