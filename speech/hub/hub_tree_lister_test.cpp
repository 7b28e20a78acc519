#include "speech/hub/hub_tree_lister.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>

#include "core/http/http_client.h"
#include "core/logger.h"
#include "core/testing/log_capture.h"
#include "speech/hub/download_config.h"
#include "speech/hub/testing/hub_test_server.h"

namespace korvane::speech {
namespace {

using testing::HubTestServer;

// A hub whose tree pages are served from a table: request path -> (status, body, Link header).
class HubTreeListerTest : public ::testing::Test {
protected:
    struct Page {
        int status = 200;
        std::string body;
        std::string link;
    };

    void SetUp() override {
        registry_.setBaseURL(hub_.base());
        context_.registry = &registry_;
        context_.session = &session_;
        context_.environment = fixedEnvironment({{"HF_TOKEN", "secret"}});
        hub_.server().Get("/api/.*", [this](const httplib::Request& request,
                                            httplib::Response& response) {
            auto key = request.path;
            if (!request.params.empty())
                key += "?" + request.params.begin()->first + "=" + request.params.begin()->second;
            std::lock_guard guard(mutex_);
            const auto found = pages_.find(key);
            if (found == pages_.end()) {
                response.status = 500;
                return;
            }
            response.status = found->second.status;
            if (!found->second.link.empty())
                response.set_header("Link", found->second.link);
            response.set_content(found->second.body, "application/json");
        });
    }

    void page(const std::string& key, Page page) {
        std::lock_guard guard(mutex_);
        pages_[key] = std::move(page);
    }
    static std::string tree(std::string_view suffix) {
        return "/api/models/Tamberforge/demo/tree/main" + std::string(suffix);
    }
    HubResult<std::vector<RemoteFile>> list(std::string_view folder = "",
                                            ListTreeInclude include = nullptr, int limit = 50) {
        if (!include)
            include = [](std::string_view, bool) { return true; };
        return listTree("Tamberforge/demo", "main", folder, context_, include, limit);
    }

    // The page table is declared first, so it outlives the server threads that read it.
    std::mutex mutex_;
    std::map<std::string, Page> pages_;
    HubTestServer hub_;
    HubTestServer elsewhere_;
    korvane::testing::LogCapture logs_{"HFTreeLister"};
    ModelRegistry registry_{fixedEnvironment({})};
    HttpClient client_;
    DownloadSession session_{client_};
    HubContext context_;
};

TEST_F(HubTreeListerTest, EmptyFolderGivesAnEmptyList) {
    page(tree(""), {200, "[]", ""});
    auto files = list();
    ASSERT_TRUE(files) << files.error().description();
    EXPECT_TRUE(files->empty());
    EXPECT_TRUE(logs_.messages().empty());
}

TEST_F(HubTreeListerTest, DescendsDepthFirstAndReadsSizes) {
    page(tree(""), {200,
                    R"([{"path":"a.bin","type":"file","size":10},
                        {"path":"sub","type":"directory"},
                        {"path":"skip","type":"directory"},
                        {"path":"z.json","type":"file"},
                        {"path":"f.bin","type":"file","size":2.5},
                        {"path":"link","type":"symlink"},
                        {"type":"file"}])",
                    ""});
    page(tree("/sub"), {200, R"([{"path":"sub/b.bin","type":"file","size":3}])", ""});
    auto files = list("", [](std::string_view path, bool dir) { return !(dir && path == "skip"); });
    ASSERT_TRUE(files) << files.error().description();
    EXPECT_EQ(*files, (std::vector<RemoteFile>{
                          {"a.bin", 10}, {"sub/b.bin", 3}, {"z.json", -1}, {"f.bin", -1}}));
    EXPECT_EQ(hub_.seen().size(), 2u);  // the rejected folder was never asked for
    EXPECT_EQ(hub_.seen()[0].authorization, "Bearer secret");
}

TEST_F(HubTreeListerTest, UnsafePathsAreSkipped) {
    page(tree(""), {200,
                    R"([{"path":"../escape","type":"file","size":1},
                        {"path":"/etc/passwd","type":"file","size":1},
                        {"path":"a//b","type":"file","size":1},
                        {"path":"a\\b","type":"file","size":1},
                        {"path":"./x","type":"directory"},
                        {"path":"ok/file","type":"file","size":1}])",
                    ""});
    auto files = list();
    ASSERT_TRUE(files);
    EXPECT_EQ(*files, (std::vector<RemoteFile>{{"ok/file", 1}}));
    EXPECT_EQ(logs_.messages().size(), 5u);
}

