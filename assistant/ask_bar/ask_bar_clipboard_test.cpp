// The ask bar over the real desktop on a private X server: pictures copied by another
// application in each format the bar reads, decoded by Qt's image readers; the clipboard's caps;
// and Ctrl+V typed into the bar's own window through XTest attaching the picture copied.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <algorithm>
#include <fstream>
#include <optional>

#include "assistant/ask_bar/ask_bar.h"
#include "assistant/ask_bar/pasteboard_pictures.h"
#include "core/scheduling/manual_scheduler.h"
#include "platform/input/pasteboard.h"
#include "platform/linux/input/event_monitors_x11.h"
#include "platform/linux/input/pasteboard_qt.h"
#include "platform/linux/media/picture_codec_qt.h"
#include "platform/linux/windows/ask_panel_qt.h"
#include "platform/linux/windows/island_panel_window_qt.h"
#include "platform/sim/display/screen_grabber_sim.h"
#include "platform/testing/clipboard_owner_process.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/pasted_clipboards.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/x11/x11_test_input.h"

namespace korvane {
namespace {

using Representations = std::vector<std::pair<std::string, std::string>>;

// A picture of that size with a gradient, in a format Qt writes ("png", "tiff", "webp", ...).
std::string encoded(int width, int height, const char* format,
                    QImage::Format pixels = QImage::Format_RGB32) {
    QImage image(width, height, pixels);
    if (pixels == QImage::Format_Mono) {
        image.fill(1);
    } else {
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, width, height);
        gradient.setColorAt(0, Qt::darkBlue);
        gradient.setColorAt(1, Qt::yellow);
        painter.fillRect(image.rect(), gradient);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format)) << format;
    return bytes.toStdString();
}

// A one-pixel GIF, written out by hand: Qt reads GIF but does not write it.
std::string gif() {
    static constexpr unsigned char bytes[] = {
        'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xff, 0xff, 0xff, 0, 0, 0, 0x21,
        0xf9, 4, 1, 0, 0, 0, 0, 0x2c, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 1, 0, 0x3b};
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

class AskBarClipboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string problem = platform::testing::guiApplicationOnPrivateDisplay();
        ASSERT_TRUE(problem.empty()) << problem;
        pasteboard.emplace();
        monitors.emplace(nullptr);
        bar.emplace(AskBarEnvironment{
            .mainQueue = queue,
            .pasteboard = *pasteboard,
            .eventMonitors = *monitors,
            .codec = codec,
            .screenshots = screenshots,
            .chatEngineID = [] { return std::string("remote:6F1C2B7E-52A0-4B5D-9A3E-0C8D1F2A3B4C"); },
            .ask = [](std::string, std::vector<AssistantScreenshot>) { return AskOutcome::accepted; },
            .makePanel =
                [this](const Rect& frame) {
                    return std::make_unique<platform::AskPanelQt>(island->windowForTest(), frame,
                                                                  nullptr);
                },
        });
    }
    void TearDown() override {
        bar.reset();
        island.reset();
        monitors.reset();
    }

    // Another application copies `representations`; true once this program has seen it. The
    // previous owner's exit clears the clipboard first, which is a change too, so this waits
    // for the copied types themselves.
    bool copyElsewhere(const Representations& representations) {
        const auto before = pasteboard->changeCount();
        owner.emplace(representations, folder.path());
        const auto offersEveryType = [&] {
            const std::vector<std::string> offered = pasteboard->types();
            return std::all_of(representations.begin(), representations.end(),
                               [&](const auto& representation) {
                                   return std::find(offered.begin(), offered.end(),
                                                    representation.first) != offered.end();
                               });
        };
        // A loaded machine may take a while to start the other application's Qt.
        return owner->ready() && platform::testing::processEventsUntil([&] {
                   return pasteboard->changeCount() > before && offersEveryType();
               });
    }

    // The types the clipboard offers, for failure messages.
    std::string offeredTypes() const {
        std::string joined;
        for (const std::string& type : pasteboard->types()) joined += type + " ";
        return joined;
    }

    // Reads the clipboard's picture as the paste control does, decoding it for real.
    void pasteImage() {
        bar->attach(bar->clipboardImage());
        queue.runPending();
    }

    ManualScheduler queue;
    std::optional<platform::EventMonitorsX11> monitors;
    platform::PictureCodecQt codec;
    platform::ScreenGrabberSim grabber;
    ScreenshotCaptureService screenshots{codec, grabber, queue, queue};
    platform::testing::TempFolder folder;
    std::optional<platform::PasteboardQt> pasteboard;
    std::optional<platform::testing::ClipboardOwnerProcess> owner;
    std::optional<platform::IslandPanelWindowQt> island;
    std::optional<AskBar> bar;
};

