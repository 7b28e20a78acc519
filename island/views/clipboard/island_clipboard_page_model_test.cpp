#include "island/views/clipboard/island_clipboard_page_model.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QVariantMap>
#include <fstream>

#include "core/http/curl_library.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/testing/event_deadline.h"
#include "core/testing/temp_folder.h"
#include "island/views/clipboard/island_clip_cards_model.h"
#include "island/views/clipboard/island_clip_menu_items.h"
#include "island/views/drag/island_drag_offer.h"
#include "island/views/island_actions_object.h"
#include "island/views/testing/island_clipboard_rig.h"
#include "platform/testing/gui_application.h"
#include "settings/app_settings.h"
#include "settings/testing/settings_fixture.h"
#include "tools/clipboard/testing/clipboard_history_stand.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

Clip makeClip(ClipKind kind, const std::string& preview, WallTime at, bool pinned = false) {
    Clip clip;
    clip.id = Uuid::random();
    clip.kind = kind;
    clip.firstCopiedAt = at;
    clip.lastCopiedAt = at;
    clip.isPinned = pinned;
    clip.preview = preview;
    clip.digest = std::string(32, '0');
    return clip;
}

class IslandClipboardPageModelTest : public ::testing::Test,
                                     protected korvane::testing::IslandClipboardRig {
protected:
    QVariantMap card(int index) const { return page.cardList().card(index); }
    QStringList menuIds() const {
        QStringList ids;
        for (const QVariant& row : page.menuRows())
            ids.append(row.toMap().value("id").toString());
        return ids;
    }

    IslandClipboardPageModel page{stand.service, settings, actions, main};
};

TEST_F(IslandClipboardPageModelTest, ChoosesItsFaceFromTheSwitchTheAccessAndTheClips) {
    EXPECT_EQ(page.face(), "intro");
    page.turnOn();
    EXPECT_TRUE(settings.clipboardHistoryEnabled.get());
    EXPECT_EQ(page.face(), "working");
    EXPECT_EQ(page.status(), "recording");

    // This desktop has no setting that lets a program read the clipboard: each refusal says
    // what is needed here.
    for (const ClipboardAccess access :
         {ClipboardAccess::notAsked, ClipboardAccess::ask, ClipboardAccess::denied}) {
        stand.service.access.set(access);
        EXPECT_EQ(page.face(), "permission");
        EXPECT_EQ(page.permissionMessage().toStdString(),
                  "This session doesn't let programs read what you copy. Korvane keeps a history "
                  "in an X11 session: log in to one to keep it.");
    }

    // With clips the working page shows whatever the access, and the status says why not.
    setClips({makeClip(ClipKind::text, "hello", main.now())});
    EXPECT_EQ(page.face(), "working");
    EXPECT_EQ(page.status(), "notAllowed");
    page.pause();
    EXPECT_EQ(page.status(), "paused");
    EXPECT_EQ(page.face(), "working");
}

// A link's card reads its host through libcurl: the library is opened on a thread of its own as a
// link comes into the history, before the page shows a card. Run alone, nothing else here has
// opened it.
TEST_F(IslandClipboardPageModelTest, OpensTheUrlReaderAheadOnceTheHistoryHoldsALink) {
    Clip link = makeClip(ClipKind::link, "https://example.com/a", main.now());
    link.link = "https://example.com/a";
    setClips({link});
    EXPECT_TRUE(QTest::qWaitFor([] { return curlIsOpen(); }, korvane::testing::kEventDeadlineMs));
}

