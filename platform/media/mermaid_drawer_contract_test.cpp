// The Mermaid drawer port's contract, over the sim and over the WebEngine page on a private X
// server: a diagram draws to a PNG of its natural size, a Gantt chart takes the width asked,
// a source that does not parse fails with a message, and answers come after draw() returns.

#include <gtest/gtest.h>

#include <QImage>
#include <optional>

#include "core/scheduling/manual_scheduler.h"
#include "platform/linux/web/mermaid_drawer_module.h"
#include "platform/media/mermaid_drawer.h"
#include "platform/sim/media/mermaid_drawer_sim.h"
#include "platform/sim/media/picture_codec_sim.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/port_contract.h"
#include "platform/testing/qt_queue_on_test_clock.h"

namespace korvane::platform {
// The contract suites of every port share their backends' names; each keeps them in a
// namespace of its own.
namespace mermaid_drawer_contract {

using Drawn = Result<MermaidDrawn, MermaidDrawFailure>;

constexpr const char* kFlowchart =
    "flowchart LR\n  A[Question] --> B{Known?}\n  B -->|yes| C[Answer]\n";
constexpr const char* kGantt =
    "gantt\n  title Release\n  dateFormat YYYY-MM-DD\n  section Work\n"
    "  Schema change :a1, 2026-01-05, 3d\n  Backfill :after a1, 2d\n";

struct SimBackend {
    static constexpr const char* kName = "Sim";
    static constexpr std::string_view kPdfStart = "sim-pdf ";
    MermaidDrawer& port() { return drawer; }
    std::optional<Drawn> draw(MermaidDrawing drawing) {
        std::optional<Drawn> answer;
        drawer.draw(std::move(drawing), [&](Drawn drawn) { answer = std::move(drawn); });
        EXPECT_FALSE(answer) << "answered inside draw()";
        mainQueue.runPending();
        return answer;
    }
    // The sim's PNG is its rendition format.
    static std::optional<PictureSize> pixelSize(const std::string& png) {
        return PictureCodecSim::sizeOfRendition(png);
    }

    ManualScheduler mainQueue;
    MermaidDrawerSim drawer{mainQueue};
};

struct WebEngineBackend {
    static constexpr const char* kName = "WebEngine";
    static constexpr std::string_view kPdfStart = "%PDF-";
    WebEngineBackend() : problem_(testing::guiApplicationOnPrivateDisplay()) {}
    std::string problem() const { return problem_; }
    MermaidDrawer& port() { return *drawer; }
    std::optional<Drawn> draw(MermaidDrawing drawing) {
        std::optional<Drawn> answer;
        drawer->draw(std::move(drawing), [&](Drawn drawn) { answer = std::move(drawn); });
        EXPECT_FALSE(answer) << "answered inside draw()";
        testing::processEventsUntil([&] { return answer.has_value(); });
        return answer;
    }
    static std::optional<PictureSize> pixelSize(const std::string& png) {
        QImage image;
        if (!image.loadFromData(reinterpret_cast<const uchar*>(png.data()),
                                static_cast<int>(png.size()), "PNG"))
            return std::nullopt;
        return PictureSize{image.width(), image.height()};
    }