TEST_F(AskBarClipboardTest, PicturesCopiedInEveryFormatAreAttached) {
    const std::filesystem::path file = folder.path() / "copied-in-the-file-manager.dat";
    std::ofstream(file, std::ios::binary) << encoded(64, 48, "png");
    struct Case {
        const char* what;
        Representations copied;
        platform::PictureSize attached;
    };
    const Case cases[] = {
        {"PNG", {{"image/png", encoded(320, 200, "png")}}, {320, 200}},
        {"TIFF", {{"image/tiff", encoded(321, 200, "tiff")}}, {321, 200}},
        {"JPEG", {{"image/jpeg", encoded(322, 200, "jpeg")}}, {322, 200}},
        {"GIF", {{"image/gif", gif()}}, {1, 1}},
        {"BMP", {{"image/bmp", encoded(325, 200, "bmp")}}, {325, 200}},
        {"PNG before TIFF",
         {{"image/tiff", encoded(10, 10, "tiff")}, {"image/png", encoded(20, 10, "png")}},
         {20, 10}},
        {"an image file, known by its content, before picture data",
         {{"text/uri-list", platform::fileUrl(file) + "\r\n"}, {"image/png", encoded(30, 10, "png")}},
         {64, 48}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(copyElsewhere(c.copied));
        bar->attachments.set({});
        pasteImage();
        ASSERT_EQ(bar->attachments.get().size(), 1u)
            << bar->message.get().value_or("") << " offered: " << offeredTypes();
        EXPECT_EQ(bar->attachments.get().front().pixelSize, c.attached);
        EXPECT_EQ(bar->attachments.get().front().source, AssistantScreenshot::Source::imported);
    }
}

TEST_F(AskBarClipboardTest, BadOrOversizedPicturesShowTheMessageAndKeepTheQuestion) {
    const std::string png = encoded(200, 100, "png");
    struct Case {
        const char* what;
        Representations copied;
    };
    const Case cases[] = {
        // 8,200 x 8,200 one-bit pixels: a small file whose header states more than the cap.
        {"more pixels than the cap", {{"image/png", encoded(8200, 8200, "png", QImage::Format_Mono)}}},
        {"a truncated picture", {{"image/png", png.substr(0, png.size() / 2)}}},
        {"bytes that are no picture", {{"image/png", "GIF89a? no, just words"}}},
        {"text only", {{"text/plain", "just words"}}},
    };
    ASSERT_TRUE(copyElsewhere({{"image/png", png}}));
    pasteImage();
    bar->draft.set("Compare these");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(copyElsewhere(c.copied));
        bar->clipboardHasImage.set(true);
        pasteImage();
        EXPECT_EQ(bar->message.get(), AskBar::noImageMessage());
        EXPECT_FALSE(bar->clipboardHasImage.get());
        EXPECT_EQ(bar->attachments.get().size(), 1u);
        EXPECT_EQ(bar->draft.get(), "Compare these");
    }
}

// Each awkward clipboard another application may leave: the bar finds a picture on the one that
// holds a picture and attaches it, and says there is none on the others, keeping the question.
TEST_F(AskBarClipboardTest, EveryClipboardAttachesItsPictureOrSaysItHasNone) {
    using platform::testing::PastedClipboard;
    bar->draft.set("What is this?");
    for (const auto& clipboard : platform::testing::pastedClipboards()) {
        SCOPED_TRACE(clipboard.name);
        ASSERT_TRUE(copyElsewhere(clipboard.representations));
        const bool picture = clipboard.kind == PastedClipboard::pictureOnly;
        EXPECT_EQ(pasteboardHasImage(*pasteboard, codec), picture) << offeredTypes();
        bar->attachments.set({});
        bar->message.set(std::nullopt);
        pasteImage();
        if (picture) {
            ASSERT_EQ(bar->attachments.get().size(), 1u) << bar->message.get().value_or("");
            EXPECT_EQ(bar->attachments.get().front().pixelSize, (platform::PictureSize{1, 1}));
        } else {
            EXPECT_TRUE(bar->attachments.get().empty());
            EXPECT_EQ(bar->message.get(), AskBar::noImageMessage());
        }
        EXPECT_EQ(bar->draft.get(), "What is this?");
    }
}

TEST_F(AskBarClipboardTest, CtrlVInTheBarAttachesTheCopiedPicture) {
    island.emplace(Rect{100, 380, 400, 100}, nullptr);
    island->orderFront();
    ASSERT_TRUE(copyElsewhere({{"image/png", encoded(640, 400, "png")}}));
    bar->present(Rect{150, 250, 300, 96}, true, std::nullopt);
    ASSERT_TRUE(platform::testing::processEventsUntil([&] { return bar->isKey(); }));
    EXPECT_TRUE(bar->clipboardHasImage.get());

    platform::testing::X11TestInput input(platform::testing::processDisplay().name(),
                                          platform::testing::X11TestInput::Source::program);
    input.press(XK_Control_L);
    input.tap(XK_v);
    input.release(XK_Control_L);
    ASSERT_TRUE(platform::testing::processEventsUntil([&] {
        queue.runPending();
        return !bar->attachments.get().empty();
    }));
    EXPECT_EQ(bar->attachments.get().front().pixelSize, (platform::PictureSize{640, 400}));
}

}  // namespace
}  // namespace korvane
