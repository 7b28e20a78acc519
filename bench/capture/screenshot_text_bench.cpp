// Text recognition of a screenshot: a 1920 x 1080 picture of twenty lines of printed text (drawn
// by Qt off screen, encoded as PNG) read by Tesseract, as the screenshot tool reads a text
// capture or a shelf picture's text. The engine is made once before the timing, as the program
// keeps it; each iteration decodes the PNG and recognises the whole picture.

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/linux/media/text_recognizer_tesseract.h"

namespace korvane {
namespace screenshot_text_bench {

std::string printedScreen() {
    QImage image(1920, 1080, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font("Noto Sans");
    font.setPixelSize(28);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (int line = 0; line < 20; ++line)
        painter.drawText(80, 80 + 48 * line,
                         QString("Line %1: the quarterly figures were sent to the whole team "
                                 "on Tuesday morning.")
                             .arg(line + 1));
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toStdString();
}

void recognizeScreen(benchmark::State& state) {
    const std::string png = printedScreen();
    platform::TextRecognizerTesseract recognizer;
    if (!recognizer.recognizeText(png)) {
        state.SkipWithError("Tesseract read no text");
        return;
    }
    std::size_t characters = 0;
    for (auto _ : state) {
        const std::optional<std::string> text = recognizer.recognizeText(png);
        characters = text ? text->size() : 0;
        benchmark::DoNotOptimize(characters);
    }
    state.counters["characters"] = static_cast<double>(characters);
}
BENCHMARK(recognizeScreen)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

}  // namespace screenshot_text_bench
}  // namespace korvane

int main(int argc, char** argv) {
    // Text is drawn without a display.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
