// The shared web request against stand-in servers on loopback: where its redirects may lead, and
// one time limit over the whole exchange however many redirects it holds. The limit's time is a
// clock the servers move as they answer, so that "a slow redirect" costs the test nothing.

#include "tools/web/web_service_request.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "core/http/http_client.h"
#include "core/testing/ctype_locale.h"
#include "core/testing/loopback_http_server.h"
#include "core/testing/loopback_listener.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

// A clock that stands still until a server's handler moves it; readable from any thread.
class SteppedClock final : public Clock {
public:
    WallTime now() const override { return WallTime{} + elapsed(); }
    MonotonicTime monotonicNow() const override { return MonotonicTime{} + elapsed(); }
    void advance(std::chrono::milliseconds by) { elapsed_ += by.count(); }

private:
    std::chrono::milliseconds elapsed() const { return std::chrono::milliseconds(elapsed_.load()); }
    std::atomic<std::int64_t> elapsed_{0};
};

void redirect(httplib::Response& response, const std::string& location) {
    response.status = 302;
    response.set_header("Location", location);
}

class WebServiceRequestTest : public ::testing::Test {
protected:
    Result<WebServiceAnswer> get(const std::string& path, WebServiceLimits limits) {
        return getWebService(http, service.url(path), {}, {}, limits);
    }

    HttpClient http;
    SteppedClock clock;
    std::atomic<int> elsewhereAsked{0};
    // Last, so that they stop before what their handlers use goes.
    testing::LoopbackHttpServer service;
    testing::LoopbackHttpServer elsewhere;
};

TEST_F(WebServiceRequestTest, ARedirectOffTheFirstOriginIsNotFollowedWhereTheServiceKeepsToIt) {
    elsewhere.server().Get("/.*", [this](const httplib::Request&, httplib::Response& response) {
        ++elsewhereAsked;
        response.set_content("elsewhere", "text/plain");
    });
    std::string location;
    service.server().Get("/start", [&](const httplib::Request&, httplib::Response& response) {
        redirect(response, location);
    });
    service.server().Get("/home", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("home", "text/plain");
    });
    const std::string otherPort = std::to_string(elsewhere.port());
    const std::string ownPort = std::to_string(service.port());
    const struct {
        const char* name;
        std::string location;
        const char* followedTo;
    } offOrigin[] = {
        {"another port", elsewhere.url("/data"), "elsewhere"},
        {"no scheme", "//127.0.0.1:" + otherPort + "/data", "elsewhere"},
        {"the own host as a user name", "http://127.0.0.1:" + ownPort + "@127.0.0.1:" + otherPort,
         "elsewhere"},
        {"another name of the same server", "http://localhost:" + ownPort + "/home", "home"},
    };
    for (const auto& c : offOrigin) {
        location = c.location;
        elsewhereAsked = 0;
        auto kept = get("/start", sameOriginOnly({}));
        ASSERT_FALSE(kept) << c.name;
        EXPECT_EQ(kept.error().code, "redirect") << c.name;
        for (const std::string& address : {otherPort, ownPort, std::string("127.0.0.1")})
            EXPECT_EQ(kept.error().message.find(address), std::string::npos) << c.name;
        EXPECT_EQ(elsewhereAsked.load(), 0) << c.name;

        // A service that does not keep to its host goes where it is sent.
        auto followed = get("/start", {});
        ASSERT_TRUE(followed) << c.name << ": " << followed.error().message;
        EXPECT_EQ(followed->body, c.followedTo) << c.name;
    }

    for (const std::string& within : {std::string("/home"), service.url("/home")}) {
        location = within;
        auto home = get("/start", sameOriginOnly({}));
        ASSERT_TRUE(home) << within << ": " << home.error().message;
        EXPECT_EQ(home->body, "home");
    }
}

