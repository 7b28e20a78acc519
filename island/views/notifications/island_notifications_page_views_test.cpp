// The Notifications page as the island shows it, over the mirror's history: a row lights, rings a
// read dot and swaps its time for its remove button over 0.12 s, easing out, as the pointer
// comes; a read mark moves the dot on its 0.15 s spring and a removed row fades out on its 0.2 s
// spring, taking no input; a chosen program lights on its 0.18 s spring; Clear All grows from
// nine tenths at its trailing edge on its 0.2 s spring, 9 in on either side; and the empty card
// stands 24 in, its title at 14.

#include <gtest/gtest.h>

#include <QColor>
#include <QEasingCurve>
#include <QFont>
#include <QQuickItem>
#include <QTest>
#include <optional>
#include <string>

#include "core/scheduling/manual_scheduler.h"
#include "island/views/notifications/island_notifications_page_model.h"
#include "platform/sim/windows/workspace_sim.h"
#include "tools/app_notification_service.h"
#include "tools/unavailable_notification_banner_watcher.h"
#include "ui/testing/accessible_item.h"
#include "ui/testing/item_values.h"
#include "ui/testing/observed_motion.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_island_page.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/stepped_animation_clock.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using korvane::testing::easedMotion;
using korvane::testing::placeIn;
using korvane::testing::shownItem;
using korvane::testing::springMotion;
using korvane::testing::valueOf;

constexpr int kPageWidth = 784;
constexpr int kPageHeight = 220;

// The page over the mirror's history, shown in its window.
struct ShownNotificationsPage {
    ShownNotificationsPage() {
        sent("1", "Mail", "Lunch");
        sent("2", "Chat", "Hi");
        sent("3", "Mail", "Invoice");
        service.markRead("1");
        EXPECT_EQ(
            korvane::testing::showIslandPage(scene, "IslandNotificationsPage", "notifications",
                                             &page, {kPageWidth, kPageHeight}),
            "");
    }
    void sent(const std::string& banner, const std::string& app, const std::string& title) {
        service.editHistory([&](AppNotificationHistory& history) {
            history.insert({banner, app, title, "", "", std::nullopt}, main.now());
        });
    }
    QQuickItem* root() const { return scene.root.get(); }
    // The row of the notification headed `headline`.
    QQuickItem* row(const char* headline) const {
        return shownItem(root(), "IslandNotificationRow", [&](QQuickItem* item) {
            return item->property("record").toMap().value("headline").toString() ==
                   QString::fromUtf8(headline);
        });
    }

    const bool started_ = (ui::testing::testApplication(), true);
    ManualScheduler main;
    platform::WorkspaceSim workspace;
    AppNotificationService service{main, workspace};
    UnavailableNotificationBannerWatcher banners;
    IslandNotificationsPageModel page{service, banners, main, {}, {"en_US", "UTC"}};
    korvane::testing::QmlScene scene;
};

// The first rectangle right under `item` (the row's hover light), or its read dot's circle.
QQuickItem* rectangleUnder(QQuickItem* item) {
    for (QQuickItem* child : item ? item->childItems() : QList<QQuickItem*>{})
        if (korvane::testing::isOfType(child, "QQuickRectangle"))
            return child;
    return nullptr;
}

