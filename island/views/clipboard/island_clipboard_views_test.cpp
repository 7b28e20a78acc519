// The Clipboard page as the island shows it, over the clipboard history service holding a dozen
// clips: the toolbar over the strip, the strip's edge fade and page buttons, a page step gliding
// on the 0.35 s spring, cards sliding on the 0.3 s spring as a clip moves to the front, and the
// Clear History confirmation growing from nine tenths at its trailing edge on its 0.2 s spring,
// taking no click as it fades out and going at once when pressed, read from the shown page.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QQuickItem>
#include <QTest>
#include <QVariantMap>
#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <string>
#include <vector>

#include "core/testing/event_deadline.h"
#include "island/views/clipboard/island_clipboard_page_model.h"
#include "island/views/testing/island_clipboard_rig.h"
#include "ui/testing/accessible_item.h"
#include "ui/testing/item_values.h"
#include "ui/testing/observed_motion.h"
#include "ui/testing/png_bytes.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_island_page.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/stepped_animation_clock.h"
#include "ui/testing/test_application.h"

namespace korvane::island_clipboard_views_test {
namespace {

using namespace std::chrono_literals;
using korvane::testing::easedMotion;
using korvane::testing::namedItem;
using korvane::testing::placeIn;
using korvane::testing::shownItem;
using korvane::testing::shownItems;
using korvane::testing::springMotion;
using korvane::testing::valueOf;

constexpr int kPageWidth = 784;
constexpr int kPageHeight = 196;

Clip textClip(const std::string& text, WallTime at) {
    Clip clip;
    clip.id = Uuid::random();
    clip.kind = ClipKind::text;
    clip.firstCopiedAt = clip.lastCopiedAt = at;
    clip.preview = text;
    clip.digest = std::string(32, '0');
    return clip;
}

// The Clipboard page over twelve text clips, newest first, shown in its window.
struct ShownClipboardPage : testing::IslandClipboardRig {
    const bool started_ = (ui::testing::testApplication(), true);
    IslandClipboardPageModel page{stand.service, settings, actions, main};
    korvane::testing::QmlScene scene;

    ShownClipboardPage() {
        settings.clipboardHistoryEnabled.set(true);
        std::vector<Clip> clips;
        for (int i = 0; i < 12; ++i)
            clips.push_back(textClip("clip " + std::to_string(i), main.now() - i * 1min));
        setClips(clips);
        EXPECT_EQ(korvane::testing::showIslandPage(scene, "IslandClipboardPage", "clipboard", &page,
                                                   {kPageWidth, kPageHeight}),
                  "");
    }

