// The text recogniser's contract, over the sim and over Tesseract, on pictures this test draws:
// printed lines come back as lines, and a blank picture or bytes that are no picture give no
// text. Tesseract reads them from a PNG drawn by Qt on the test's private X server.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <memory>
#include <optional>
#include <string>

#include "platform/linux/media/text_recognizer_tesseract.h"
#include "platform/sim/media/text_recognizer_sim.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/port_contract.h"

namespace korvane::platform {
namespace text_recognizer_contract {

// A PNG of `lines` printed black on white, one under the other, in a large sans-serif font.
std::string printedPng(const QStringList& lines) {
    QImage image(900, 120 + 90 * static_cast<int>(lines.size()), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font("Noto Sans");
    font.setPixelSize(48);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(60, 110 + 90 * i, lines[i]);
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toStdString();
}

std::string blankPng() {
    return printedPng({});
}

struct SimBackend {
    static constexpr const char* kName = "Sim";
    TextRecognizer& port() { return recognizer; }
    // The sim knows the text of the pictures it is told about.
    void learn(const std::string& png, const std::string& text) { recognizer.setText(png, text); }
    TextRecognizerSim recognizer;
};

struct TesseractBackend {
    static constexpr const char* kName = "Tesseract";
    std::string problem() const { return testing::guiApplicationOnPrivateDisplay(); }
    TextRecognizer& port() { return recognizer; }
    void learn(const std::string&, const std::string&) {}
    TextRecognizerTesseract recognizer;
};

template <class Backend>
class TextRecognizerContractTest : public testing::PortContractTest<Backend> {};

using Backends = ::testing::Types<SimBackend, TesseractBackend>;
TYPED_TEST_SUITE(TextRecognizerContractTest, Backends, testing::BackendNames);

TYPED_TEST(TextRecognizerContractTest, PrintedLinesComeBackAsLines) {
    if (const std::string problem = testing::guiApplicationOnPrivateDisplay(); !problem.empty())
        FAIL() << problem;
    const std::string png = printedPng({"Quarterly report 2026", "Island screenshot"});
    this->backend().learn(png, "Quarterly report 2026\nIsland screenshot");
    EXPECT_EQ(this->port().recognizeText(png),
              std::optional<std::string>("Quarterly report 2026\nIsland screenshot"));
}

TYPED_TEST(TextRecognizerContractTest, ABlankPictureOrNoPictureGivesNoText) {
    if (const std::string problem = testing::guiApplicationOnPrivateDisplay(); !problem.empty())
        FAIL() << problem;
    EXPECT_EQ(this->port().recognizeText(blankPng()), std::nullopt);
    EXPECT_EQ(this->port().recognizeText("not a picture at all"), std::nullopt);
    EXPECT_EQ(this->port().recognizeText(""), std::nullopt);
}

}  // namespace text_recognizer_contract
}  // namespace korvane::platform
