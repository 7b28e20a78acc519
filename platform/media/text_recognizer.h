#pragma once

// TextRecognizer: reads the text in a picture (a screenshot's PNG, or any picture format the
// platform decodes). The lines are joined by line breaks and trimmed of surrounding white space;
// a picture without text, or bytes that are no picture, give none. Recognition takes a while
// (tenths of a second for a screen): call it off the main thread. Any thread; calls may run at
// once from several threads.

#include <optional>
#include <string>
#include <string_view>

namespace korvane::platform {

class TextRecognizer {
public:
    virtual ~TextRecognizer() = default;

    virtual std::optional<std::string> recognizeText(std::string_view picture) = 0;
};

}  // namespace korvane::platform
