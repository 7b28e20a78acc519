// What is the WebEngine drawer's own: nothing a diagram names leaves the process.

#include "platform/linux/mermaid_drawer_webengine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>

#include "core/testing/loopback_http_server.h"
#include "platform/linux/qt_scheduler.h"
#include "platform/testing/gui_application.h"

namespace korvane::platform {
namespace {

TEST(MermaidDrawerWebEngineTest, RemoteImageInADiagramIsRefusedAndNeverFetched) {
    const std::string problem = testing::guiApplicationOnPrivateDisplay();
    ASSERT_TRUE(problem.empty()) << problem;
    korvane::testing::LoopbackHttpServer server;
    std::atomic<int> requests{0};
    server.server().Get(".*", [&](const httplib::Request&, httplib::Response& response) {
        ++requests;
        response.set_content("", "image/png");
    });
    QtMainScheduler mainQueue;
    MermaidDrawerWebEngine drawer(mainQueue);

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
    for (const std::string& source : sources) {
        std::optional<Result<MermaidDrawn, std::string>> answer;
        drawer.draw({source, true, 13, 0}, [&](auto drawn) { answer = std::move(drawn); });
        ASSERT_TRUE(testing::processEventsUntil([&] { return answer.has_value(); }, 60'000));
    }
    EXPECT_EQ(requests.load(), 0) << "a diagram reached the network";
    EXPECT_GE(drawer.refusedRequestsForTest(), 1u) << "the page asked for nothing to refuse";
}

}  // namespace
}  // namespace korvane::platform
