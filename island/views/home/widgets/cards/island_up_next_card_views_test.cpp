// The Up Next card as Home shows it, in its full and compact sizes, over a calendar holding a
// meeting under way with a web link: the gaps of its connect, empty and meeting blocks, the live
// dot before "Now" and the Join capsule's padding, read from the shown card; and the Join
// capsule's tip, which names it in both sizes.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>
#include <vector>

#include "core/testing/event_deadline.h"
#include "island/views/home/widgets/cards/testing/island_up_next_stage.h"
#include "platform/testing/event_wait.h"
#include "ui/testing/accessible_item.h"
#include "ui/testing/item_values.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/test_application.h"

namespace korvane::island_up_next_card_views_test {
namespace {

using korvane::testing::gapAfter;
using korvane::testing::namedItem;
using korvane::testing::shownItem;
using korvane::testing::valueOf;

// The card over the stage's widget, `width` by 128, shown.
struct ShownUpNextCard : testing::IslandUpNextStage {
    const bool started_ = (ui::testing::testApplication(), true);
    korvane::testing::QmlScene scene;

    void show(double width) {
        const std::string problem =
            scene.loadFile("qrc:/qt/qml/Korvane/Island/IslandUpNextCard.qml",
                           {static_cast<int>(width), 128},
                           {{"face", QVariant::fromValue(&widget)}, {"width", width}, {"height", 128}});
        ASSERT_EQ(problem, "");
        scene.window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene.window, korvane::testing::kEventDeadlineMs));
    }
    QQuickItem* named(const char* name, const char* type = "") const {
        return namedItem(scene.root.get(), QString::fromUtf8(name), type);
    }
    // The words of the tip shown in the card's window; empty while none is.
    QString shownTip() const {
        QQuickItem* tip = shownItem(scene.window.contentItem(), "QQuickPopupItem");
        QQuickItem* text = tip ? shownItem(tip, "QQuickText") : nullptr;
        return text ? text->property("text").toString() : QString();
    }
};

TEST(IslandUpNextCardViewsTest, ItsBlocksAndButtonsStandAtTheirGaps) {
    ShownUpNextCard connect;
    connect.show(260);
    QQuickItem* connectButton = connect.named("Connect Calendar", "IslandButton");
    ShownUpNextCard empty;
    empty.widget.connectCalendar();
    empty.show(260);
    QQuickItem* nothing = empty.named("Nothing scheduled");
    ShownUpNextCard meeting;
    meeting.addMeeting("Design review", "2026-03-20T14:50:00Z", "2026-03-20T16:00:00Z",
                       "https://meet.google.com/abc-defg-hij");
    meeting.widget.connectCalendar();
    meeting.show(260);
    QQuickItem* join = meeting.named("Join", "IslandButton");
    QQuickItem* now = meeting.named(meeting.widget.badge().toUtf8().constData());
    ShownUpNextCard compact;
    compact.addMeeting("Design review", "2026-03-20T14:50:00Z", "2026-03-20T16:00:00Z",
                       "https://meet.google.com/abc-defg-hij");
    compact.widget.connectCalendar();
    compact.widget.setCompact(true);
    compact.show(124);
    QQuickItem* compactJoin = compact.named("Join", "IslandButton");
    const auto padding = [](QQuickItem* button) {
        QQuickItem* row = button ? shownItem(button, "QQuickRow") : nullptr;
        if (row)
            row->ensurePolished();
        return row ? (button->width() - row->width()) / 2 : -1;
    };
    korvane::testing::expectItemValues({
        {"the connect symbol stands 7 above its button",
         [&] { return gapAfter(connectButton ? connectButton->parentItem() : nullptr, 0, Qt::Vertical); },
         7},
        {"the empty symbol stands 7 above \"Nothing scheduled\"",
         [&] { return gapAfter(nothing ? nothing->parentItem() : nullptr, 0, Qt::Vertical); }, 7},
        {"a meeting under way shows the live dot 5 before \"Now\"",
         [&] { return gapAfter(now ? now->parentItem() : nullptr, 0); }, 5},
        {"the meeting's title stands 3 below its badge row",
         [&] {
             QQuickItem* badgeRow = join ? join->parentItem() : nullptr;
             return gapAfter(badgeRow ? badgeRow->parentItem() : nullptr, 0, Qt::Vertical);
         },
         3},
        {"the Join capsule is 20 high", [&] { return valueOf(join, "height"); }, 20},
        {"padded 9 on either side", [&] { return padding(join); }, 9},
        {"and 7 in the compact card", [&] { return padding(compactJoin); }, 7},
    });
}

// The compact card's Join shows the symbol alone: its tip says what it does there too.
TEST(IslandUpNextCardViewsTest, JoinIsNamedInItsTipInBothSizes) {
    for (const bool compact : {false, true}) {
        ShownUpNextCard card;
        card.addMeeting("Design review", "2026-03-20T14:50:00Z", "2026-03-20T16:00:00Z",
                        "https://meet.google.com/abc-defg-hij");
        card.widget.connectCalendar();
        card.widget.setCompact(compact);
        card.show(compact ? 124 : 260);
        QQuickItem* join = card.named("Join", "IslandButton");
        ASSERT_NE(join, nullptr) << "compact: " << compact;
        QTest::mouseMove(
            &card.scene.window,
            join->mapToScene(QPointF(join->width() / 2, join->height() / 2)).toPoint());
        EXPECT_TRUE(platform::testing::processEventsUntil([&] {
            return card.shownTip() == QStringLiteral("Join");
        })) << "compact: "
            << compact << ", the tip shows \"" << card.shownTip().toStdString() << "\"";
    }
}

}  // namespace
}  // namespace korvane::island_up_next_card_views_test
