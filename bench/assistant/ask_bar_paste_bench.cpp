// Pasting an 8,000 x 6,000 PNG (opaque, and with transparency) into the ask bar: the clipboard's
// bytes decoded by Qt and made into the bar's picture (kept at 4,096 pixels, the request image
// and the preview), as the paste key does. Reports the growth of the process's peak resident memory
// during the paste as a ratio to the decoded picture's size (four bytes a pixel); the goal is at
// most 2.

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <fstream>
#include <string>

#include "assistant/ask_bar/ask_bar.h"
#include "core/scheduling/manual_scheduler.h"
#include "platform/linux/media/picture_codec_qt.h"
#include "platform/sim/display/screen_grabber_sim.h"
#include "platform/sim/input/event_monitors_sim.h"
#include "platform/sim/input/pasteboard_sim.h"

namespace korvane {
namespace {

constexpr int kWidth = 8000;
constexpr int kHeight = 6000;

// A number of kB from /proc/self/status ("VmRSS", "VmHWM").
long statusKb(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key + ":", 0) == 0)
            return std::stol(line.substr(key.size() + 1));
    return -1;
}

// Starts the peak resident memory again from what is resident now.
void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// An opaque gradient, or one that fades to half transparent, as a screenshot with a translucent
// window shadow is.
std::string gradientPng(bool translucent) {
    QImage image(kWidth, kHeight, translucent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, kWidth, kHeight);
    gradient.setColorAt(0, Qt::darkBlue);
    gradient.setColorAt(1, translucent ? QColor(255, 255, 0, 128) : QColor(Qt::yellow));
    painter.fillRect(image.rect(), gradient);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes.toStdString();
}

void BM_PasteLargePng(benchmark::State& state) {
    ManualScheduler queue;
    platform::PasteboardSim pasteboard;
    platform::EventMonitorsSim monitors;
    platform::PictureCodecQt codec;
    platform::ScreenGrabberSim grabber;
    ScreenshotCaptureService screenshots(codec, grabber, queue, queue);
    AskBar bar(AskBarEnvironment{
        .mainQueue = queue,
        .pasteboard = pasteboard,
        .eventMonitors = monitors,
        .codec = codec,
        .screenshots = screenshots,
        .chatEngineID = [] { return std::string("remote:6F1C2B7E-52A0-4B5D-9A3E-0C8D1F2A3B4C"); },
        .ask = [](std::string, std::vector<AssistantScreenshot>) { return AskOutcome::accepted; },
        .makePanel = {},
    });
    pasteboard.writePng(gradientPng(state.range(0) != 0));
    const double decodedBytes = 4.0 * kWidth * kHeight;
    double worst = 0;
    for (auto _ : state) {
        bar.attachments.set({});
        resetPeak();
        const long before = statusKb("VmRSS");
        bar.attach(bar.clipboardImage());
        queue.runPending();
        const long peak = statusKb("VmHWM");
        worst = std::max(worst, (peak - before) * 1024.0 / decodedBytes);
        if (bar.attachments.get().size() != 1)
            state.SkipWithError("the picture was not attached");
    }
    state.counters["png_MB"] = static_cast<double>(pasteboard.png()->size()) / 1e6;
    state.counters["decoded_MB"] = decodedBytes / 1e6;
    state.counters["peak_over_decoded"] = worst;
}
BENCHMARK(BM_PasteLargePng)
    ->ArgName("translucent")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane
