#include "platform/linux/media/text_recognizer_tesseract.h"

#include <leptonica/allheaders.h>
#include <tesseract/baseapi.h>

#include "core/logger.h"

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

TextRecognizerTesseract::TextRecognizerTesseract() = default;

TextRecognizerTesseract::~TextRecognizerTesseract() {
    if (engine_)
        engine_->End();
}

std::optional<std::string> TextRecognizerTesseract::recognizeText(std::string_view picture) {
    using namespace text_recognizer_tesseract;
    if (picture.empty())
        return std::nullopt;
    std::unique_ptr<Pix, PixDeleter> pix(
        pixReadMem(reinterpret_cast<const l_uint8*>(picture.data()), picture.size()));
    if (!pix)
        return std::nullopt;

    std::lock_guard lock(mutex_);
    if (!engine_ && !engineFailed_) {
        auto engine = std::make_unique<tesseract::TessBaseAPI>();
        if (engine->Init(nullptr, "eng", tesseract::OEM_LSTM_ONLY) == 0) {
            engine_ = std::move(engine);
        } else {
            engineFailed_ = true;
            static const Logger log("app.korvane", "TextRecognition");
            log.error("Tesseract's English data is missing: no text can be recognised");
        }
    }
    if (!engine_)
        return std::nullopt;
    engine_->SetPageSegMode(tesseract::PSM_AUTO);
    engine_->SetImage(pix.get());
    const std::unique_ptr<char[]> text(engine_->GetUTF8Text());
    engine_->Clear();
    if (!text)
        return std::nullopt;
    std::string lines = joinedLines(text.get());
    if (lines.empty())
        return std::nullopt;
    return lines;
}

}  // namespace korvane::platform