TEST_F(WebServiceRequestTest, AnHttpsServiceNeverSendsTheRequestOnToThisComputerOrItsNetwork) {
    // The stand-in is a service of this computer (a printer's page, a debugger port); it counts
    // every request that reaches it.
    elsewhere.server().Get("/.*", [this](const httplib::Request&, httplib::Response& response) {
        ++elsewhereAsked;
        response.set_content("this computer", "text/plain");
    });
    const std::string port = std::to_string(elsewhere.port());
    // 127.0.0.1 as a loopback request may name it: these reach the stand-in.
    const std::vector<std::string> loopbackForms = {
        "http://127.0.0.1:" + port + "/admin",  "http://localhost:" + port + "/admin",
        "http://LocalHost:" + port + "/admin",  "http://127.1:" + port + "/admin",
        "http://2130706433:" + port + "/admin", "http://0177.0.0.1:" + port + "/admin",
        "http://0x7f.0.0.1:" + port + "/admin", "http://%31%32%37.0.0.1:" + port + "/admin",
    };
    std::vector<std::string> refused = loopbackForms;
    for (const std::string& form : std::vector<std::string>{
             "http://0:" + port + "/",
             "http://0.0.0.0:" + port + "/",
             "http://127.0.0.2:" + port + "/",
             "http://[::1]:" + port + "/",
             "http://[::ffff:127.0.0.1]:" + port + "/",
             "http://[::ffff:7f00:1]:" + port + "/",
             "//127.0.0.1:" + port + "/",
             "https://127.0.0.1:" + port + "/",
             "https://localhost/",
             "https://LOCALHOST./",
             "https://[::1]/",
             "https://2130706433/",
             "https://0177.0.0.1/",
             "https://0.0.0.0/",
             "https://10.0.0.1/",
             "https://192.168.1.1/",
             "https://172.16.0.1/",
             "https://169.254.169.254/latest/meta-data/",
             "https://[fe80::1%25eth0]/",
             "https://[fd00::1]/",
             "https://[::ffff:192.168.1.1]/",
             "https://192.0.0.170/",
             "https://198.18.0.1/",
             "https://[64:ff9b:1::c0a8:101]/",
             // Spellings the HTTP library maps to this computer or its network before it
             // resolves them.
             "https://１２７.０.０.１:631/",
             "https://①②⑦.0.0.1:" + port + "/",
             "https://127.0。0。1:" + port + "/",
             "https://¹²⁷.0.0.1:" + port + "/",
             "https://api.ⓛⓞⓒⓐⓛⓗⓞⓢⓣ:" + port + "/",
             "https://１９２.１６８.１.１/",
             "https://%EF%BC%91%EF%BC%92%EF%BC%97.0.0.1:" + port + "/",
             // Numbers with a final dot, names of one label to the resolver, which the local
             // network answers: not the public address the number would spell (1.201.195.138).
             "//30000010./",
             "https://0x1c9c38a./",
             "https://0162341612./",
             "https://nas./",
             "http://lyrics.example/plain",
         })
        refused.push_back(form);

    // The lyrics service on the internet answers with a redirect to `location`; any other address
    // is asked for real.
    std::string location;
    std::vector<std::string> asked;
    const WebServiceTransport transport =
        [&](const HttpRequest& request, const CancellationToken& token) -> Result<HttpResponse> {
        asked.push_back(request.url);
        if (request.url.starts_with("https://lyrics.example/")) {
            HttpResponse answer;
            answer.status = 302;
            answer.headers.set("Location", location);
            answer.finalUrl = request.url;
            return answer;
        }
        if (request.url.starts_with("https://other.example/")) {
            const std::string body = "other service";
            if (request.onData)
                request.onData(std::as_bytes(std::span(body)));
            HttpResponse answer;
            answer.status = 200;
            return answer;
        }
        return http.perform(request, token);
    };
    const std::string start = "https://lyrics.example/lyrics?artist=A&title=B";
    // Under the user's UTF-8 locale the library maps the spellings; under "C" it reads none.
    for (const char* locale : {"C.UTF-8", "C"}) {
        testing::CtypeLocale set(locale);
        ASSERT_TRUE(set.set()) << locale;
        for (const std::string& form : refused) {
            SCOPED_TRACE(form + " under " + locale);
            location = form;
            asked.clear();
            auto answer = getWebService(transport, start, {}, {});
            ASSERT_FALSE(answer);
            EXPECT_EQ(answer.error().code, "redirect");
            EXPECT_EQ(asked, std::vector<std::string>{start}) << "the redirect is never asked for";
            EXPECT_EQ(elsewhereAsked.load(), 0);
        }
    }

    // An https service may still send the request to another one on the internet.
    location = "https://other.example/lyrics";
    auto onward = getWebService(transport, start, {}, {});
    ASSERT_TRUE(onward) << onward.error().message;
    EXPECT_EQ(onward->body, "other service");

    // The forms do reach the stand-in: a request that began on loopback follows them there.
    service.server().Get("/start", [&](const httplib::Request&, httplib::Response& response) {
        redirect(response, location);
    });
    for (const std::string& form : loopbackForms) {
        SCOPED_TRACE(form);
        location = form;
        elsewhereAsked = 0;
        auto followed = getWebService(transport, service.url("/start"), {}, {});
        ASSERT_TRUE(followed) << followed.error().message;
        EXPECT_EQ(followed->body, "this computer");
        EXPECT_EQ(elsewhereAsked.load(), 1);
    }
}