    QQuickItem* root() const { return scene.root.get(); }
    void click(QQuickItem* item) {
        ASSERT_NE(item, nullptr);
        korvane::testing::clickCentre(scene.window, item);
    }
};

// The place of the card whose clip reads `text`.
QQuickItem* cardOf(QQuickItem* strip, const QString& text) {
    if (!strip)
        return nullptr;
    for (QQuickItem* card : shownItems(strip, "IslandClipCard"))
        if (shownItem(card, "QQuickText",
                      [&](QQuickItem* item) { return item->property("text").toString() == text; }))
            return card;
    return nullptr;
}

TEST(IslandClipboardViewsTest, TheStripAndToolbarStandAtTheirSizesAndMoveOnTheirSprings) {
    ShownClipboardPage shown;
    korvane::testing::SteppedAnimationClock clock;
    QQuickItem* toolbar = shownItem(shown.root(), "IslandClipboardToolbar");
    QQuickItem* strip = shownItem(shown.root(), "IslandClipboardStrip");
    QQuickItem* grid = strip ? shownItem(strip, "QQuickGridView") : nullptr;
    QQuickItem* older = korvane::testing::namedItemShownOrNot(shown.root(), "Older Clips");
    QQuickItem* trash = namedItem(shown.root(), "Clear History", "IslandButton");
    QQuickItem* confirm = korvane::testing::namedItemShownOrNot(shown.root(), "Clear History");
    for (QQuickItem* item : shown.root()->findChildren<QQuickItem*>())
        if (korvane::testing::isOfType(item, "IslandConfirmationReveal"))
            confirm = item;
    const auto seen = [&](QQuickItem* item, const char* property,
                          const std::function<void()>& change, const QVariant& motion) {
        return korvane::testing::observedMotion(clock, item, property, change, motion);
    };
    korvane::testing::expectItemValues({
        {"the toolbar is 26 high", [&] { return valueOf(toolbar, "height"); }, 26},
        {"the strip stands 8 below it",
         [&] {
             return placeIn(strip, shown.root()).top() - placeIn(toolbar, shown.root()).bottom();
         },
         8},
        {"and is 162 high", [&] { return valueOf(strip, "height"); }, 162},
        {"a compact card is 146 by 77",
         [&] { return placeIn(cardOf(strip, "clip 0"), strip).size(); }, QSizeF(146, 77)},
        {"8 from the card beside it",
         [&] {
             return placeIn(cardOf(strip, "clip 2"), strip).left() -
                    placeIn(cardOf(strip, "clip 0"), strip).right();
         },
         8},
        {"and 8 from the one below it",
         [&] {
             return placeIn(cardOf(strip, "clip 1"), strip).top() -
                    placeIn(cardOf(strip, "clip 0"), strip).bottom();
         },
         8},
        {"the older edge fades over 28 points",
         [&] { return valueOf(older ? older->parentItem() : nullptr, "width"); }, 28},
        {"its page button is 22 across", [&] { return valueOf(older, "width"); }, 22},
        {"it fades in over 0.15 s, easing out, as the pointer comes over the strip",
         [&] {
             return seen(
                 older, "opacity",
                 [&] {
                     QTest::mouseMove(&shown.scene.window,
                                      strip->mapToScene(QPointF(300, 80)).toPoint());
                 },
                 easedMotion(150, QEasingCurve::OutQuad));
         },
         easedMotion(150, QEasingCurve::OutQuad)},
        {"a press on it glides the strip on, on the 0.35 s spring",
         [&] {
             return seen(
                 grid, "contentX", [&] { shown.click(older); }, springMotion(0.35));
         },
         springMotion(0.35)},
        {"a clip moved to the front slides the cards before it down on the 0.3 s spring",
         [&] {
             QTest::mouseMove(&shown.scene.window, QPoint(1, 1));
             korvane::testing::letMotionsEnd(clock);
             grid->setProperty("contentX", grid->property("originX"));
             QCoreApplication::processEvents();
             std::vector<Clip> clips = shown.stand.service.history.get().clips;
             std::rotate(clips.begin(), clips.begin() + 2, clips.begin() + 3);
             return seen(
                 cardOf(strip, "clip 0"), "y", [&] { shown.setClips(clips); }, springMotion(0.3));
         },
         springMotion(0.3)},
        {"the confirmation stands at nine tenths while hidden",
         [&] { return valueOf(confirm, "scale"); }, 0.9},
        {"it grows on the 0.2 s spring as the trash is pressed",
         [&] {
             return seen(
                 confirm, "scale", [&] { shown.click(trash); }, springMotion(0.2));
         },
         springMotion(0.2)},
        {"at its trailing edge", [&] { return valueOf(confirm, "transformOrigin").toInt(); },
         static_cast<int>(QQuickItem::Right)},
        {"its red capsule holds its words 11 in at either side",
         [&] {
             QQuickItem* words = confirm ? shownItem(confirm, "QQuickText") : nullptr;
             QQuickItem* capsule = words ? words->parentItem() : nullptr;
             return capsule ? QVariant((capsule->implicitWidth() - words->implicitWidth()) / 2)
                            : QVariant();
         },
         11},
        {"and stands at the toolbar's trailing end",
         [&] { return valueOf(toolbar, "width").toDouble() - placeIn(confirm, toolbar).right(); },
         0},
        {"left 4 s, it fades out on the same spring",
         [&] {
             return seen(
                 confirm, "opacity", [&] { shown.main.advanceBy(4s); }, springMotion(0.2));
         },
         springMotion(0.2)},
    });

    // Fading out, it takes no click; pressed, it goes at once.
    shown.click(trash);
    korvane::testing::letMotionsEnd(clock);
    shown.main.advanceBy(4s);
    QCoreApplication::processEvents();
    clock.step(16);
    EXPECT_TRUE(confirm->isVisible()) << "the confirmation vanished at once";
    EXPECT_FALSE(confirm->isEnabled()) << "the confirmation fading out takes clicks";
    korvane::testing::letMotionsEnd(clock);
    shown.click(trash);
    korvane::testing::letMotionsEnd(clock);
    shown.click(confirm);
    EXPECT_EQ(shown.page.clipCount(), 0) << "the history is cleared";
    EXPECT_FALSE(confirm->isVisible()) << "the pressed confirmation lingers";
}

// A picture clip's compact card shows its picture cut to the card's rounded corners: the
// picture had filled the card's square, its corners standing out of the card's outline.
TEST(IslandClipboardViewsTest, ACompactPictureCardRoundsThePicturesCorners) {
    ShownClipboardPage shown;
    const QColor orange(230, 120, 40);
    QImage picture(292, 154, QImage::Format_RGB32);
    picture.fill(orange);
    Clip clip = textClip("", shown.main.now());
    clip.kind = ClipKind::image;
    shown.stand.store.save(ClipPayload{}, ui::testing::pngBytes(picture), clip.id);
    shown.setClips({clip});
    const auto isOrange = [&](const QColor& colour) {
        return std::abs(colour.red() - orange.red()) < 30 &&
               std::abs(colour.green() - orange.green()) < 30 &&
               std::abs(colour.blue() - orange.blue()) < 30;
    };
    QQuickItem* card = nullptr;
    const auto shownAt = [&](QPointF point) {
        return shown.scene.window.grabWindow().pixelColor(card->mapToScene(point).toPoint());
    };
    // The thumbnail comes from the store's queue onto the main queue.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            shown.main.runPending();
            card = shownItem(shown.root(), "IslandClipCard");
            return card && isOrange(shownAt(QPointF(card->width() / 2, 10)));
        },
        korvane::testing::kEventDeadlineMs))
        << "the card shows no picture";
    for (const QPointF corner : {QPointF(0.5, 0.5), QPointF(card->width() - 0.5, 0.5)})
        EXPECT_FALSE(isOrange(shownAt(corner)))
            << "the picture shows at the card's corner " << corner.x();
}

}  // namespace
}  // namespace korvane::island_clipboard_views_test
