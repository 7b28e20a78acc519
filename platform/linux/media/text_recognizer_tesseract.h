#pragma once

// TextRecognizerTesseract: text recognition with Tesseract's LSTM engine and its English data
// (tesseract-ocr-eng), over pictures decoded by Leptonica (PNG, JPEG, TIFF, ...). Tesseract is
// opened and one engine made at the first call, then reused; calls take turns on it. Without the
// library or its language data every call gives none (logged once). Any thread.

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/media/text_recognizer.h"

namespace tesseract {
class TessBaseAPI;
}

namespace korvane::platform {

class TextRecognizerTesseract final : public TextRecognizer {
public:
    TextRecognizerTesseract();
    ~TextRecognizerTesseract() override;
    TextRecognizerTesseract(const TextRecognizerTesseract&) = delete;
    TextRecognizerTesseract& operator=(const TextRecognizerTesseract&) = delete;

    std::optional<std::string> recognizeText(std::string_view picture) override;

private:
    struct EngineDeleter {
        void operator()(tesseract::TessBaseAPI* engine) const;
    };

    std::mutex mutex_;
    std::unique_ptr<tesseract::TessBaseAPI, EngineDeleter> engine_;
    bool engineFailed_ = false;
};

}  // namespace korvane::platform