TEST_F(WebServiceRequestTest, AfterAPublicHostNoConnectionGoesToThisComputerWhateverTheName) {
    // A service of this computer; it counts every connection made to it.
    testing::LoopbackListener listener;
    const std::string port = std::to_string(listener.port());
    // The services on the internet answer with redirects; "rebound.example" is a public name
    // whose resolver answers with this computer's address, which the real client is then asked
    // to connect to, as it would be once the name resolved.
    const std::map<std::string, std::string> redirects = {
        {"https://lyrics.example/start", "https://rebound.example:" + port + "/lyrics"},
        {"https://lyrics.example/via-other", "https://other.example/onward"},
        {"https://other.example/onward", "https://rebound.example:" + port + "/lyrics"},
    };
    const std::string rebound = "https://rebound.example:" + port;
    const WebServiceTransport transport =
        [&](const HttpRequest& request, const CancellationToken& token) -> Result<HttpResponse> {
        if (const auto to = redirects.find(request.url); to != redirects.end()) {
            HttpResponse answer;
            answer.status = 302;
            answer.headers.set("Location", to->second);
            answer.finalUrl = request.url;
            return answer;
        }
        HttpRequest resolved = request;
        if (resolved.url.starts_with(rebound))
            resolved.url = "https://127.0.0.1:" + port + resolved.url.substr(rebound.size());
        return http.perform(resolved, token);
    };
    const struct {
        const char* name;
        std::string start;
        bool connects;
    } chains[] = {
        {.name = "from a public host", .start = "https://lyrics.example/start", .connects = false},
        {.name = "through another public host",
         .start = "https://lyrics.example/via-other",
         .connects = false},
        // A stand-in on this computer may send the request to another of its services.
        {.name = "from this computer", .start = service.url("/start"), .connects = true},
    };
    service.server().Get("/start", [&](const httplib::Request&, httplib::Response& response) {
        redirect(response, rebound + "/lyrics");
    });
    for (const auto& chain : chains) {
        SCOPED_TRACE(chain.name);
        const int before = listener.connections();
        auto answer = getWebService(transport, chain.start, {}, {});
        ASSERT_FALSE(answer) << "the listener answers nothing";
        EXPECT_EQ(listener.connections(), before + (chain.connects ? 1 : 0));
        if (!chain.connects) {
            EXPECT_EQ(answer.error().code, "redirect");
            EXPECT_EQ(answer.error().message.find(port), std::string::npos);
        }
    }
}

TEST_F(WebServiceRequestTest, SlowRedirectsSpendTheOneLimitOfTheWholeExchange) {
    std::atomic<int> asked{0};
    // Each hop takes `hop` of the limit's time before it sends the request on; the fourth
    // request is answered at once, unless `hangAtTheEnd`.
    std::chrono::milliseconds hop = 7s;
    bool hangAtTheEnd = false;
    service.server().Get(R"(/hop/(\d))", [&](const httplib::Request& request,
                                               httplib::Response& response) {
        ++asked;
        const int n = std::stoi(request.matches[1]);
        if (n < 3) {
            clock.advance(hop);
            redirect(response, "/hop/" + std::to_string(n + 1));
            return;
        }
        if (hangAtTheEnd)
            service.waitForRelease(60s);
        response.set_content("answer", "text/plain");
    });
    const WebServiceLimits limits{.timeout = 20s, .clock = &clock};

    // Three redirects of 7 s leave nothing of 20 s for the answer: it is not asked for.
    auto spent = get("/hop/0", limits);
    ASSERT_FALSE(spent);
    EXPECT_EQ(spent.error().code, "timeout");
    EXPECT_EQ(asked.load(), 3);

    // Three of 6.6 s leave 200 ms, which a silent answer runs out.
    asked = 0;
    hop = 6600ms;
    hangAtTheEnd = true;
    auto silent = get("/hop/0", limits);
    ASSERT_FALSE(silent);
    EXPECT_EQ(silent.error().code, "timeout");
    EXPECT_EQ(asked.load(), 4);
    service.release();

    // Within the limit the answer comes through the redirects.
    asked = 0;
    hop = 1s;
    hangAtTheEnd = false;
    auto answered = get("/hop/0", limits);
    ASSERT_TRUE(answered) << answered.error().message;
    EXPECT_EQ(answered->body, "answer");
}

}  // namespace
}  // namespace korvane
