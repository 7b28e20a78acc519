// What is the WebEngine drawer's own: nothing a diagram names leaves the process, the page takes
// no navigation after its own load, a crashed or stuck page is replaced by a new one, a
// flowchart is drawn as compact as its labels allow, and the scripts' fingerprint is the one the
// build computed. The drawer's time limits follow the test's
// own clock, so that a page slow on a loaded machine is never given up on.

#include "platform/linux/web/mermaid_drawer_webengine.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unicode/locid.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <optional>

#include "core/sha256.h"
#include "core/testing/icu_defaults.h"
#include "core/testing/loopback_http_server.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/qt_queue_on_test_clock.h"

namespace korvane::platform {
namespace {

using Drawn = Result<MermaidDrawn, MermaidDrawFailure>;

constexpr const char* kFlowchart = "flowchart LR\n  A[Ask] --> B[Answer]\n";

class MermaidDrawerWebEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string problem = testing::guiApplicationOnPrivateDisplay();
        ASSERT_TRUE(problem.empty()) << problem;
        drawer = std::make_unique<MermaidDrawerWebEngine>(mainQueue);
    }

    Drawn draw(const std::string& source) {
        std::optional<Drawn> answer;
        drawer->draw({source, true, 13, 0}, [&](Drawn drawn) { answer = std::move(drawn); });
        EXPECT_TRUE(testing::processEventsUntil([&] { return answer.has_value(); }));
        return answer.value_or(fail(MermaidDrawFailure{"no answer", false}));
    }

    testing::QtQueueOnTestClock mainQueue;
    std::unique_ptr<MermaidDrawerWebEngine> drawer;
};

// WebEngine's start made Chromium's language ICU's default locale: every date, number and list
// the program wrote after its first diagram came out in English, whatever the interface
// language. A suite of its own, so that its process starts WebEngine with its first diagram.
using MermaidDrawerWebEngineLocaleTest = MermaidDrawerWebEngineTest;

TEST_F(MermaidDrawerWebEngineLocaleTest, TheProgramsFormatLocaleOutlastsWebEnginesStart) {
    const korvane::testing::ScopedIcuDefaults german("de_DE", "UTC");
    ASSERT_TRUE(draw(kFlowchart));
    EXPECT_STREQ(icu::Locale::getDefault().getName(), "de_DE");
}

TEST_F(MermaidDrawerWebEngineTest, RemoteImageInADiagramIsRefusedAndNeverFetched) {
    korvane::testing::LoopbackHttpServer server;
    std::atomic<int> requests{0};
    server.server().Get(".*", [&](const httplib::Request&, httplib::Response& response) {
        ++requests;
        response.set_content("", "image/png");
    });

    const std::string url = server.url("/picture.png");
    const std::string sources[] = {
        "flowchart TD\n  A@{ img: \"" + url +
            "\", label: \"Remote\", pos: \"t\", w: 60, h: 60 }\n"
            "  A --> B[Local]\n",
        "flowchart TD\n  A[\"<img src='" + url + "' width='40' height='40'/> Remote\"] --> B\n",
        "%%{init: {\"themeCSS\": \".node rect { fill: url(" + url +
            ") }\"}}%%\n"
            "flowchart TD\n  A --> B\n",
    };
    for (const std::string& source : sources)
        (void)draw(source);
    EXPECT_EQ(requests.load(), 0) << "a diagram reached the network";
    // The page's content policy turns them away first; the interceptor stands behind it.
    EXPECT_GE(drawer->blockedByPageForTest(), 1u) << "the page asked for nothing to refuse";
}

// Once loaded, the page goes nowhere: not to a server, not even back to a blank page; it keeps
// drawing on the page it has.
TEST_F(MermaidDrawerWebEngineTest, EveryNavigationAfterThePagesOwnLoadIsRefused) {
    korvane::testing::LoopbackHttpServer server;
    std::atomic<int> requests{0};
    server.server().Get(".*", [&](const httplib::Request&, httplib::Response& response) {
        ++requests;
        response.set_content("<p>elsewhere</p>", "text/html");
    });
    ASSERT_TRUE(draw(kFlowchart));
    EXPECT_EQ(drawer->refusedNavigationsForTest(), 0u);
    EXPECT_EQ(drawer->refusedRequestsForTest(), 0u);

    // Either wall may stop a navigation: the page's own refusal, or the request interceptor.
    const auto refused = [&] {
        return drawer->refusedNavigationsForTest() + drawer->refusedRequestsForTest();
    };
    drawer->runInPageForTest("location.href = '" + server.url("/away") + "'");
    ASSERT_TRUE(testing::processEventsUntil([&] { return refused() >= 1; }));
    // A navigation that slips past both (to a blank page) costs the page: the next diagram
    // draws on a new one, never on the document that replaced the page's own. Chromium itself
    // turns away a page's own move to a data: document, which leaves the page as it was.
    struct Away {
        const char* target;
        bool dropsThePage;
    };
    for (const Away away :
         {Away{.target = "about:blank", .dropsThePage = true},
          Away{.target = "data:text/html,<p>replaced</p>", .dropsThePage = false}}) {
        const std::size_t pages = drawer->pagesStartedForTest();
        drawer->runInPageForTest(std::string("location.href = '") + away.target + "'");
        if (away.dropsThePage) {
            EXPECT_TRUE(testing::processEventsUntil([&] {
                return drawer->renderProcessForTest() == 0;
            })) << away.target
                << ": the page was kept";
        }
        const Drawn again = draw(kFlowchart);
        EXPECT_TRUE(again) << away.target << ": " << again.error().message;
        EXPECT_LE(drawer->pagesStartedForTest(), pages + 1) << away.target;
    }

    EXPECT_EQ(requests.load(), 0);
}