TEST_F(IslandClipboardPageModelTest, ShowsTheClipsThroughTheFilterWithTheirTexts) {
    Clip color = makeClip(ClipKind::color, "#FF8000", main.now() - 3min);
    color.colorHex = "#FF8000";
    Clip link = makeClip(ClipKind::link, "https://example.com/a/b", main.now() - 2h, true);
    link.link = "https://example.com/a/b";
    link.source = ClipSource{"org.xfce.mousepad", "Mousepad", false};
    Clip files = makeClip(ClipKind::files, "", main.now() - 1h);
    files.files = {"/tmp/one.txt", "/tmp/two.txt", "/tmp/three.txt"};
    setClips({color, files, link});

    ASSERT_EQ(page.clipCount(), 3);
    EXPECT_EQ(card(0).value("colorRgb").toString(), "rgb(255 128 0)");
    EXPECT_EQ(card(1).value("fileName").toString(), "one.txt");
    EXPECT_EQ(card(1).value("filesNote").toString(), "+2");
    EXPECT_EQ(card(1).value("kindTitle").toString(), "Files");
    EXPECT_EQ(card(2).value("host").toString(), "example.com");
    EXPECT_TRUE(card(2).value("accessibleName").toString().contains("From Mousepad"));
    EXPECT_TRUE(card(2).value("help").toString().endsWith("Click to paste, or drag into any app"));

    page.selectFilter("pinned");
    ASSERT_EQ(page.clipCount(), 1);
    EXPECT_EQ(card(0).value("kind").toString(), "link");
    page.selectFilter("images");
    EXPECT_EQ(page.clipCount(), 0);
    EXPECT_EQ(page.emptySymbol(), "photo");
    EXPECT_EQ(page.emptyTitle(), "Nothing here yet");
    EXPECT_EQ(page.emptyMessage(), "Clipboard history is paused.");
    stand.service.isWatching.set(true);
    EXPECT_EQ(page.emptyMessage(), "Copy something, and it shows up here.");
    page.selectFilter("pinned");
    page.selectFilter("nonsense");
    EXPECT_EQ(page.clipCount(), 1);
}

TEST_F(IslandClipboardPageModelTest, AClickUsesTheClipUnlessItOnlyClosesAnOpenMenu) {
    const Clip clip = makeClip(ClipKind::text, "hello", main.now());
    setClips({clip});
    const QString id = QString::fromStdString(clip.id.toString());

    page.click(id);
    settings.clipboardClickPastes.set(false);
    page.click(id);
    page.toggleMenu(id);
    EXPECT_EQ(page.menuClip(), id);
    page.click(id);
    EXPECT_EQ(page.menuClip(), "");
    // A screen reader's press uses the clip even with a menu open.
    page.toggleMenu(id);
    page.activate(id);
    const std::string use = "useClip " + clip.id.toString();
    EXPECT_EQ(requests.calls, (std::vector<std::string>{use + " 0", use + " 2", use + " 2"}));
}

TEST_F(IslandClipboardPageModelTest, TheMenuOffersWhatTheClipAllowsAndClosesWhenTheClipsMove) {
    Clip link = makeClip(ClipKind::link, "https://example.com", main.now());
    link.link = "https://example.com";
    link.hasRichText = true;
    Clip files = makeClip(ClipKind::files, "", main.now() - 1min);
    files.files = {"/nonexistent/gone.txt"};
    setClips({link, files});
    stand.service.refreshMissingFiles();

    page.toggleMenu(QString::fromStdString(link.id.toString()));
    EXPECT_EQ(menuIds(), (QStringList{"copy", "plain", "link", "delete"}));
    EXPECT_DOUBLE_EQ(page.menuHeight(), 135);
    page.choose("link");
    EXPECT_EQ(requests.calls.back(), "openClip " + link.id.toString());
    EXPECT_EQ(page.menuClip(), "");

    page.toggleMenu(QString::fromStdString(files.id.toString()));
    EXPECT_EQ(menuIds(), (QStringList{"copy", "finder", "delete"}));
    EXPECT_FALSE(page.menuRows().at(1).toMap().value("enabled").toBool());
    const auto callsBefore = requests.calls.size();
    page.choose("finder");
    EXPECT_EQ(requests.calls.size(), callsBefore);
    page.choose("delete");
    ASSERT_EQ(stand.service.history.get().clips.size(), 1u);
    EXPECT_EQ(stand.service.history.get().clips.front().id, link.id);

    // A clip arriving closes an open menu.
    page.toggleMenu(QString::fromStdString(link.id.toString()));
    stand.service.history.update([&](ClipHistory& history) {
        history.clips.insert(history.clips.begin(), makeClip(ClipKind::text, "new", main.now()));
    });
    EXPECT_EQ(page.menuClip(), "");
}

