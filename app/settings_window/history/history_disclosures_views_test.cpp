// What opens under a row of the settings window's history panes, as the program draws them over
// the sims: a dictation's original, a saved session's conversation, and a label series' swatches
// (with the ring round its colour) and open action items each open and close in place over
// 0.15 s, easing out, on the row that was there; closing, they take no input and still show what
// they showed. The series' colour opens and is chosen from the keyboard too.

#include <gtest/gtest.h>

#include <QEasingCurve>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "app/settings_window/history/dictation_history_page_model.h"
#include "app/testing/registered_view_test.h"
#include "assistant/views/history/history_settings_view_model.h"
#include "assistant/views/history/label_series_list_model.h"
#include "assistant/views/history/saved_session_list_model.h"
#include "settings/assistant/assistant_label_colors.h"
#include "ui/testing/accessible_item.h"
#include "ui/testing/item_values.h"
#include "ui/testing/observed_motion.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/stepped_animation_clock.h"
#include "ui/testing/still_window.h"

namespace korvane::app {
namespace {

using korvane::testing::isOfType;

class HistoryDisclosuresViewsTest : public RegisteredViewTest {
protected:
    // The view `name`, loaded; its view model as `Model`.
    template <class Model>
    Model* show(const char* name) {
        view = load(name);
        return view ? qobject_cast<Model*>(view->viewModel()) : nullptr;
    }

    // The disclosures under the first item of the pane, shown or not, that `accepts`, in order.
    std::vector<QQuickItem*> disclosuresOf(const std::function<bool(QQuickItem*)>& accepts) const {
        const auto items =
            korvane::testing::itemsShownOrNot(view->window().contentItem(), "", accepts);
        if (items.empty())
            return {};
        return korvane::testing::itemsShownOrNot(items.front(), "SettingsDisclosure");
    }

    QVariant seen(QQuickItem* item, const char* property, const std::function<void()>& change) {
        return korvane::testing::observedMotion(clock, item, property, change, easeOut);
    }
    // The height `disclosure` stands at against its content's, once drawn: its layout gives it
    // the height its openness asks for as the window lays out its next frame, which a busy
    // machine draws after the motion has come to rest.
    static double openedTo(QQuickItem* disclosure) {
        auto* content = disclosure->property("content").value<QQuickItem*>();
        QQuickWindow* window = disclosure->window();
        if (!content || !window || !korvane::testing::waitForFrame(*window))
            return -1;
        return disclosure->height() / content->implicitHeight();
    }

