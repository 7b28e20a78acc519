#include "assistant/views/diagrams/diagram_viewer_actions.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <chrono>
#include <fstream>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/temp_folder.h"
#include "platform/sim/files/paths_sim.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "platform/sim/windows/workspace_sim.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string redPng() {
    QImage image(8, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

class DiagramViewerActionsTest : public ::testing::Test {
protected:
    void SetUp() override { ui::testing::testApplication(); }

    fs::path exportsFolder() { return *paths.temporaryContentFolder() / "Korvane Diagrams"; }

    testing::TempFolder root;
    platform::PathsSim paths{root.path()};
    platform::PasteboardSim pasteboard;
    platform::WorkspaceSim workspace;
    ManualScheduler queue;
    int closes = 0;
    DiagramViewerActions actions{{pasteboard, workspace, paths, queue}, [this] { ++closes; }};
};

TEST_F(DiagramViewerActionsTest, CopyPutsThePngAndItsTiffOnTheClipboard) {
    const std::string png = redPng();
    actions.copy(png);
    EXPECT_EQ(pasteboard.data("image/png"), png);
    const std::optional<std::string> tiff = pasteboard.data("image/tiff");
    ASSERT_TRUE(tiff.has_value());
    const QImage decoded = QImage::fromData(QByteArray::fromStdString(*tiff), "TIFF");
    EXPECT_EQ(decoded.size(), QSize(8, 4));
    EXPECT_EQ(decoded.pixelColor(1, 1), QColor(Qt::red));

    actions.copy("not a picture");
    EXPECT_EQ(pasteboard.data("image/png"), "not a picture");
    EXPECT_EQ(pasteboard.data("image/tiff"), std::nullopt) << "no TIFF of what does not decode";
    EXPECT_EQ(closes, 0) << "copying keeps the viewer open";
}

TEST_F(DiagramViewerActionsTest, TheCheckMarkShowsUntil1Point5SecondsAfterTheFirstCopy) {
    actions.copy(redPng());
    EXPECT_TRUE(actions.copied.get());
    queue.advanceBy(1s);
    actions.copy(redPng());
    queue.advanceBy(499ms);
    EXPECT_TRUE(actions.copied.get());
    queue.advanceBy(1ms);
    EXPECT_FALSE(actions.copied.get()) << "the first copy's reset is not cancelled";
    actions.copy(redPng());
    EXPECT_TRUE(actions.copied.get());
    queue.advanceBy(1s);
    EXPECT_FALSE(actions.copied.get()) << "the second copy's reset ends this one early";
}

TEST_F(DiagramViewerActionsTest, OpenWritesThePdfOnceItCameElseThePngAndCloses) {
    actions.open("png bytes", std::nullopt);
    ASSERT_EQ(workspace.opened().size(), 1u);
    const fs::path png = workspace.opened()[0];
    EXPECT_EQ(png.filename(), "Diagram.png");
    EXPECT_EQ(png.parent_path().parent_path(), exportsFolder());
    EXPECT_EQ(closes, 1);

    actions.open("png bytes", std::string("%PDF-1.4 diagram"));
    actions.open("png bytes", std::string("%PDF-1.4 diagram"));
    ASSERT_EQ(workspace.opened().size(), 3u);
    EXPECT_EQ(fs::path(workspace.opened()[1]).filename(), "Diagram.pdf");
    EXPECT_EQ(workspace.opened()[2], workspace.opened()[1]) << "the same diagram, the same file";
    EXPECT_EQ(closes, 3);
    EXPECT_EQ(workspace.beeps(), 0);
}

TEST_F(DiagramViewerActionsTest, AFailedExportBeepsOpensNothingAndStillCloses) {
    fs::create_directories(*paths.temporaryContentFolder());
    std::ofstream(exportsFolder()) << "a file where the folder belongs";
    actions.open("png bytes", std::nullopt);
    EXPECT_TRUE(workspace.opened().empty());
    EXPECT_EQ(workspace.beeps(), 1);
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace korvane
