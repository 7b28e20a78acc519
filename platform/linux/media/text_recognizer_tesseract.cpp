#include "platform/linux/media/text_recognizer_tesseract.h"

#include <leptonica/allheaders.h>
#include <tesseract/capi.h>

#include "core/logger.h"
#include "platform/linux/loaders/stack_libraries.h"

namespace korvane::platform {

namespace text_recognizer_tesseract {

// Line breaks between the lines Tesseract found, without the blank lines it puts between
// paragraphs or the white space around the whole.
std::string joinedLines(const std::string& text) {
    std::string out;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        const auto first = line.find_first_not_of(" \t\r\f\v");
        if (first != std::string::npos) {
            line = line.substr(first, line.find_last_not_of(" \t\r\f\v") - first + 1);
            if (!out.empty())
                out += '\n';
            out += line;
        }
        start = end + 1;
    }
    return out;
}

struct PixDeleter {
    void operator()(Pix* pix) const { pixDestroy(&pix); }
};

}  // namespace text_recognizer_tesseract

void TextRecognizerTesseract::EngineDeleter::operator()(tesseract::TessBaseAPI* engine) const {
    TessBaseAPIEnd(engine);
    TessBaseAPIDelete(engine);
}

TextRecognizerTesseract::TextRecognizerTesseract() = default;

TextRecognizerTesseract::~TextRecognizerTesseract() = default;

std::optional<std::string> TextRecognizerTesseract::recognizeText(std::string_view picture) {
    using namespace text_recognizer_tesseract;
    if (picture.empty() || !tesseractOpen())
        return std::nullopt;
    std::unique_ptr<Pix, PixDeleter> pix(
        pixReadMem(reinterpret_cast<const l_uint8*>(picture.data()), picture.size()));
    if (!pix)
        return std::nullopt;

    std::lock_guard lock(mutex_);
    if (!engine_ && !engineFailed_) {
        std::unique_ptr<tesseract::TessBaseAPI, EngineDeleter> engine(TessBaseAPICreate());
        if (TessBaseAPIInit2(engine.get(), nullptr, "eng", tesseract::OEM_LSTM_ONLY) == 0) {
            engine_ = std::move(engine);
        } else {
            engineFailed_ = true;
            static const Logger log("app.korvane", "TextRecognition");
            log.error("Tesseract's English data is missing: no text can be recognized");
        }
    }
    if (!engine_)
        return std::nullopt;
    TessBaseAPISetPageSegMode(engine_.get(), tesseract::PSM_AUTO);
    TessBaseAPISetImage2(engine_.get(), pix.get());
    const std::unique_ptr<char, decltype(&TessDeleteText)> text(
        TessBaseAPIGetUTF8Text(engine_.get()), &TessDeleteText);
    TessBaseAPIClear(engine_.get());
    if (!text)
        return std::nullopt;
    std::string lines = joinedLines(text.get());
    if (lines.empty())
        return std::nullopt;
    return lines;
}

}  // namespace korvane::platform