    std::unique_ptr<LoadedView> view;
    korvane::testing::SteppedAnimationClock clock;
    const QVariant easeOut = korvane::testing::easedMotion(150, QEasingCurve::OutQuad);
};

TEST_F(HistoryDisclosuresViewsTest, ADictationsOriginalOpensAndClosesInPlace) {
    auto* page = show<DictationHistoryPageModel>("DictationHistoryView-pinned");
    ASSERT_NE(page, nullptr);
    QString id;
    for (const DictationHistoryRow& row : page->pageRows())
        if (row.hasOriginal && id.isEmpty())
            id = row.id;
    ASSERT_FALSE(id.isEmpty());
    const auto disclosures = disclosuresOf([&](QQuickItem* item) {
        return isOfType(item, "DictationHistoryRow") &&
               item->property("item").toMap().value("id").toString() == id;
    });
    ASSERT_EQ(disclosures.size(), 1u);
    QQuickItem* original = disclosures.front();
    korvane::testing::expectItemValues({
        {"Show original opens the text before clean-up over 0.15 s, easing out",
         [&] { return seen(original, "openness", [&] { page->toggleOriginal(id); }); }, easeOut},
        {"to its whole height", [&] { return openedTo(original); }, 1},
        {"closing, it takes no input",
         [&] {
             return korvane::testing::fadesOutWithoutInput(clock, original,
                                                           [&] { page->toggleOriginal(id); });
         },
         true},
        {"and goes", [&] { return original->isVisible(); }, false},
    });
}

TEST_F(HistoryDisclosuresViewsTest, ASessionsConversationClosesAndOpensInPlace) {
    auto* pane = show<HistorySettingsViewModel>("HistorySettingsView-expandedRow");
    ASSERT_NE(pane, nullptr);
    SavedSessionListModel& list = pane->sessionList();
    const QString id = list.rows().front().id;
    ASSERT_TRUE(list.rows().front().expanded);
    const auto disclosures = disclosuresOf([&](QQuickItem* item) {
        return isOfType(item, "AssistantSessionRow") &&
               item->property("item").toMap().value("id").toString() == id;
    });
    ASSERT_EQ(disclosures.size(), 1u);
    QQuickItem* conversation = disclosures.front();
    auto* content = conversation->property("content").value<QQuickItem*>();
    // Laid out at its width, as the window lays out its frames: its lines wrap there, and it
    // stands at its height in two frames in a row.
    ASSERT_TRUE(korvane::testing::waitUntilItemStill(view->window(), *content));
    const double openHeight = content->implicitHeight();
    korvane::testing::expectItemValues({
        {"the conversation closes over 0.15 s, easing out",
         [&] { return seen(conversation, "openness", [&] { list.toggleExpanded(id); }); }, easeOut},
        {"showing its lines as it does", [&] { return content->implicitHeight() == openHeight; },
         true},
        {"and opens again the same way",
         [&] { return seen(conversation, "openness", [&] { list.toggleExpanded(id); }); }, easeOut},
        {"closing, it takes no input",
         [&] {
             return korvane::testing::fadesOutWithoutInput(clock, conversation,
                                                           [&] { list.toggleExpanded(id); });
         },
         true},
    });
}

TEST_F(HistoryDisclosuresViewsTest, ASeriesSwatchesRingAndActionItemsCloseInPlace) {
    auto* pane = show<HistorySettingsViewModel>("HistorySettingsView-labels");
    ASSERT_NE(pane, nullptr);
    LabelSeriesListModel& labels = pane->labelList();
    const auto series = [&](const char* name) {
        return [name](QQuickItem* item) {
            return item->property("shownDigest").isValid() &&
                   item->property("row").toMap().value("name").toString() == name;
        };
    };
    // Each series holds its swatches, then its action items.
    const auto design = disclosuresOf(series("Design"));
    const auto daily = disclosuresOf(series("Daily"));
    ASSERT_EQ(design.size(), 2u);
    ASSERT_EQ(daily.size(), 2u);
    QQuickItem* swatches = design[0];
    // The ring: the circle 14 across round the series' 10-point dot.
    const auto designs =
        korvane::testing::itemsShownOrNot(view->window().contentItem(), "", series("Design"));
    ASSERT_FALSE(designs.empty());
    const auto rings = korvane::testing::itemsShownOrNot(
        designs.front(), "QQuickRectangle", [](QQuickItem* item) { return item->width() == 14; });
    ASSERT_FALSE(rings.empty());
    QQuickItem* ring = rings.front();
    QQuickItem* digest = daily[1];
    auto* digestContent = digest->property("content").value<QQuickItem*>();
    // Laid out at its width, as the window lays out its frames: its items wrap there, and it
    // stands at its height in two frames in a row.
    ASSERT_TRUE(korvane::testing::waitUntilItemStill(view->window(), *digestContent));
    const double digestHeight = digestContent->implicitHeight();
    const auto recolor = [&] {
        labels.toggleRecolor(QStringLiteral("meetingNotes"), QStringLiteral("Design"));
    };
    korvane::testing::expectItemValues({
        {"the swatches close over 0.15 s, easing out",
         [&] { return seen(swatches, "openness", recolor); }, easeOut},
        {"the ring round the colour fades in on the same curve as they open",
         [&] { return seen(ring, "opacity", recolor); }, easeOut},
        {"the open action items close the same way",
         [&] {
             return seen(digest, "openness", [&] {
                 labels.toggleDigest(QStringLiteral("meetingNotes"), QStringLiteral("Daily"));
             });
         },
         easeOut},
        {"showing their items as they do",
         [&] { return digestContent->implicitHeight() == digestHeight; }, true},
        {"closing, the swatches take no input",
         [&] { return korvane::testing::fadesOutWithoutInput(clock, swatches, recolor); }, true},
    });
}

// A user without a mouse: Tab reaches the series' colour dot, Space opens its swatches, Tab goes on
// to the colours and Space chooses one.
TEST_F(HistoryDisclosuresViewsTest, ASeriesColourIsOpenedAndChosenFromTheKeyboard) {
    auto* pane = show<HistorySettingsViewModel>("HistorySettingsView-labels");
    ASSERT_NE(pane, nullptr);
    const auto designs =
        korvane::testing::itemsShownOrNot(view->window().contentItem(), "", [](QQuickItem* item) {
            return item->property("shownDigest").isValid() &&
                   item->property("row").toMap().value("name").toString() == "Design";
        });
    ASSERT_FALSE(designs.empty());
    QQuickItem* design = designs.front();
    const auto row = [&] { return design->property("row").toMap(); };
    QQuickItem* dot = korvane::testing::namedItem(design, "Change Color");
    ASSERT_NE(dot, nullptr);
    ASSERT_TRUE(dot->activeFocusOnTab()) << "Tab reaches the colour dot";
    dot->forceActiveFocus(Qt::TabFocusReason);
    if (row().value("recoloring").toBool()) {
        QTest::keyClick(&view->window(), Qt::Key_Space);
        ASSERT_FALSE(row().value("recoloring").toBool()) << "Space closes the open swatches";
    }
    QTest::keyClick(&view->window(), Qt::Key_Space);
    ASSERT_TRUE(row().value("recoloring").toBool()) << "Space opens the swatches";
    korvane::testing::letMotionsEnd(clock);
    // Tab goes on along the series' line, then to the colours opened under it.
    const auto focusName = [&] {
        QQuickItem* focus = view->window().activeFocusItem();
        return focus ? korvane::testing::accessibleName(focus).toStdString() : std::string();
    };
    for (int press = 0; press < 6 && focusName() != assistantLabelColorName(0); ++press)
        QTest::keyClick(&view->window(), Qt::Key_Tab);
    ASSERT_EQ(focusName(), assistantLabelColorName(0)) << "Tab reaches the first colour";
    const int chosen = row().value("colorIndex").toInt() == 0 ? 1 : 0;
    if (chosen == 1)
        QTest::keyClick(&view->window(), Qt::Key_Tab);
    QTest::keyClick(&view->window(), Qt::Key_Space);
    EXPECT_EQ(row().value("colorIndex").toInt(), chosen) << "Space chooses the colour";
}

}  // namespace
}  // namespace korvane::app