TEST(IslandNotificationsPageViewsTest, RowsLightWithThePointerAndMoveOnTheirSprings) {
    ShownNotificationsPage shown;
    korvane::testing::SteppedAnimationClock clock;
    QQuickItem* invoice = shown.row("Invoice");
    QQuickItem* lunch = shown.row("Lunch");
    ASSERT_NE(invoice, nullptr);
    ASSERT_NE(lunch, nullptr);
    QQuickItem* light = rectangleUnder(invoice);
    QQuickItem* remove = korvane::testing::namedItemShownOrNot(invoice, "Remove", "IslandButton");
    // The read dot's ring and its blue fill, in the dot button's face.
    const auto dotOf = [](QQuickItem* row, const char* name, int part) -> QQuickItem* {
        QQuickItem* dot = korvane::testing::namedItem(row, QString::fromUtf8(name), "IslandButton");
        QQuickItem* face = dot ? dot->property("contentItem").value<QQuickItem*>() : nullptr;
        return face ? face->childItems().value(part) : nullptr;
    };
    QQuickItem* lunchRing = dotOf(lunch, "Mark as Unread", 0);
    QQuickItem* invoiceFill = dotOf(invoice, "Mark as Read", 1);
    const auto moveOnto = [&](QQuickItem* item) {
        return korvane::testing::pointerOn(shown.scene.window, item);
    };
    const QVariant hoverFade = easedMotion(120, QEasingCurve::OutQuad);
    const QString invoiceId = invoice->property("record").toMap().value("id").toString();
    korvane::testing::expectItemValues({
        {"a row lights over 0.12 s, easing out, as the pointer comes",
         [&] {
             return korvane::testing::observedMotion(clock, light, "opacity", moveOnto(invoice),
                                                     hoverFade);
         },
         hoverFade},
        {"its remove button showed in its time's place", [&] { return valueOf(remove, "opacity"); },
         1},
        {"moving on to another row fades the first one's remove button out the same way",
         [&] {
             return korvane::testing::observedMotion(clock, remove, "opacity", moveOnto(lunch),
                                                     hoverFade);
         },
         hoverFade},
        {"and moving back takes the ring of the read row's dot off the same way",
         [&] {
             return korvane::testing::observedMotion(clock, lunchRing, "opacity", moveOnto(invoice),
                                                     hoverFade);
         },
         hoverFade},
        {"a remove button fading out takes no input",
         [&] { return korvane::testing::fadesOutWithoutInput(clock, remove, moveOnto(lunch)); },
         true},
        {"marked read, an unread row's dot empties on the 0.15 s spring",
         [&] {
             return korvane::testing::observedMotion(
                 clock, invoiceFill, "opacity", [&] { shown.page.toggleRead(invoiceId); },
                 springMotion(0.15));
         },
         springMotion(0.15)},
        {"removed, a row fades out on the 0.2 s spring",
         [&] {
             return korvane::testing::observedMotion(
                 clock, invoice, "opacity", [&] { shown.page.remove(invoiceId); },
                 springMotion(0.2));
         },
         springMotion(0.2)},
    });
}

TEST(IslandNotificationsPageViewsTest, AChoiceLightsOnItsSpringAndClearAllGrowsInClearsPlace) {
    ShownNotificationsPage shown;
    korvane::testing::SteppedAnimationClock clock;
    QQuickItem* mail =
        korvane::testing::namedItem(shown.root(), "Mail", "IslandNotificationAppRow");
    ASSERT_NE(mail, nullptr);
    QQuickItem* mailFace = mail->property("contentItem").value<QQuickItem*>();
    QQuickItem* clearAll =
        korvane::testing::namedItemShownOrNot(shown.root(), "Clear All", "IslandButton");
    QQuickItem* reveal = clearAll ? clearAll->parentItem() : nullptr;
    while (reveal && !korvane::testing::isOfType(reveal, "IslandConfirmationReveal"))
        reveal = reveal->parentItem();
    korvane::testing::expectItemValues({
        {"a program chosen lights on the 0.18 s spring",
         [&] {
             return korvane::testing::observedMotion(
                 clock,
                 [&]() -> std::optional<double> {
                     return mailFace->property("color").value<QColor>().alphaF();
                 },
                 [&] { shown.page.selectApp(1); }, springMotion(0.18));
         },
         springMotion(0.18)},
        {"Clear stands alone before it is pressed", [&] { return valueOf(reveal, "visible"); },
         false},
        {"pressed, Clear All grows in its place on the 0.2 s spring",
         [&] {
             return korvane::testing::observedMotion(
                 clock, reveal, "scale", [&] { shown.page.clear(); }, springMotion(0.2));
         },
         springMotion(0.2)},
        {"from nine tenths at its trailing edge",
         [&] { return valueOf(reveal, "transformOrigin").toInt(); },
         static_cast<int>(QQuickItem::Right)},
        {"9 in on either side of its title",
         [&] {
             QQuickItem* text = shownItem(clearAll, "QQuickText");
             return clearAll->width() - valueOf(text, "implicitWidth").toDouble();
         },
         18},
    });
}

TEST(IslandNotificationsPageViewsTest, TheEmptyCardStands24InWithItsTitleAt14) {
    ui::testing::testApplication();
    ManualScheduler main;
    platform::WorkspaceSim workspace;
    AppNotificationService service{main, workspace};
    UnavailableNotificationBannerWatcher banners;
    IslandNotificationsPageModel page{service, banners, main, {}, {"en_US", "UTC"}};
    korvane::testing::QmlScene scene;
    ASSERT_EQ(korvane::testing::showIslandPage(scene, "IslandNotificationsPage", "notifications",
                                               &page, {kPageWidth, kPageHeight}),
              "");
    QQuickItem* title = korvane::testing::namedItem(scene.root.get(), "No Notifications");
    ASSERT_NE(title, nullptr);
    korvane::testing::expectItemValues({
        {"the title stands at 14",
         [&] { return valueOf(title, "font").value<QFont>().pixelSize(); }, 14},
        {"24 in from the card's sides", [&] { return placeIn(title, scene.root.get()).left(); },
         24},
    });
}

}  // namespace
}  // namespace korvane