TEST_F(IslandClipboardPageModelTest, CardsShowTheSourcesIconAndTheFilesIconsOnceRead) {
    stand.appIcons["org.xfce.mousepad"] = "mousepad";
    stand.fileIcons["/tmp/one.txt"] = "text";
    settings.clipboardCompactCards.set(false);
    Clip text = makeClip(ClipKind::text, "hello", main.now());
    text.source = ClipSource{"org.xfce.mousepad", "Mousepad", false};
    Clip stranger = makeClip(ClipKind::text, "from elsewhere", main.now() - 1min);
    stranger.source = ClipSource{"org.example.Unknown", "Unknown", false};
    Clip files = makeClip(ClipKind::files, "", main.now() - 1h);
    files.files = {"/tmp/one.txt", "/tmp/two.txt", "/tmp/three.txt", "/tmp/four.txt"};
    setClips({text, stranger, files});
    const auto base64 = [](const std::string& text) {
        return QStringLiteral("data:image/png;base64,") +
               QString::fromLatin1(QByteArray::fromStdString(text).toBase64());
    };

    // Until the icons are read the cards show none; then each shows its own, in its density.
    EXPECT_EQ(card(0).value("sourceIcon").toString(), "");
    EXPECT_EQ(card(2).value("fileIcons").toStringList(), (QStringList{"", "", ""}));
    main.runPending();
    main.runPending();
    EXPECT_EQ(card(0).value("sourceIcon").toString(), base64("mousepad 32"));
    EXPECT_EQ(card(1).value("sourceIcon").toString(), "");
    const QStringList icons = card(2).value("fileIcons").toStringList();
    ASSERT_EQ(icons.size(), 3);
    EXPECT_EQ(icons.at(0), base64("text 88"));
    // A type the desktop has no icon for keeps the document symbol.
    EXPECT_EQ(icons.at(1), "");
    settings.clipboardCompactCards.set(true);
    EXPECT_EQ(card(0).value("sourceIcon").toString(), "");
    EXPECT_EQ(card(2).value("fileIcons").toStringList().at(0), "");
    main.runPending();
    main.runPending();
    EXPECT_EQ(card(0).value("sourceIcon").toString(), base64("mousepad 24"));
    EXPECT_EQ(card(2).value("fileIcons").toStringList().at(0), base64("text 56"));
}

// A history of more pictures than the service keeps thumbnails of: the page asks for the
// thumbnails of the cards the strip reads, and those stay; asking for every picture pushed out
// the ones just read, and each answer asked for them again, without end.
TEST_F(IslandClipboardPageModelTest, AsksForThePicturesOfTheCardsReadAndKeepsThem) {
    constexpr int kPictures = 100;
    constexpr int kRead = 12;
    static_assert(kPictures > static_cast<int>(ClipboardHistoryService::kMaxCachedThumbnails));
    std::vector<Clip> pictures;
    for (int i = 0; i < kPictures; ++i) {
        Clip picture = makeClip(ClipKind::image, "", main.now() - i * 1min, true);
        stand.store.save(ClipPayload{}, "png of " + std::to_string(i), picture.id);
        pictures.push_back(std::move(picture));
    }
    setClips(pictures);
    const auto thumbnailOf = [&](int clip) { return card(clip).value("thumbnail").toString(); };
    for (int clip = 0; clip < kRead; ++clip)
        EXPECT_EQ(thumbnailOf(clip), "") << "none is read yet";

    // Each answer comes from the store's queue onto the main queue.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            main.runPending();
            for (int clip = 0; clip < kRead; ++clip)
                if (!stand.service.cachedThumbnail(pictures[clip].id))
                    return false;
            return true;
        },
        60000))
        << "the cards read got their pictures";
    for (int clip = 0; clip < kRead; ++clip)
        EXPECT_EQ(thumbnailOf(clip),
                  "data:image/png;base64," +
                      QByteArray::fromStdString("png of " + std::to_string(clip)).toBase64())
            << clip;
    for (int clip = kRead; clip < kPictures; ++clip)
        EXPECT_EQ(stand.service.cachedThumbnail(pictures[clip].id), nullptr)
            << "the picture of card " << clip << ", never read, was asked for";
}

