#include <gtest/gtest.h>

#include <QMimeData>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "core/testing/event_deadline.h"
#include "island/views/drag/island_drag_offer.h"
#include "island/views/drag/island_drag_source_item.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/test_application.h"

namespace korvane {

// A page's view model as QML hosts call it: the offer for dragging a file out.
class FileOffers : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE korvane::IslandDragOffer fileAt(QPointF point) const {
        QImage icon(32, 32, QImage::Format_ARGB32_Premultiplied);
        icon.fill(Qt::red);
        return IslandDragOffer::fileOffer(
            [] { return std::optional(QUrl(QStringLiteral("file:///tmp/notes.txt"))); }, icon,
            point);
    }
};

namespace {

// Two drag sources: one whose offer is a QML function over a view model, one whose secondary
// click the host handles, over an item that takes what the layers pass on.
constexpr char kDragScene[] = R"(
import QtQuick
import Korvane.Island

Item {
    width: 300; height: 120
    property alias scripted: scripted
    property alias withMenu: withMenu
    property int passedOn: 0
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onPressed: parent.passedOn += 1
    }
    IslandDragSource {
        id: scripted
        x: 0; y: 0; width: 140; height: 120
        offer: (point, bounds) => offers.fileAt(point)
    }
    IslandDragSource {
        id: withMenu
        x: 160; y: 0; width: 140; height: 120
        offer: (point, bounds) => undefined
        onSecondaryClicked: parent.passedOn += 100
    }
}
)";

struct Session {
    int runs = 0;
    QStringList formats;
    QList<QUrl> urls;
    QSize pictureSize;
    QPoint hotSpot;
    Qt::DropAction answer = Qt::CopyAction;
};

class IslandDragViewsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    void SetUp() override {
        scene.engine.rootContext()->setContextProperty(QStringLiteral("offers"), &offers);
        const auto problem = scene.load(kDragScene, {300, 120});
        ASSERT_TRUE(problem.empty()) << problem;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, korvane::testing::kEventDeadlineMs));
        for (auto* source : {scripted(), withMenu()}) {
            source->setDragSessionForTest(
                [this](QMimeData* data, const IslandDragPicture& picture, Qt::DropActions) {
                    std::unique_ptr<QMimeData> owned(data);
                    ++session.runs;
                    session.formats = data->formats();
                    session.urls = data->urls();
                    session.pictureSize = picture.image.size();
                    session.hotSpot = picture.hotSpot;
                    return session.answer;
                });
        }
    }

    IslandDragSourceItem* scripted() const { return scene.item<IslandDragSourceItem>("scripted"); }
    IslandDragSourceItem* withMenu() const { return scene.item<IslandDragSourceItem>("withMenu"); }

    FileOffers offers;
    testing::QmlScene scene;
    QQuickWindow& window = scene.window;
    Session session;
};

TEST_F(IslandDragViewsTest, AShortPressClicksAndALongerOneDragsTheOfferedFile) {
    QSignalSpy clicked(scripted(), &IslandDragSourceItem::clicked);
    QSignalSpy ended(scripted(), &IslandDragSourceItem::ended);

    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseMove(&window, QPoint(54, 50));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(54, 50));
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(session.runs, 0);

    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseMove(&window, QPoint(60, 52));
    ASSERT_EQ(session.runs, 1);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(session.urls, QList<QUrl>{QUrl(QStringLiteral("file:///tmp/notes.txt"))});
    EXPECT_TRUE(session.formats.contains(QStringLiteral("text/uri-list")));
    // A 32-point icon fitted to 160 x 120 is drawn at 120 x 120, centred on the pointer.
    EXPECT_EQ(session.pictureSize, QSize(120, 120));
    EXPECT_EQ(session.hotSpot, QPoint(60, 60));
    ASSERT_EQ(ended.count(), 1);
    EXPECT_TRUE(ended.at(0).at(0).toBool());
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(60, 52));
}

TEST_F(IslandDragViewsTest, AnOfferOfNothingIsRefusedOncePerPress) {
    QSignalSpy refused(withMenu(), &IslandDragSourceItem::refused);
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(200, 50));
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(&window, QPoint(200 + 5 * step, 50));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(250, 50));
    EXPECT_EQ(refused.count(), 1);
    EXPECT_EQ(session.runs, 0);
}

TEST_F(IslandDragViewsTest, RightClicksGoToTheHostsSecondaryClickOrPassOn) {
    QSignalSpy pressed(withMenu(), &IslandDragSourceItem::pressedChanged);
    QTest::mouseClick(&window, Qt::RightButton, {}, QPoint(200, 50));
    EXPECT_EQ(scene.root->property("passedOn").toInt(), 100) << "the host's secondary click";
    // Super-click with a secondary click: no press is tracked.
    QTest::mouseClick(&window, Qt::LeftButton, Qt::MetaModifier, QPoint(200, 50));
    EXPECT_EQ(scene.root->property("passedOn").toInt(), 200);
    EXPECT_EQ(pressed.count(), 0);

    // Without a handler a right click reaches the item below.
    QTest::mouseClick(&window, Qt::RightButton, {}, QPoint(50, 50));
    EXPECT_EQ(scene.root->property("passedOn").toInt(), 201);
}

TEST(IslandDragOfferTest, DragDataCarriesEveryFileAndTheFirstPicture) {
    ui::testing::testApplication();
    QImage picture(40, 20, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::blue);
    const QList<IslandDraggingItem> items{
        IslandDragOffer::draggingItem(QUrl(QStringLiteral("file:///a.png")), {}, picture,
                                      {160, 120}, {100, 100}),
        IslandDragOffer::draggingItem({}, picture, picture, {160, 120}, {100, 100}),
        IslandDragOffer::draggingItem(QUrl(QStringLiteral("file:///b.mov")), {}, picture,
                                      {160, 120}, {100, 100}),
    };
    std::unique_ptr<QMimeData> data(islandDragMimeData(items));
    EXPECT_EQ(data->urls(), (QList<QUrl>{QUrl(QStringLiteral("file:///a.png")),
                                         QUrl(QStringLiteral("file:///b.mov"))}));
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(data->data(QStringLiteral("image/png")), "PNG"));
    EXPECT_EQ(decoded.size(), QSize(40, 20));

    // Three items pile up, each 6 points lower and further right; the pointer holds the top one
    // where it was asked.
    const auto pile = islandDragPicture(items, {100, 100});
    EXPECT_EQ(pile.image.size(), QSize(160 + 12, 80 + 12));
    EXPECT_EQ(pile.hotSpot, QPoint(80, 40));
    const auto single = islandDragPicture(items.mid(0, 1), {100, 100});
    EXPECT_EQ(single.image.size(), QSize(160, 80));

    // A file offer whose file is gone offers nothing; a zero-width picture has no frame.
    EXPECT_EQ(IslandDragOffer::fileOffer([] { return std::optional<QUrl>(); }, picture, {}).kind(),
              IslandDragOfferKind::unavailable);
    EXPECT_EQ(IslandDragOffer::draggingItem({}, picture, QImage(), {160, 120}, {5, 7}).frame,
              QRectF(5, 7, 0, 0));
}

}  // namespace
}  // namespace korvane

#include "island_drag_views_test.moc"
