#include "speech/hub/hub_http.h"

#include <gtest/gtest.h>

#include "core/http/http_client.h"
#include "speech/hub/download_config.h"
#include "speech/hub/testing/hub_test_server.h"

namespace korvane::speech {
namespace {

using testing::HubTestServer;

TEST(HubAccessTokenTest, FirstExistingVariableWinsEvenWhenEmpty) {
    struct Case {
        std::map<std::string, std::string, std::less<>> variables;
        std::optional<std::string> token;
    };
    const Case cases[] = {
        {{}, std::nullopt},
        {{{"HF_TOKEN", ""}, {"HUGGING_FACE_HUB_TOKEN", "b"}}, ""},
        {{{"HUGGING_FACE_HUB_TOKEN", "b"}, {"HUGGINGFACEHUB_API_TOKEN", "c"}}, "b"},
        {{{"HUGGINGFACEHUB_API_TOKEN", "c"}}, "c"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hubAccessToken(fixedEnvironment(c.variables)), c.token);
}

class HubRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        registry_.setBaseURL(hub_.base());
        context_.registry = &registry_;
        context_.session = &session_;
        context_.environment = fixedEnvironment({{"HF_TOKEN", "secret"}});
    }

    HubTestServer hub_;
    HubTestServer mirror_;  // another origin: a file store the hub redirects to
    ModelRegistry registry_{fixedEnvironment({})};
    HttpClient client_;
    DownloadSession session_{client_};
    HubContext context_;
};

TEST_F(HubRequestTest, TokenGoesToTheRegistryAndNotAcrossARedirect) {
    hub_.server().Get("/file", [&](const httplib::Request&, httplib::Response& response) {
        response.set_redirect(mirror_.url("/blob"), 302);
    });
    mirror_.server().Get("/blob", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("payload", "application/octet-stream");
    });
    auto response = authorizedHubGet(hub_.url("/file"), "fetchFile(file)", context_);
    ASSERT_TRUE(response) << response.error().description();
    EXPECT_EQ(response->status, 200);
    EXPECT_EQ(response->body, "payload");
    ASSERT_EQ(hub_.seen().size(), 1u);
    EXPECT_EQ(hub_.seen()[0].authorization, "Bearer secret");
    ASSERT_EQ(mirror_.seen().size(), 1u);
    EXPECT_FALSE(mirror_.seen()[0].hasAuthorization);
}

TEST_F(HubRequestTest, RelativeRedirectOnTheRegistryKeepsTheToken) {
    hub_.server().Get("/a", [](const httplib::Request&, httplib::Response& response) {
        response.status = 307;
        response.set_header("Location", "/b");
    });
    hub_.server().Get("/b", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("[]", "application/json");
    });
    auto response = authorizedHubGet(hub_.url("/a"), "x", context_);
    ASSERT_TRUE(response);
    ASSERT_EQ(hub_.seen().size(), 2u);
    EXPECT_EQ(hub_.seen()[1].path, "/b");
    EXPECT_EQ(hub_.seen()[1].authorization, "Bearer secret");
}

TEST_F(HubRequestTest, NoTokenForOtherHostsAndNoHeaderWithoutAToken) {
    mirror_.server().Get("/x", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("ok", "text/plain");
    });
    ASSERT_TRUE(authorizedHubGet(mirror_.url("/x"), "x", context_));
    context_.environment = fixedEnvironment({});
    hub_.server().Get("/x", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("ok", "text/plain");
    });
    ASSERT_TRUE(authorizedHubGet(hub_.url("/x"), "x", context_));
    EXPECT_FALSE(mirror_.seen().at(0).hasAuthorization);
    EXPECT_FALSE(hub_.seen().at(0).hasAuthorization);
}

TEST_F(HubRequestTest, RedirectLoopEndsWithAnError) {
    hub_.server().Get("/loop", [](const httplib::Request&, httplib::Response& response) {
        response.status = 302;
        response.set_header("Location", "/loop");
    });
    auto response = authorizedHubGet(hub_.url("/loop"), "x", context_);
    ASSERT_FALSE(response);
    EXPECT_EQ(response.error().general()->code, "redirect");
    EXPECT_EQ(hub_.seen().size(), static_cast<std::size_t>(kHubMaxRedirects + 1));
}

TEST_F(HubRequestTest, OfflineModeSendsNothing) {
    setHubOfflineMode(true);
    auto response = authorizedHubGet(hub_.url("/x"), "listTree(/x)", context_);
    setHubOfflineMode(false);
    ASSERT_FALSE(response);
    EXPECT_EQ(response.error(), HubError(DownloadError::networkDisabled("listTree(/x)")));
    EXPECT_TRUE(hub_.seen().empty());
}

TEST(HubUrlTest, PathOfAnAddress) {
    EXPECT_EQ(urlPathOf("https://hub.example:8443/api/models/a/b/tree/main?cursor=2"),
              "/api/models/a/b/tree/main");
}

}  // namespace
}  // namespace korvane::speech