TEST_F(IslandClipboardPageModelTest, ACardDragsItsFilesOutOrSaysItCannot) {
    // The dragged files show the icon theme's pictures.
    const std::string problem = platform::testing::guiApplicationOnPrivateDisplay();
    ASSERT_EQ(problem, "");
    const auto first = temp.path() / "first.txt";
    const auto second = temp.path() / "second.txt";
    std::ofstream(first) << "1";
    std::ofstream(second) << "2";
    Clip files = makeClip(ClipKind::files, "", main.now());
    files.files = {first.string(), second.string()};
    // A text clip whose stored content is gone.
    const Clip lost = makeClip(ClipKind::text, "lost", main.now() - 1min);
    setClips({files, lost});
    const QString filesId = QString::fromStdString(files.id.toString());
    const QString lostId = QString::fromStdString(lost.id.toString());

    EXPECT_EQ(page.dragOffer(filesId, 10, 10, 146, 77).kind(), IslandDragOfferKind::pending);
    page.pressCard(filesId, true);
    const IslandDragOffer offer = page.dragOffer(filesId, 10, 10, 146, 77);
    ASSERT_EQ(offer.kind(), IslandDragOfferKind::items);
    ASSERT_EQ(offer.draggingItems().size(), 2);
    EXPECT_EQ(offer.draggingItems().at(1).file.toLocalFile().toStdString(), second.string());
    // The drag shows the two icons piled, the second 6 points right of and below the first,
    // which the pointer holds at its middle.
    const QRectF icon = offer.draggingItems().at(0).frame;
    EXPECT_EQ(icon.center(), QPointF(10, 10));
    const IslandDragPicture pile = islandDragPicture(offer.draggingItems(), {10, 10});
    EXPECT_EQ(pile.image.size(), (icon.size() + QSizeF(6, 6)).toSize());
    EXPECT_EQ(pile.hotSpot, (QPointF(10, 10) - icon.topLeft()).toPoint());
    page.pressCard(filesId, false);

    page.pressCard(lostId, true);
    EXPECT_EQ(page.dragOffer(lostId, 10, 10, 146, 77).kind(), IslandDragOfferKind::pending);
    ASSERT_TRUE(stand.store.waitForQueuedWorkForTest(korvane::testing::kEventDeadline));
    main.runPending();
    EXPECT_EQ(page.dragOffer(lostId, 10, 10, 146, 77).kind(), IslandDragOfferKind::unavailable);
    page.dragRefused();
    EXPECT_EQ(requests.calls.back(), "clipDragUnavailable");
}

TEST_F(IslandClipboardPageModelTest, ClearHistoryAsksFirstAndKeepsThePinnedClips) {
    const Clip pinned = makeClip(ClipKind::text, "keep", main.now(), true);
    setClips({makeClip(ClipKind::text, "a", main.now()), pinned,
              makeClip(ClipKind::text, "b", main.now())});
    ASSERT_TRUE(page.clearEnabled());

    page.askClear();
    EXPECT_TRUE(page.confirmingClear());
    main.advanceBy(4s);
    EXPECT_FALSE(page.confirmingClear());
    EXPECT_EQ(stand.service.history.get().clips.size(), 3u);

    page.askClear();
    page.confirmClear();
    EXPECT_FALSE(page.confirmingClear());
    ASSERT_EQ(stand.service.history.get().clips.size(), 1u);
    EXPECT_EQ(stand.service.history.get().clips.front().id, pinned.id);
    EXPECT_FALSE(page.clearEnabled());
    page.askClear();
    EXPECT_FALSE(page.confirmingClear());
}

