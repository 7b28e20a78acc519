// A shortcut's key caps as each window draws them, loaded as the program draws them over the sims:
// one look (KeycapView) wherever a shortcut is shown, the caps of a row of one size, their labels
// whole at a readable size, each cap inside what holds it. The Quick Controls page drew caps of
// three sizes in one row, shrunk to 6 pixels and cut ("Right …"); the first-run steps stacked
// "Ctrl" over a 7-pixel "right"; the ask bar ran "Right Ctrl Hold" into one dark label. The
// views' QML modules are those the test binary imports for every view test
// (app/previews/views_smoke_test.cpp).

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <set>
#include <string>
#include <vector>

#include "app/testing/registered_view_test.h"
#include "platform/testing/event_wait.h"
#include "ui/testing/shown_item.h"

namespace korvane::app {
namespace {

using korvane::platform::testing::processEventsUntil;
using korvane::testing::isOfType;
using korvane::testing::shownItems;
using korvane::testing::shownOpacity;

// The smallest label a key cap draws.
constexpr int kReadable = 11;

QRectF inScene(const QQuickItem& item) {
    return item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
}

// The caps of a key cap row: each label's cap, the row's children that hold a text.
std::vector<QQuickItem*> capsOf(QQuickItem* row) {
    std::vector<QQuickItem*> caps;
    for (QQuickItem* child : row->childItems())
        if (child->isVisible() && child->inherits("QQuickRectangle"))
            caps.push_back(child);
    return caps;
}

class KeycapViewsTest : public RegisteredViewTest {};

TEST_F(KeycapViewsTest, EveryShortcutIsOneRowOfWholeCapsOfOneSize) {
    const struct {
        const char* view;
        // Caps every view of its kind shows, whole, in that order ("|" between caps).
        std::vector<std::string> shown;
    } cases[] = {
        {"IslandQuickControlsPage-defaults",
         {"Right Ctrl|Hold", "Right Ctrl|\u00d72", "Right Alt|\u00d72", "Right Shift|Hold",
          "Right Alt|Hold", "Ctrl|Alt|C", "Right Shift|\u00d72"}},
        {"IslandQuickControlsPage-ready", {}},
        {"IslandQuickControlsPage-translate-off", {}},
        {"AskBar", {"Enter", "Esc", "Right Ctrl|Hold"}},
        {"OnboardingView-voice", {"Right Ctrl|Hold", "Right Ctrl|\u00d72"}},
        {"OnboardingView-voice-dark", {"Right Ctrl|Hold", "Right Ctrl|\u00d72"}},
        {"OnboardingView-ready", {"Right Ctrl", "Ctrl|Alt|I"}},
        {"OnboardingView-practice", {"Right Ctrl|Hold"}},
        {"TranslationSettingsView", {"Right Ctrl|\u00d72"}},
        {"ShortcutSettingsView", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        auto view = load(c.view);
        if (!view)
            continue;
        QQuickItem* root = view->window().contentItem();
        const auto rows = shownItems(root, "KeycapView");
        ASSERT_FALSE(rows.empty()) << "no shortcut is shown as key caps";
        // A page that fades in is measured once it has.
        ASSERT_TRUE(processEventsUntil([&] { return shownOpacity(rows.front()) > 0.3; }));
        const QRectF window = inScene(*root);
        std::set<std::string> seen;
        for (QQuickItem* row : rows) {
            std::set<double> heights;
            std::set<int> fonts;
            std::string caps;
            for (QQuickItem* cap : capsOf(row)) {
                const auto labels = shownItems(cap, "QQuickText");
                ASSERT_EQ(labels.size(), 1u);
                const QQuickItem& label = *labels.front();
                const std::string text = label.property("text").toString().toStdString();
                caps += (caps.empty() ? "" : "|") + text;
                const int pixels = label.property("font").value<QFont>().pixelSize();
                EXPECT_GE(pixels, kReadable) << text << " is drawn too small";
                fonts.insert(pixels);
                heights.insert(cap->height());
                EXPECT_FALSE(label.property("truncated").toBool()) << text << " is cut";
                EXPECT_LE(label.property("contentWidth").toDouble(), cap->width()) << text;
                const QRectF shownCap = inScene(*cap);
                EXPECT_TRUE(window.contains(shownCap)) << text << " stands off the view";
                // Inside the tile or button that holds it.
                for (QQuickItem* above = row->parentItem(); above; above = above->parentItem())
                    if (isOfType(above, "IslandQuickTile") || isOfType(above, "IslandButton")) {
                        EXPECT_TRUE(inScene(*above).adjusted(-0.5, -0.5, 0.5, 0.5).contains(
                            shownCap))
                            << text << " stands out of its tile";
                        break;
                    }
            }
            seen.insert(caps);
            EXPECT_LE(heights.size(), 1u) << caps << ": caps of several sizes";
            EXPECT_LE(fonts.size(), 1u) << caps << ": labels of several sizes";
        }
        for (const std::string& caps : c.shown)
            EXPECT_TRUE(seen.contains(caps)) << caps << " is not shown whole";
    }
}

}  // namespace
}  // namespace korvane::app