TEST_F(HubTreeListerTest, FollowsNextLinksAndStopsOnARepeatedCursor) {
    const auto a = hub_.url(tree(""));
    const auto b = hub_.url(tree("?cursor=b"));
    page(tree(""), {200, R"([{"path":"1","type":"file","size":1}])",
                    "<" + hub_.url("/prev") + ">; rel=\"prev\", <" + b + ">; rel=\"next\""});
    page(tree("?cursor=b"),
         {200, R"([{"path":"2","type":"file","size":1}])", "<" + a + ">; REL=NEXT"});
    auto files = list();
    ASSERT_TRUE(files) << files.error().description();
    EXPECT_EQ(files->size(), 2u);
    ASSERT_EQ(logs_.messages().size(), 1u);
    EXPECT_EQ(logs_.messages()[0],
              "Pagination cursor for repo root repeats " + a + "; stopping after 2 page(s).");
}

TEST_F(HubTreeListerTest, EndlessPagingFailsAtThePageLimit) {
    // Every page links to a fresh cursor, so the repeat guard never fires.
    hub_.server().Get(
        "/endless", [this](const httplib::Request& request, httplib::Response& response) {
            const int n = request.has_param("n") ? std::stoi(request.get_param_value("n")) : 0;
            response.set_header(
                "Link", "<" + hub_.url("/endless?n=" + std::to_string(n + 1)) + ">; rel=next");
            response.set_content("[]", "application/json");
        });
    page(tree(""), {200, "[]", "<" + hub_.url("/endless?n=1") + ">; rel=next"});
    auto files = list("", nullptr, 5);
    ASSERT_FALSE(files);
    EXPECT_TRUE(files.error().is(DownloadError::Kind::listingTooLong));
    EXPECT_EQ(hub_.seen().size(), 5u);
}

TEST_F(HubTreeListerTest, NextPageOnAnotherHostGetsNoToken) {
    elsewhere_.server().Get("/page2", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"([{"path":"x","type":"file","size":1}])", "application/json");
    });
    page(tree(""), {200, "[]", "<" + elsewhere_.url("/page2") + ">; rel=next"});
    auto files = list();
    ASSERT_TRUE(files);
    EXPECT_EQ(files->size(), 1u);
    ASSERT_EQ(elsewhere_.seen().size(), 1u);
    EXPECT_FALSE(elsewhere_.seen()[0].hasAuthorization);
}

TEST_F(HubTreeListerTest, Failures) {
    page(tree(""), {200, R"([{"path":"a","type":"directory"}])", ""});
    page(tree("/a"), {200, R"([{"path":"a/b","type":"directory"}])", ""});
    page(tree("/a/b"), {503, "busy", ""});
    auto limited = list();
    ASSERT_FALSE(limited);
    EXPECT_EQ(limited.error(), HubError(DownloadError::rateLimited(
                                   503, "Rate limited while listing files in a/b (HTTP 503)")));

    page(tree(""), {404, R"({"error":"Repository not found"})", ""});
    auto missing = list();
    ASSERT_FALSE(missing);
    EXPECT_TRUE(missing.error().is(DownloadError::Kind::invalidResponse));

    page(tree(""), {200, "\n<!DOCTYPE html><p>maintenance</p>", ""});
    auto html = list();
    ASSERT_FALSE(html);
    EXPECT_TRUE(html.error().is(DownloadError::Kind::htmlErrorResponse));

    page(tree(""), {200, "[1,", ""});
    auto broken = list();
    ASSERT_FALSE(broken);
    EXPECT_EQ(broken.error().general()->code, "invalid-json");
}

TEST_F(HubTreeListerTest, OfflineModeAsksNothing) {
    setHubOfflineMode(true);
    auto files = list();
    setHubOfflineMode(false);
    ASSERT_FALSE(files);
    EXPECT_EQ(files.error(),
              HubError(DownloadError::networkDisabled("listTree(" + tree("") + ")")));
    EXPECT_TRUE(hub_.seen().empty());
}

TEST(NextPageUrlTest, LinkHeaderForms) {
    struct Case {
        std::optional<std::string> link;
        std::optional<std::string> next;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt},
        {"<https://h/p?a=1,2>; rel=\"next\"", "https://h/p?a=1,2"},
        {"<https://h/1>; rel=\"prev\", <https://h/2>; rel=\"next\"", "https://h/2"},
        {"<https://h/2>; rel=\"last next\"", "https://h/2"},
        {"<https://h/2>; rel=nextpage", std::nullopt},
        {"<relative/2>; rel=next", std::nullopt},
        {"https://h/2; rel=next", std::nullopt},
    };
    for (const auto& c : cases) {
        HttpHeaders headers;
        if (c.link)
            headers.add("Link", *c.link);
        EXPECT_EQ(nextPageURL(headers), c.next) << c.link.value_or("(none)");
    }
}

}  // namespace
}  // namespace korvane::speech
