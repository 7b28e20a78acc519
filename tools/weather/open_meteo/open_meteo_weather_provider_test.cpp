// The forecast service's replies read into the provider's records, and its requests against a
// stand-in of the service on loopback: what one request asks for, what its statuses mean, and
// the replies that must fail whole (not JSON, text for numbers, too large, too slow, a redirect
// off its host) without the failure naming where the request went.

#include "tools/weather/open_meteo/open_meteo_weather_provider.h"

#include <gtest/gtest.h>

#include <atomic>
#include <nlohmann/json.hpp>

#include "core/http/http_client.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/testing/log_capture.h"
#include "core/testing/loopback_http_server.h"
#include "tools/weather/weather_access.h"
#include "tools/weather/open_meteo/open_meteo_reply.h"

namespace korvane {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

// 2026-03-20 12:00:00 UTC.
constexpr std::int64_t kNoon = 1'774'008'000;
const WallTime kNoonTime{std::chrono::seconds(kNoon)};

WallTime at(std::int64_t unixSeconds) {
    return WallTime{std::chrono::seconds(unixSeconds)};
}

// A reply of the service for noon: two hours, the second at night and in Fahrenheit, one day.
json noonReply() {
    return {
        {"timezone", "Europe/Lisbon"},
        {"current_units", {{"temperature_2m", "°C"}, {"wind_speed_10m", "km/h"}}},
        {"current",
         {{"time", kNoon},
          {"temperature_2m", 21.5},
          {"apparent_temperature", 20.0},
          {"relative_humidity_2m", 64},
          {"dew_point_2m", 12.1},
          {"uv_index", 5.6},
          {"wind_speed_10m", 14.4},
          {"wind_gusts_10m", nullptr},
          {"wind_direction_10m", 350},
          {"weather_code", 2},
          {"is_day", 1}}},
        {"hourly_units", {{"temperature_2m", "°F"}, {"snowfall", "cm"}, {"precipitation", "mm"}}},
        {"hourly",
         {{"time", {kNoon, kNoon + 3600, kNoon + 7200}},
          {"temperature_2m", {50.0, 41.0, nullptr}},
          {"weather_code", {61, 73, 0}},
          {"precipitation_probability", {40, nullptr, 0}},
          {"precipitation", {0.4, 0.0, 0.0}},
          {"snowfall", {0.0, 1.5, 0.0}},
          {"uv_index", {3.4, 0.0, 0.0}},
          {"is_day", {1, 0, 0}}}},
        {"daily",
         {{"time", {kNoon - 43200}},
          {"weather_code", {80}},
          {"temperature_2m_max", {24.0}},
          {"temperature_2m_min", {13.0}},
          {"precipitation_probability_max", {70}},
          {"sunrise", {kNoon - 20000}},
          {"sunset", {nullptr}},
          {"uv_index_max", {6.2}}}},
    };
}

Result<WeatherProviderAnswer> readNoon(const json& reply) {
    return openMeteoAnswer(reply.dump(), kNoonTime - 1h, kNoonTime + 30h);
}

TEST(OpenMeteoReplyTest, ReadsTheBlocksInTheirUnitsAndConditions) {
    auto answer = readNoon(noonReply());
    ASSERT_TRUE(answer) << answer.error().message;
    const WeatherProviderCurrent& now = answer->current;
    EXPECT_EQ(now.temperature.celsius(), 21.5);
    EXPECT_DOUBLE_EQ(now.humidity, 0.64);
    EXPECT_EQ(now.uvIndex, 6);
    EXPECT_EQ(now.uvCategoryDescription, "High");
    EXPECT_EQ(now.symbolName, "cloud.sun");
    EXPECT_EQ(now.conditionDescription, "Partly Cloudy");
    EXPECT_EQ(now.wind.speed.kilometresPerHour(), 14.4);
    EXPECT_FALSE(now.wind.gust) << "a null gust is none";
    EXPECT_EQ(now.wind.compassAbbreviation, "N");

    ASSERT_EQ(answer->hourly.size(), 2u) << "the hour without a temperature is left out";
    const WeatherProviderHour& rain = answer->hourly[0];
    EXPECT_EQ(rain.date, kNoonTime);
    EXPECT_DOUBLE_EQ(rain.temperature.celsius(), 10);
    EXPECT_EQ(rain.precipitation, "rain");
    EXPECT_DOUBLE_EQ(rain.precipitationChance, 0.4);
    EXPECT_EQ(rain.uvIndex, 3);
    const WeatherProviderHour& snow = answer->hourly[1];
    EXPECT_EQ(snow.symbolName, "cloud.snow");
    EXPECT_EQ(snow.precipitation, "snow");
    EXPECT_EQ(snow.precipitationChance, 0) << "no chance given reads as none";
    EXPECT_DOUBLE_EQ(snow.snowfallAmount.millimetres(), 15);

    ASSERT_EQ(answer->daily.size(), 1u);
    EXPECT_EQ(answer->daily[0].symbolName, "cloud.sun.rain");
    EXPECT_EQ(answer->daily[0].sunrise, at(kNoon - 20000));
    EXPECT_FALSE(answer->daily[0].sunset);
    EXPECT_FALSE(answer->minutes) << "the service has no minute forecast";
    EXPECT_FALSE(answer->alerts) << "nor alerts";
}

TEST(OpenMeteoReplyTest, KeepsOnlyTheHoursOfTheWindowOfAHugeReply) {
    json reply = noonReply();
    json times = json::array(), temperatures = json::array(), codes = json::array();
    for (int i = -5000; i < 5000; ++i) {
        times.push_back(kNoon + i * 3600);
        temperatures.push_back(10);
        codes.push_back(3);
    }
    reply["hourly"] = {{"time", times}, {"temperature_2m", temperatures}, {"weather_code", codes}};
    auto answer = readNoon(reply);
    ASSERT_TRUE(answer) << answer.error().message;
    ASSERT_EQ(answer->hourly.size(), 32u) << "from an hour back to 30 ahead, both ends in";
    EXPECT_EQ(answer->hourly.front().date, kNoonTime - 1h);
    EXPECT_EQ(answer->hourly.back().date, kNoonTime + 30h);
}

TEST(OpenMeteoReplyTest, AReplyThatDoesNotReadFailsWhole) {
    const struct {
        const char* name;
        std::string body;
    } cases[] = {
        {"not a number", R"({"current": {"temperature_2m": NaN}})"},
        {"not JSON at all", "<html>Service Unavailable</html>"},
        {"text for a number",
         [] {
             json reply = noonReply();
             reply["current"]["temperature_2m"] = "21.5";
             return reply.dump();
         }()},
        {"text in a column",
         [] {
             json reply = noonReply();
             reply["hourly"]["precipitation"][1] = "0.0";
             return reply.dump();
         }()},
        {"a number too large for a double",
         [] {
             std::string body = noonReply().dump();
             body.replace(body.find("21.5"), 4, "1e999");
             return body;
         }()},
        {"columns of different lengths",
         [] {
             json reply = noonReply();
             reply["hourly"]["weather_code"].erase(0);
             return reply.dump();
         }()},
        {"no current block",
         [] {
             json reply = noonReply();
             reply.erase("current");
             return reply.dump();
         }()},
        {"a unit it cannot read",
         [] {
             json reply = noonReply();
             reply["hourly_units"]["temperature_2m"] = "K";
             return reply.dump();
         }()},
    };
    for (const auto& c : cases) {
        auto answer = openMeteoAnswer(c.body, kNoonTime - 1h, kNoonTime + 30h);
        ASSERT_FALSE(answer) << c.name;
        EXPECT_EQ(answer.error().code, "bad-reply") << c.name;
    }
}

// The service's stand-in on loopback: /v1/forecast answers with `status` and `body`, or hangs
// until the test ends.
class OpenMeteoWeatherProviderTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.server().Get(
            "/v1/forecast", [this](const httplib::Request& request, httplib::Response& response) {
                ++requests;
                std::lock_guard lock(mutex);
                lastRequest = request;
                if (hang)
                    server.waitForRelease();
                if (!redirectTo.empty()) {
                    response.status = 302;
                    response.set_header("Location", redirectTo);
                    return;
                }
                if (huge) {
                    // Fifty megabytes, made as they are sent.
                    response.set_content_provider(
                        50 * 1024 * 1024, "application/json",
                        [](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                            const std::string chunk(std::min<std::size_t>(length, 64 * 1024), ' ');
                            (void)offset;
                            return sink.write(chunk.data(), chunk.size());
                        });
                    return;
                }
                response.status = status;
                response.set_content(body, "application/json");
            });
    }

    Result<WeatherProviderAnswer, WeatherProviderError> fetch(
        WebServiceLimits limits = {OpenMeteoWeatherProvider::kRequestLimit,
                                   OpenMeteoWeatherProvider::kReplyCap}) {
        OpenMeteoWeatherProvider provider(http, server.url(""), limits);
        return provider.weather(38.72, -9.14, kNoonTime - 1h, kNoonTime + 30h, {});
    }

    // The failure names neither where the request went nor what it asked.
    void expectNothingOfTheRequestIn(const WeatherProviderError& error) {
        for (const std::string& text : {error.description, error.domain})
            for (const char* secret : {"127.0.0.1", "38.72", "-9.14", "forecast"})
                EXPECT_EQ(text.find(secret), std::string::npos) << text;
    }

    HttpClient http;
    std::atomic<int> requests{0};
    std::mutex mutex;
    httplib::Request lastRequest;
    int status = 200;
    std::string body = noonReply().dump();
    bool hang = false;
    bool huge = false;
    std::string redirectTo;
    // Last, so that it stops (releasing a hanging answer) before what its handler reads goes.
    testing::LoopbackHttpServer server;
};