TEST_F(MermaidDrawerWebEngineTest, AfterThePagesProcessEndsTheNextDiagramDrawsOnANewPage) {
    ASSERT_TRUE(draw(kFlowchart));
    const long long process = drawer->renderProcessForTest();
    ASSERT_GT(process, 0);
    ASSERT_EQ(::kill(static_cast<pid_t>(process), SIGKILL), 0);
    // The end of the process is noticed, and the page dropped.
    ASSERT_TRUE(testing::processEventsUntil([&] { return drawer->renderProcessForTest() == 0; }));

    const Drawn drawn = draw(kFlowchart);
    ASSERT_TRUE(drawn) << drawn.error().message;
    EXPECT_FALSE(drawn->png.empty());
    EXPECT_EQ(drawer->pagesStartedForTest(), 2u);
}

// A page that never answers is given up after its time limit of 10 seconds, and not before; the
// failure is not the source's, and the next drawing gets a page that works.
TEST_F(MermaidDrawerWebEngineTest, APageThatNeverAnswersIsReplacedAfterItsTimeLimit) {
    ASSERT_TRUE(draw(kFlowchart));
    drawer->runInPageForTest(
        "window.korvaneMermaid = {begin() { return true }, take() { return null }, clear() {}}");
    std::optional<Drawn> stuck;
    drawer->draw({kFlowchart, true, 13, 0}, [&](Drawn drawn) { stuck = std::move(drawn); });
    // The page is loaded: the call and its limit start at once.
    mainQueue.advanceBy(std::chrono::milliseconds(9'999));
    QCoreApplication::processEvents();
    EXPECT_FALSE(stuck) << "given up before its limit";
    mainQueue.advanceBy(std::chrono::milliseconds(1));
    ASSERT_TRUE(testing::processEventsUntil([&] { return stuck.has_value(); }));
    ASSERT_FALSE(*stuck);
    EXPECT_EQ(stuck->error().message, "Drawing the diagram took too long.");
    EXPECT_FALSE(stuck->error().lasting);

    const Drawn drawn = draw(kFlowchart);
    EXPECT_TRUE(drawn) << drawn.error().message;
    EXPECT_EQ(drawer->pagesStartedForTest(), 2u);
}

// The drawing fills its PDF's page, edge to edge, over the background of its appearance: no white
// margin where print's pixels and the page's points part.
TEST_F(MermaidDrawerWebEngineTest, ThePdfIsTheDrawingEdgeToEdgeOverItsBackground) {
    const Drawn drawn = draw(kFlowchart);
    ASSERT_TRUE(drawn) << drawn.error().message;
    const auto png = drawer->pngFromPdf(drawn->pdf, 2);
    ASSERT_TRUE(png);
    QImage page;
    ASSERT_TRUE(page.loadFromData(QByteArray::fromStdString(*png), "PNG"));
    const QColor background(0x16, 0x16, 0x18);
    for (const QPoint corner :
         {QPoint(1, 1), QPoint(page.width() - 2, 1), QPoint(1, page.height() - 2),
          QPoint(page.width() - 2, page.height() - 2)}) {
        const QColor pixel = page.pixelColor(corner);
        EXPECT_LE(std::abs(pixel.red() - background.red()) +
                      std::abs(pixel.green() - background.green()) +
                      std::abs(pixel.blue() - background.blue()),
                  12)
            << corner.x() << "," << corner.y() << " is " << pixel.name().toStdString();
    }
}

// An answer's card shrinks a diagram to its width, so a diagram is drawn no wider than its labels
// need: the library's least box width of 120 points drew these two words 360 points wide.
TEST_F(MermaidDrawerWebEngineTest, AFlowchartsBoxesAreAsWideAsTheirLabels) {
    const Drawn drawn = draw("flowchart LR\n  A[Go] --> B[Stop]\n");
    ASSERT_TRUE(drawn) << drawn.error().message;
    EXPECT_LT(drawn->size.width, 250);
}

TEST_F(MermaidDrawerWebEngineTest, TheFingerprintIsThatOfTheScriptsTheModuleCarries) {
    QFile bridge(QStringLiteral(":/korvane/mermaid/mermaid_page.js"));
    QFile library(QStringLiteral(":/korvane/mermaid/mermaid.min.js"));
    ASSERT_TRUE(bridge.open(QIODevice::ReadOnly));
    ASSERT_TRUE(library.open(QIODevice::ReadOnly));
    const std::string hashed =
        bridge.readAll().toStdString() + std::to_string(library.readAll().size());
    EXPECT_EQ(drawer->scriptFingerprint(), sha256HexOf(hashed).substr(0, 16));
}

}  // namespace
}  // namespace korvane::platform
