#pragma once

// WeatherProviderSim: a weather service of the test's own. It answers every request with the
// answer the test set (a reading of a sunny hour by default), counts the requests and remembers
// the last one. Safe from any thread, as the store's worker calls it. Test code only.

#include <mutex>
#include <optional>

#include "tools/weather/weather_provider.h"

namespace korvane::testing {

class WeatherProviderSim final : public WeatherProvider {
public:
    struct Request {
        double latitude = 0;
        double longitude = 0;
        WallTime hourlyStart;
        WallTime hourlyEnd;
    };

    using WeatherAnswer = Result<WeatherProviderAnswer, WeatherProviderError>;
    using PageAnswer = Result<std::string, WeatherProviderError>;

    void answerWith(WeatherAnswer answer) {
        std::lock_guard lock(mutex_);
        answer_ = std::move(answer);
    }
    void answerLegalPageWith(PageAnswer answer) {
        std::lock_guard lock(mutex_);
        page_ = std::move(answer);
    }
    int requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    int legalPageRequests() const {
        std::lock_guard lock(mutex_);
        return pageRequests_;
    }
    std::optional<Request> lastRequest() const {
        std::lock_guard lock(mutex_);
        return last_;
    }

    WeatherAnswer weather(double latitude, double longitude, WallTime hourlyStart,
                          WallTime hourlyEnd, const CancellationToken&) const override {
        std::lock_guard lock(mutex_);
        ++requests_;
        last_ = Request{latitude, longitude, hourlyStart, hourlyEnd};
        return answer_;
    }
    PageAnswer legalPage(const CancellationToken&) const override {
        std::lock_guard lock(mutex_);
        ++pageRequests_;
        return page_;
    }

private:
    mutable std::mutex mutex_;
    WeatherAnswer answer_{WeatherProviderAnswer{}};
    PageAnswer page_{std::string("https://weather.example.org/legal")};
    mutable int requests_ = 0;
    mutable int pageRequests_ = 0;
    mutable std::optional<Request> last_;
};

}  // namespace korvane::testing