    std::string problem_;
    // The drawer's time limits wait for a clock the test never moves: a page that answers late
    // on a loaded machine still answers.
    std::unique_ptr<testing::QtQueueOnTestClock> mainQueue =
        std::make_unique<testing::QtQueueOnTestClock>();
    // The program's drawer: the WebEngine one, in its module, loaded with the first drawing.
    std::unique_ptr<MermaidDrawerModule> drawer = std::make_unique<MermaidDrawerModule>(*mainQueue);
};

template <class Backend>
using MermaidDrawerContractTest = testing::PortContractTest<Backend>;
using Backends = ::testing::Types<SimBackend, WebEngineBackend>;
TYPED_TEST_SUITE(MermaidDrawerContractTest, Backends, testing::BackendNames);

TYPED_TEST(MermaidDrawerContractTest, DrawsDiagramsAsPngsOfTheirSizeAndGanttChartsAtTheWidthAsked) {
    struct Case {
        const char* what;
        MermaidDrawing drawing;
    };
    const Case cases[] = {
        {"flowchart, dark", {kFlowchart, true, 13, 0}},
        {"flowchart, light, larger text", {kFlowchart, false, 18, 0}},
        {"Gantt chart 680 wide", {kGantt, true, 13, 680}},
    };
    for (const Case& c : cases) {
        const auto drawn = this->backend().draw(c.drawing);
        ASSERT_TRUE(drawn) << c.what << ": no answer";
        ASSERT_TRUE(*drawn) << c.what << ": " << drawn->error().message;
        const MermaidDrawn& picture = drawn->value();
        EXPECT_GT(picture.size.width, 0) << c.what;
        EXPECT_GT(picture.size.height, 0) << c.what;
        if (c.drawing.width > 0) {
            EXPECT_NEAR(picture.size.width, c.drawing.width, 1) << c.what;
        }
        const auto pixels = TypeParam::pixelSize(picture.png);
        ASSERT_TRUE(pixels) << c.what << ": not a PNG";
        EXPECT_NEAR(pixels->width, picture.size.width * MermaidDrawer::kPixelRatio, 2) << c.what;
        EXPECT_NEAR(pixels->height, picture.size.height * MermaidDrawer::kPixelRatio, 2) << c.what;
    }
}

TYPED_TEST(MermaidDrawerContractTest,
           SourceThatDoesNotParseFailsWithItsMessageAndTheNextStillDraws) {
    const auto failed = this->backend().draw({"this is not a diagram\n  A --> B", true, 13, 0});
    ASSERT_TRUE(failed);
    ASSERT_FALSE(*failed);
    EXPECT_FALSE(failed->error().message.empty());
    EXPECT_TRUE(failed->error().lasting) << "the source itself cannot be drawn";

    const auto drawn = this->backend().draw({kFlowchart, true, 13, 0});
    ASSERT_TRUE(drawn);
    EXPECT_TRUE(*drawn) << drawn->error().message;
}

// The PDF is one page of the diagram's size, which draws back to a PNG at any scale; a PDF-only
// drawing carries no picture.
TYPED_TEST(MermaidDrawerContractTest, DrawingsComeWithAPdfOfTheirSizeThatDrawsBackToAPng) {
    const auto drawn = this->backend().draw({kFlowchart, false, 13, 0});
    ASSERT_TRUE(drawn && *drawn);
    const MermaidDrawn& picture = drawn->value();
    ASSERT_FALSE(picture.pdf.empty());
    EXPECT_TRUE(picture.pdf.starts_with(TypeParam::kPdfStart));
    const auto png = this->backend().port().pngFromPdf(picture.pdf, 3);
    ASSERT_TRUE(png);
    const auto pixels = TypeParam::pixelSize(*png);
    ASSERT_TRUE(pixels);
    EXPECT_NEAR(pixels->width, picture.size.width * 3, 4);
    EXPECT_NEAR(pixels->height, picture.size.height * 3, 4);

    MermaidDrawing pdfOnly{kGantt, true, 13, 680, MermaidOutput::pdf};
    const auto pdf = this->backend().draw(pdfOnly);
    ASSERT_TRUE(pdf && *pdf);
    EXPECT_TRUE(pdf->value().png.empty());
    EXPECT_TRUE(pdf->value().pdf.starts_with(TypeParam::kPdfStart));
    EXPECT_NEAR(pdf->value().size.width, 680, 1);

    for (const std::string_view notAPdf : {std::string_view(), std::string_view("%PDF-1.4 torn")})
        EXPECT_FALSE(this->backend().port().pngFromPdf(notAPdf, 3)) << notAPdf;
}

TYPED_TEST(MermaidDrawerContractTest, TheScriptFingerprintIsSixteenHexadecimalDigits) {
    const std::string fingerprint = this->backend().port().scriptFingerprint();
    EXPECT_EQ(fingerprint.size(), 16u);
    EXPECT_EQ(fingerprint.find_first_not_of("0123456789abcdef"), std::string::npos) << fingerprint;
}

}  // namespace mermaid_drawer_contract
}  // namespace korvane::platform
