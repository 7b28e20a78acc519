#pragma once

// Test doubles of the text engines: ScriptedPolishEngine records every call and answers at once
// with the result its script gives; ScriptedTextGenerator records the on-device generator's calls
// and holds their replies until the test answers them. Test code only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dictation/polish/local_text_generator.h"
#include "dictation/polish/text_polish_engine.h"

namespace korvane::testing {

struct EngineCall {
    std::string operation;  // "polish", "translate", "correct", "complete"
    std::string text;       // the text, or the user message of complete
    std::string system;     // the language name of translate, or the system message of complete
    std::size_t images = 0;  // the images sent with complete

    bool operator==(const EngineCall&) const = default;
};

class ScriptedPolishEngine final : public TextPolishEngine {
public:
    using Script = std::function<Result<std::string>(const EngineCall&)>;

    explicit ScriptedPolishEngine(Script script) : script_(std::move(script)) {}
    // Answers every call with `answer`.
    static Script answering(std::string answer) {
        return [answer = std::move(answer)](const EngineCall&) -> Result<std::string> {
            return answer;
        };
    }
    static Script failing(Error error) {
        return [error = std::move(error)](const EngineCall&) -> Result<std::string> {
            return fail(error);
        };
    }

    void polish(std::string text, Done done) override { answer({"polish", text, ""}, done); }
    void translate(std::string text, std::string name, Done done) override {
        answer({"translate", text, name}, done);
    }
    void correct(std::string text, Done done) override { answer({"correct", text, ""}, done); }
    void complete(ChatMessages messages, Done done) override {
        answer({"complete", messages.user, messages.system}, done);
    }
    // Images reach the script, which decides whether this engine can see them.
    void complete(ChatMessages messages, std::vector<EngineImage> images, Done done) override {
        answer({"complete", messages.user, messages.system, images.size()}, done);
    }

    std::vector<EngineCall> calls;

private:
    void answer(EngineCall call, const Done& done) {
        calls.push_back(call);
        done(script_(call));
    }
    Script script_;
};

class ScriptedTextGenerator final : public LocalTextGenerator {
public:
    struct Request {
        std::string system;
        std::string input;
        bool chat = false;  // generate(messages) rather than generate(systemPrompt, input)
        Reply reply;
    };

    void generate(std::string systemPrompt, std::string input, Reply reply) override {
        requests.push_back({std::move(systemPrompt), std::move(input), false, std::move(reply)});
    }
    void generate(ChatMessages messages, Reply reply) override {
        requests.push_back(
            {std::move(messages.system), std::move(messages.user), true, std::move(reply)});
    }

    // Answers the oldest request still waiting.
    void answerNext(std::optional<std::string> answer) {
        auto request = std::move(requests.at(answered));
        ++answered;
        request.reply(std::move(answer));
    }

    std::vector<Request> requests;
    std::size_t answered = 0;
};

}  // namespace korvane::testing