TEST_F(IslandClipboardPageModelTest, AgeTextsMoveOnAtTheMinute) {
    setClips({makeClip(ClipKind::text, "hello", main.now())});
    const QString first = card(0).value("age").toString();
    int redraws = 0;
    QObject::connect(&page, &IslandClipboardPageModel::changed, [&] { ++redraws; });
    main.advanceBy(61s);
    EXPECT_GE(redraws, 1);
    EXPECT_NE(card(0).value("age").toString(), first);
}

TEST_F(IslandClipboardPageModelTest, WheelAndPageButtonsMoveTheStripWithinItsEnds) {
    const struct {
        double offset, overflow, pixel, angle;
        bool inverted;
        double expected;
    } wheels[] = {
        {0, 1000, 0, -120, false, 24},   // a mouse notch towards the user: older clips
        {100, 1000, 5, 0, false, 95},    // a precise trackpad delta as it is
        {100, 1000, 0, -120, true, 76},  // natural scrolling turns it around
        {0, 0, 0, -120, false, 0},       // nothing to scroll
        {990, 1000, 0, -240, false, 1000},
    };
    for (const auto& w : wheels)
        EXPECT_DOUBLE_EQ(page.wheelOffset(w.offset, w.overflow, w.pixel, w.angle, w.inverted),
                         w.expected);

    const struct {
        double offset, overflow, width;
        bool older;
        double expected;
    } pages[] = {
        {0, 1000, 600, true, 446},
        {900, 1000, 600, true, 1000},
        {100, 1000, 300, false, 0},
        {30, 50, 300, false, 0},
    };
    for (const auto& p : pages)
        EXPECT_DOUBLE_EQ(page.pageOffset(p.offset, p.overflow, p.width, p.older), p.expected);
}

TEST(IslandClipMenuPlaceTest, OpensBesideTheCardWithinTheContainer) {
    const struct {
        double cardX, cardY, width, height;
        std::size_t rows;
        IslandClipMenuPlace expected;
    } cases[] = {
        {0, 0, 784, 196, 2, {152, 0}},
        {600, 0, 784, 196, 2, {344, 0}},  // no room on the right: on its left
        {100, 0, 300, 196, 2, {0, 0}},    // no room on either side: at the left edge
        {0, 250, 800, 300, 4, {152, 179}},
        {0, -20, 800, 300, 2, {152, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(islandClipMenuPlace(c.cardX, c.cardY, 146, c.width, c.height, c.rows),
                  c.expected);
    EXPECT_DOUBLE_EQ(islandClipMenuHeight(2), 75);
}

// A files card's name breaks over two lines between words, as a download's tile does, so that the
// card can cut the second in the middle and keep the name's end in sight: a wrapped name lost its
// end past the second line with no mark.
TEST_F(IslandClipboardPageModelTest, AFilesNameBreaksOverTwoLinesBetweenItsWords) {
    ui::testing::testApplication();
    const QString name = "Quarterly report of the northern region.pdf";
    QFont font;
    font.setPixelSize(11);
    font.setWeight(QFont::DemiBold);
    const QStringList oneLine = page.fileNameLines("notes.txt", 130, font);
    EXPECT_EQ(oneLine, QStringList{"notes.txt"});

    const QStringList lines = page.fileNameLines(name, 130, font);
    ASSERT_EQ(lines.size(), 2) << lines.join("|").toStdString();
    EXPECT_EQ(lines.join(" "), name);
    EXPECT_FALSE(lines[0].endsWith(' '));
    EXPECT_TRUE(lines[1].endsWith(".pdf")) << "the second line holds the rest of the name";
    EXPECT_EQ(page.fileNameLines(name, 1000, font), QStringList{name});
}

}  // namespace
}  // namespace korvane
