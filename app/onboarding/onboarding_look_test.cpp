// The first-run window's controls as a new user sees them, each step loaded as the program draws
// it over the sims: the switches and drop-downs it shows are the settings window's own, which
// show the same settings, and an opened section scrolls into sight. The views' QML modules are
// those the test binary imports for every view test (app/previews/views_smoke_test.cpp).

#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <cmath>
#include <memory>

#include "app/onboarding/onboarding_view_model.h"
#include "app/testing/registered_view_test.h"
#include "platform/testing/event_wait.h"
#include "ui/testing/item_values.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/test_application.h"

namespace korvane::app {
namespace {

using korvane::platform::testing::processEventsUntil;
using korvane::testing::isOfType;
using korvane::testing::shownItems;

class OnboardingLookTest : public RegisteredViewTest {};

// The last step's "Launch at Login" is the capsule the General pane shows for it, and the practice
// step's "Translate to" the settings' drop-down: both were the desktop style's square switch and
// box, beside the window's own rounded buttons.
TEST_F(OnboardingLookTest, ItsSwitchesAndDropDownsAreTheSettingsWindowsOwn) {
    auto ready = load("OnboardingView-ready");
    ASSERT_NE(ready, nullptr);
    const auto switches = shownItems(ready->window().contentItem(), "QQuickSwitch");
    ASSERT_EQ(switches.size(), 1u) << "the launch-at-login switch is not shown";
    EXPECT_TRUE(isOfType(switches.front(), "SettingsSwitch"));

    auto practice = load("OnboardingView-practice");
    ASSERT_NE(practice, nullptr);
    auto* onboarding = qobject_cast<OnboardingViewModel*>(practice->viewModel());
    ASSERT_NE(onboarding, nullptr);
    onboarding->practice()->choose(QStringLiteral("translate"));
    QCoreApplication::processEvents();
    const auto pickers = shownItems(practice->window().contentItem(), "QQuickComboBox");
    ASSERT_EQ(pickers.size(), 1u) << "the translation's language is not offered";
    EXPECT_TRUE(isOfType(pickers.front(), "SettingsPicker"));
}

// On the dark window the switch's track stands out from the row behind it: the settings' own
// track, a faint dark tint, vanished there and left the knob alone on the row.
TEST_F(OnboardingLookTest, TheSwitchsTrackShowsOnTheDarkWindow) {
    auto ready = load("OnboardingView-ready-dark");
    ASSERT_NE(ready, nullptr);
    const auto switches = shownItems(ready->window().contentItem(), "QQuickSwitch");
    ASSERT_EQ(switches.size(), 1u);
    ASSERT_FALSE(switches.front()->property("checked").toBool());
    auto* track = switches.front()->property("indicator").value<QQuickItem*>();
    ASSERT_NE(track, nullptr);
    // The row's card: the nearest opaque face behind the switch.
    QColor card;
    for (QQuickItem* above = switches.front()->parentItem(); above && !card.isValid();
         above = above->parentItem())
        if (isOfType(above, "QQuickRectangle"))
            if (const QColor face = above->property("color").value<QColor>(); face.alpha() == 255)
                card = face;
    ASSERT_TRUE(card.isValid()) << "no row behind the switch";
    // The track as drawn over the card.
    const QColor tint = track->property("color").value<QColor>();
    const double alpha = tint.alphaF();
    const QColor drawn = QColor::fromRgbF(tint.redF() * alpha + card.redF() * (1 - alpha),
                                          tint.greenF() * alpha + card.greenF() * (1 - alpha),
                                          tint.blueF() * alpha + card.blueF() * (1 - alpha));
    EXPECT_GT(drawn.lightness() - card.lightness(), 20)
        << drawn.name().toStdString() << " on " << card.name().toStdString();
}

// The set-up step's Optional section, opened, scrolls until its last row stands above the footer,
// and the scroll bar shows while it does: the opened list ran on under the footer, a sliver of
// its next row showing, with nothing to say that the page scrolls.
TEST_F(OnboardingLookTest, TheOpenedOptionalSectionScrollsIntoSightWithItsScrollBar) {
    auto setup = load("OnboardingView-setup-optional");
    ASSERT_NE(setup, nullptr);
    QQuickItem* content = setup->window().contentItem();
    const auto rows = shownItems(content, "OnboardingSetupRow");
    ASSERT_GT(rows.size(), 4u) << "the optional rows are not shown";
    QQuickItem* lastRow = rows.back();
    QQuickItem* footer = korvane::testing::shownItem(content, "OnboardingFooter");
    ASSERT_NE(footer, nullptr);
    const auto bottomOf = [](QQuickItem* item) {
        return item->mapToScene(QPointF(0, item->height())).y();
    };
    const auto topOf = [](QQuickItem* item) { return item->mapToScene(QPointF(0, 0)).y(); };
    ASSERT_TRUE(processEventsUntil([&] { return bottomOf(lastRow) <= topOf(footer) + 0.5; }))
        << "the last optional row ends at " << bottomOf(lastRow) << ", under the footer at "
        << topOf(footer);
    const auto bars = shownItems(content, "FadingScrollBar", [](QQuickItem* bar) {
        return bar->property("orientation").toInt() == Qt::Vertical;
    });
    ASSERT_EQ(bars.size(), 1u);
    auto* handle = bars.front()->property("contentItem").value<QQuickItem*>();
    ASSERT_NE(handle, nullptr);
    EXPECT_GT(handle->opacity(), 0) << "the page scrolled with its scroll bar hidden";
}

// The ready step's sheet of keys: a grid of each key's cap, 32 high, and its actions in columns
// 18 after it; the key combinations in caps 19 high; the check mark white on its green disc.
TEST_F(OnboardingLookTest, TheKeySheetIsAGridOfLargeCapsOverTheCombinationsSmallOnes) {
    auto ready = load("OnboardingView-ready");
    ASSERT_NE(ready, nullptr);
    QQuickItem* content = ready->window().contentItem();
    const auto capRows = shownItems(content, "KeycapView");
    const auto capOf = [](QQuickItem* row) -> QQuickItem* {
        for (QQuickItem* cap : row ? row->childItems() : QList<QQuickItem*>{})
            if (cap->isVisible() && cap->inherits("QQuickRectangle"))
                return cap;
        return nullptr;
    };
    QQuickItem* keyRow = nullptr;
    QQuickItem* comboRow = nullptr;
    for (QQuickItem* row : capRows)
        (row->property("small").toBool() ? comboRow : keyRow) = row;
    // The action after the key: the grid's cell in the key's row, next column.
    QQuickItem* action = nullptr;
    if (keyRow)
        for (QQuickItem* cell : keyRow->parentItem()->childItems())
            if (cell != keyRow && cell->isVisible() && cell->inherits("QQuickRowLayout") &&
                std::abs(cell->y() + cell->height() / 2 - keyRow->y() - keyRow->height() / 2) < 1 &&
                (!action || cell->x() < action->x()))
                action = cell;
    // The check on its disc: the mark in a rectangle.
    QQuickItem* mark = korvane::testing::shownItem(content, "SymbolIcon", [](QQuickItem* icon) {
        return icon->property("symbol").toString() == QStringLiteral("checkmark") &&
               icon->parentItem()->inherits("QQuickRectangle");
    });
    QQuickItem* disc = mark ? mark->parentItem() : nullptr;
    korvane::testing::expectItemValues({
        {"a key's cap is 32 high",
         [&] { return korvane::testing::valueOf(capOf(keyRow), "height"); }, 32},
        {"its first action stands 18 after it",
         [&] {
             return action ? QVariant(action->x() - keyRow->x() - keyRow->width()) : QVariant();
         },
         18},
        {"a key combination's caps are 19 high",
         [&] { return korvane::testing::valueOf(capOf(comboRow), "height"); }, 19},
        {"the check's mark is white",
         [&] { return korvane::testing::valueOf(mark, "color").value<QColor>().name(); },
         QStringLiteral("#ffffff")},
        {"on a round disc 50 across",
         [&] {
             return disc ? QVariantList{disc->width(), disc->property("radius")} : QVariant();
         },
         QVariantList{50, 25}},
        {"in green",
         [&] {
             const QColor fill = korvane::testing::valueOf(disc, "color").value<QColor>();
             return fill.green() > fill.red() && fill.green() > fill.blue();
         },
         true},
    });
}

}  // namespace
}  // namespace korvane::app
