#pragma once

// TextPolishEngine: what every text engine does (the on-device model, an OpenAI-compatible
// server, the `claude` tool, or the missing engine that stands for an engine choice with nothing
// behind it). Each operation answers one text, or fails with an Error whose message is fit for
// the user (as a rule one made by polishEngineError()).
//
// The operations are asynchronous. They are called on the main thread and call `done` exactly
// once, on the main thread; an operation that can answer at once (a refused input) may call it
// before it returns. An engine value is made for one job and may be dropped once `done` ran.

#include <functional>
#include <string>
#include <vector>

#include "core/result.h"

namespace korvane {

// A system message and a user message, the chat the engines are asked to complete.
struct ChatMessages {
    std::string system;
    std::string user;

    bool operator==(const ChatMessages&) const = default;
};

// An image attached to a question: its encoded bytes and their type ("image/png").
struct EngineImage {
    std::string bytes;
    std::string mimeType;
};

class TextPolishEngine {
public:
    using Done = std::function<void(Result<std::string>)>;

    virtual ~TextPolishEngine() = default;

    // Cleans up a dictated text.
    virtual void polish(std::string text, Done done) = 0;
    // Translates `text` into the language named `languageName` (callers pass a
    // TranslationLanguage's promptName()).
    virtual void translate(std::string text, std::string languageName, Done done) = 0;
    // Corrects a selected text.
    virtual void correct(std::string text, Done done) = 0;
    // Answers a system message and a user message.
    virtual void complete(ChatMessages messages, Done done) = 0;
    // The same with image attachments. By default: with any image it fails with
    // imagesUnsupported at once, without images it is complete(messages).
    virtual void complete(ChatMessages messages, std::vector<EngineImage> images, Done done);
};

}  // namespace korvane
