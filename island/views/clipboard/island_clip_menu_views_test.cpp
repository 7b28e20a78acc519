#include <gtest/gtest.h>

#include <QQuickItem>

#include "island/views/clipboard/island_clipboard_page_model.h"
#include "island/views/testing/island_clipboard_rig.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

Clip clipOf(ClipKind kind, const std::string& preview, WallTime at) {
    Clip clip;
    clip.id = Uuid::random();
    clip.kind = kind;
    clip.firstCopiedAt = at;
    clip.lastCopiedAt = at;
    clip.preview = preview;
    clip.digest = std::string(32, '0');
    return clip;
}

constexpr char kMenu[] = R"(
import QtQuick
import Korvane.Island

IslandClipMenu { width: 700; height: 200 }
)";

class IslandClipMenuViewsTest : public ::testing::Test, protected testing::IslandClipboardRig {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    void SetUp() override {
        const auto problem =
            scene.load(kMenu, {700, 200}, {{"clipboard", QVariant::fromValue(&page)}});
        ASSERT_TRUE(problem.empty()) << problem;
    }

    QQuickItem* panel() const { return scene.root->findChild<QQuickItem*>("menuPanel"); }

    IslandClipboardPageModel page{stand.service, settings, actions, main};
    testing::QmlScene scene;
};

// The menu is made with the page, before any clip's menu opens: its panel must grow to the rows
// of whichever clip it opens for, else the rows spill out of it over the cards.
TEST_F(IslandClipMenuViewsTest, ThePanelIsAsTallAsTheRowsOfTheClipItOpensFor) {
    Clip text = clipOf(ClipKind::text, "hello", main.now());
    Clip link = clipOf(ClipKind::link, "https://example.com", main.now());
    link.link = "https://example.com";
    setClips({text, link});
    ASSERT_NE(panel(), nullptr);
    EXPECT_FALSE(scene.root->isVisible());

    const struct {
        const Clip& clip;
        int rows;
        double height;  // 28 a row, 2 between rows, 7 for the divider, 5 above and below
    } cases[] = {{text, 2, 75}, {link, 3, 105}, {text, 2, 75}};
    for (const auto& c : cases) {
        page.toggleMenu(QString::fromStdString(c.clip.id.toString()));
        ASSERT_TRUE(scene.root->isVisible()) << *c.clip.preview;
        EXPECT_EQ(page.menuRows().size(), c.rows) << *c.clip.preview;
        EXPECT_DOUBLE_EQ(panel()->height(), c.height) << *c.clip.preview;
        page.closeMenu();
    }
}

// The rows fill the panel as its height counts them: 28 each, 2 apart, Delete's divider taking 7
// (a hairline with 3 above and below) and 5 of padding under the last row.
TEST_F(IslandClipMenuViewsTest, DeletesDividerTakesTheSevenPointsThePanelCounts) {
    Clip text = clipOf(ClipKind::text, "hello", main.now());
    setClips({text});
    page.toggleMenu(QString::fromStdString(text.id.toString()));
    ASSERT_NE(panel(), nullptr);
    ASSERT_TRUE(panel()->isVisible());
    // Drawn once, so that the rows are laid out.
    scene.window.show();
    (void)scene.window.grabWindow();
    const std::vector<QQuickItem*> rows = testing::shownItems(panel(), "IslandButton");
    ASSERT_EQ(rows.size(), 2u) << "Paste and Delete";
    const auto inPanel = [this](QQuickItem* row) {
        return row->mapRectToItem(panel(), QRectF(0, 0, row->width(), row->height()));
    };
    const QRectF paste = inPanel(rows[0]);
    const QRectF remove = inPanel(rows[1]);
    EXPECT_DOUBLE_EQ(paste.top(), 5);
    EXPECT_DOUBLE_EQ(remove.top() - paste.bottom(), 2 + 7);
    EXPECT_DOUBLE_EQ(panel()->height() - remove.bottom(), 5);
}

}  // namespace
}  // namespace korvane