TEST_F(OpenMeteoWeatherProviderTest, AsksOnceForEveryPartAtThePlace) {
    auto answer = fetch();
    ASSERT_TRUE(answer) << answer.error().description;
    EXPECT_EQ(answer->current.temperature.celsius(), 21.5);
    EXPECT_EQ(requests.load(), 1);
    std::lock_guard lock(mutex);
    EXPECT_EQ(lastRequest.get_param_value("latitude"), "38.7200");
    EXPECT_EQ(lastRequest.get_param_value("longitude"), "-9.1400");
    EXPECT_EQ(lastRequest.get_param_value("timeformat"), "unixtime");
    EXPECT_EQ(lastRequest.get_param_value("timezone"), "auto");
    for (const char* block : {"current", "hourly", "daily"})
        EXPECT_NE(lastRequest.get_param_value(block).find("weather_code"), std::string::npos)
            << block;
}

TEST_F(OpenMeteoWeatherProviderTest, RefusalsAreThePermissionOtherStatusesTheServicesError) {
    using Case = WeatherProviderError::ServiceCase;
    const struct {
        int status;
        Case serviceCase;
    } cases[] = {{401, Case::permissionDenied},
                 {403, Case::permissionDenied},
                 {400, Case::other},
                 {503, Case::other}};
    for (const auto& c : cases) {
        status = c.status;
        body = R"({"error":true,"reason":"Latitude 38.72 is fine"})";
        auto answer = fetch();
        ASSERT_FALSE(answer) << c.status;
        EXPECT_EQ(answer.error().serviceCase, c.serviceCase) << c.status;
        EXPECT_EQ(answer.error().code, c.status);
        expectNothingOfTheRequestIn(answer.error());
    }
}

