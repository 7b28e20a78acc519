#pragma once

// TextRecognizerSim: knows the text of the pictures a test gave it (by their exact bytes) and no
// other; counts the calls. Thread-safe, as the port is.

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/media/text_recognizer.h"

namespace korvane::platform {

class TextRecognizerSim final : public TextRecognizer {
public:
    void setText(std::string picture, std::string text) {
        std::lock_guard lock(mutex_);
        texts_[std::move(picture)] = std::move(text);
    }
    int calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }

    std::optional<std::string> recognizeText(std::string_view picture) override {
        std::lock_guard lock(mutex_);
        ++calls_;
        const auto found = texts_.find(std::string(picture));
        if (found == texts_.end() || found->second.empty())
            return std::nullopt;
        return found->second;
    }

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::string, std::less<>> texts_;
    int calls_ = 0;
};

}  // namespace korvane::platform
