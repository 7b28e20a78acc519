#include "island/views/system_monitor/monitor_drawing.h"

#include <algorithm>
#include <cmath>

namespace korvane {
namespace {

constexpr double kGroupGap = 8;
constexpr double kBarGap = 2;
constexpr double kSegmentGap = 2;
constexpr double kSparklineInset = 2.5;
constexpr double kSparklineGap = 6;

double unitClamp(double value) {
    return std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0;
}

}  // namespace

double coreBarWidth(std::size_t cores, std::size_t groups, double width) {
    if (cores == 0)
        return 0;
    const double gaps = kGroupGap * static_cast<double>(groups > 0 ? groups - 1 : 0) +
                        kBarGap * static_cast<double>(cores - groups);
    return std::min(std::max((width - gaps) / static_cast<double>(cores), 2.0), 10.0);
}

std::vector<CoreBar> coreBars(const std::vector<double>& coreLoads,
                              const std::vector<platform::CPUCoreKind>& coreKinds, double width,
                              double height) {
    // Past 43 cores the bars, at least 2 wide and 2 apart, would run out of the card: neighbours
    // then share a bar (the mean of their loads, the first one's kind).
    std::vector<double> loads = coreLoads;
    std::vector<platform::CPUCoreKind> kinds = coreKinds;
    if (coreLoads.size() > kMostCoreBars) {
        const std::size_t per = (coreLoads.size() + kMostCoreBars - 1) / kMostCoreBars;
        loads.clear();
        kinds.clear();
        for (std::size_t first = 0; first < coreLoads.size(); first += per) {
            const std::size_t last = std::min(first + per, coreLoads.size());
            double sum = 0;
            for (std::size_t i = first; i < last; ++i)
                sum += std::isfinite(coreLoads[i]) ? coreLoads[i] : 0;
            loads.push_back(sum / static_cast<double>(last - first));
            kinds.push_back(first < coreKinds.size() ? coreKinds[first]
                                                     : platform::CPUCoreKind::unknown);
        }
    }
    const auto kindOf = [&](std::size_t i) {
        return i < kinds.size() ? kinds[i] : platform::CPUCoreKind::unknown;
    };
    std::size_t groups = 0;
    for (std::size_t i = 0; i < loads.size(); ++i) {
        if (i == 0 || kindOf(i) != kindOf(i - 1))
            ++groups;
    }
    const double barWidth = coreBarWidth(loads.size(), groups, width);
    std::vector<CoreBar> bars;
    bars.reserve(loads.size());
    double x = 0;
    for (std::size_t i = 0; i < loads.size(); ++i) {
        if (i > 0)
            x += kindOf(i) != kindOf(i - 1) ? kGroupGap : kBarGap;
        const double fill = std::max(height * unitClamp(loads[i]), 2.0);
        bars.push_back(CoreBar{
            .track = {x, 0, barWidth, height},
            .fill = {x, height - fill, barWidth, fill},
            .efficiency = kindOf(i) == platform::CPUCoreKind::efficiency,
        });
        x += barWidth;
    }
    return bars;
}

std::vector<double> stackedSegmentWidths(const std::vector<double>& values, double total,
                                         double width) {
    std::vector<double> widths(values.size(), 0);
    if (!(total > 0))
        return widths;
    const auto positive = std::count_if(values.begin(), values.end(),
                                        [](double value) { return value > 0; });
    const double shared =
        std::max(width - kSegmentGap * static_cast<double>(std::max<long>(positive - 1, 0)), 0.0);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] > 0)
            widths[i] = shared * std::min(values[i] / total, 1.0);
    }
    return widths;
}

std::optional<double> meterFillWidth(std::optional<double> fraction, double width, double height) {
    if (!fraction)
        return std::nullopt;
    return std::max(height, width * unitClamp(*fraction));
}

Sparkline sparkline(const SystemHistory& history, const std::vector<SystemHistory::Field>& fields,
                    std::optional<double> fixedTop, double minimumTop, double width,
                    double height) {
    Sparkline chart;
    if (history.points.empty() || width <= 4 || height <= 4)
        return chart;
    const double newest = history.points.back().time;
    double top = minimumTop;
    if (fixedTop) {
        top = *fixedTop;
    } else {
        for (const SystemHistory::Field field : fields) {
            for (const SystemHistory::Point& point : history.points) {
                if (point.*field && std::isfinite(*(point.*field)))
                    top = std::max(top, *(point.*field));
            }
        }
    }
    if (!(top > 0))
        return chart;
    const double left = kSparklineInset;
    const double plotWidth = width - 2 * kSparklineInset;
    const double plotHeight = height - 2 * kSparklineInset;
    const double bottom = kSparklineInset + plotHeight;
    const double right = left + plotWidth;
    const auto mapped = [&](double time, double value) {
        return std::pair{right - (newest - time) / SystemHistory::kSpan * plotWidth,
                         bottom - unitClamp(value / top) * plotHeight};
    };
    chart.drawn = true;
    chart.left = left;
    chart.right = right;
    chart.bottom = bottom;
    chart.baselineY = bottom - 0.5;
    for (const SystemHistory::Field field : fields) {
        SparklineSeries series;
        const auto runs = history.segments(field, kSparklineGap);
        for (const auto& run : runs) {
            if (run.size() < 2)
                continue;
            SparklineRun drawn;
            for (const auto& [time, value] : run)
                drawn.points.push_back(mapped(time, value));
            series.runs.push_back(std::move(drawn));
        }
        if (!runs.empty() && runs.back().back().first == newest)
            series.newestDot = mapped(newest, runs.back().back().second);
        chart.series.push_back(std::move(series));
    }
    return chart;
}

}  // namespace korvane