TEST_F(OpenMeteoWeatherProviderTest, TooLargeTooSlowOrUnreadableAnswersFailOutsideTheService) {
    body = "[1, 2";
    auto unreadable = fetch();
    ASSERT_FALSE(unreadable);
    EXPECT_EQ(unreadable.error().domain, "WeatherService.reply");

    body = noonReply().dump();
    huge = true;
    auto tooLarge = fetch();
    ASSERT_FALSE(tooLarge);
    EXPECT_EQ(tooLarge.error().domain, "HttpClient.too-large");
    EXPECT_FALSE(tooLarge.error().serviceCase);
    expectNothingOfTheRequestIn(tooLarge.error());

    huge = false;
    hang = true;
    auto tooSlow = fetch({100ms, OpenMeteoWeatherProvider::kReplyCap});
    ASSERT_FALSE(tooSlow);
    EXPECT_EQ(tooSlow.error().domain, "HttpClient.timeout");
    expectNothingOfTheRequestIn(tooSlow.error());
}

TEST_F(OpenMeteoWeatherProviderTest, ARedirectToAnotherHostFailsTheFetchWithoutGoingThere) {
    std::atomic<int> elsewhereAsked{0};
    testing::LoopbackHttpServer elsewhere;
    elsewhere.server().Get("/.*", [&](const httplib::Request&, httplib::Response& response) {
        ++elsewhereAsked;
        response.set_content(noonReply().dump(), "application/json");
    });
    redirectTo = elsewhere.url("/v1/forecast");
    OpenMeteoWeatherProvider provider(http, server.url(""));
    const ManualScheduler clock{kNoonTime};
    testing::LogCapture log("Weather");

    const auto outcome =
        WeatherAccess::weather(provider, WeatherPlace{"Lisbon", 38.72, -9.14, std::nullopt}, clock);
    EXPECT_EQ(outcome.kind, WeatherAccess::Outcome::Kind::failed);
    EXPECT_EQ(elsewhereAsked.load(), 0);
    ASSERT_EQ(log.lines().size(), 1u);
    const std::string line = log.lines()[0].message;
    EXPECT_NE(line.find("HttpClient.redirect"), std::string::npos) << line;
    for (const std::string& address :
         {std::string("127.0.0.1"), std::to_string(elsewhere.port()), std::to_string(server.port())})
        EXPECT_EQ(line.find(address), std::string::npos) << line;
}

TEST_F(OpenMeteoWeatherProviderTest, AnAddressThatIsNotSecureIsNotAsked) {
    OpenMeteoWeatherProvider provider(http, "http://weather.example.org");
    auto answer = provider.weather(38.72, -9.14, kNoonTime - 1h, kNoonTime + 30h, {});
    ASSERT_FALSE(answer);
    EXPECT_EQ(answer.error().domain, "HttpClient.refused");
    EXPECT_EQ(provider.weather(91, 0, kNoonTime, kNoonTime, {}).error().domain,
              "WeatherService.request");
    EXPECT_EQ(requests.load(), 0);
}

}  // namespace
}  // namespace korvane
