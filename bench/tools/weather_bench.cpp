// The weather reading's stored form: a full reading (31 hours, 10 days, an hour of minutes, three
// alerts) written to the bytes the settings store keeps and read back, as the store does after
// each reading and at the program's start (goal: the round trip under 2 ms).

#include <benchmark/benchmark.h>

#include <chrono>

#include "tools/weather/testing/weather_readings.h"
#include "tools/weather/weather_store_cache.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

// The test's full reading grown to a whole fetch's size.
WeatherSnapshot fullSizeReading() {
    const WallTime now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    WeatherSnapshot reading = testing::fullWeatherReading(now);
    const WeatherHour hour = reading.hours.back();
    const WeatherDay day = reading.days.front();
    const WeatherMinute minute = reading.minutes->front();
    const WeatherAlertInfo alert = reading.alerts->front();
    reading.hours.clear();
    reading.days.clear();
    reading.minutes->clear();
    reading.alerts->clear();
    for (int i = -1; i < 30; ++i) {
        reading.hours.push_back(hour);
        reading.hours.back().date = now + i * 1h;
    }
    for (int i = 0; i < 10; ++i) {
        reading.days.push_back(day);
        reading.days.back().date = now + i * 24h;
    }
    for (int i = 0; i < 60; ++i) {
        reading.minutes->push_back(minute);
        reading.minutes->back().date = now + i * 1min;
    }
    reading.alerts->assign(3, alert);
    return reading;
}

void BM_ReadingStoredAndReadBack(benchmark::State& state) {
    const WeatherStoreCache cache{fullSizeReading(),
                                  WeatherPlace{"Lisbon", 38.72, -9.14, std::nullopt}};
    for (auto _ : state) {
        auto bytes = encodeWeatherStoreCache(cache);
        auto read = decodeWeatherStoreCache(*bytes);
        if (!read || *read != cache)
            state.SkipWithError("the reading did not read back equal");
        benchmark::DoNotOptimize(read);
    }
    state.SetLabel(std::to_string(encodeWeatherStoreCache(cache)->size()) + " bytes");
}
BENCHMARK(BM_ReadingStoredAndReadBack)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane
