#pragma once

// The real engines that answer runs are tested over. LoopbackRemoteModel: an OpenAI-compatible
// remote model in the settings, served by a real HTTP server on loopback that answers scripted
// replies and keeps what it was sent. TinyLocalModel: the on-device engine over llama.cpp with a
// generated model, loaded on a queue the test drains. Test code only.

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "core/http/http_client.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/scheduling/serial_queue.h"
#include "core/testing/loopback_http_server.h"
#include "core/testing/temp_folder.h"
#include "dictation/engines/local/llama_polish_engine.h"
#include "dictation/engines/local/testing/tiny_gguf_model.h"
#include "dictation/engines/openai_compatible_engine.h"
#include "dictation/polish/builtin_polish_engine.h"
#include "platform/sim/system/secret_store_sim.h"
#include "settings/app_settings.h"
#include "settings/app_settings_assistant.h"
#include "settings/engines/polish_engine_choice.h"

namespace korvane::testing {

using EngineMaker =
    std::function<std::shared_ptr<TextPolishEngine>(std::string_view engineID, Duration timeout)>;

// A chat completion whose one choice says `content`.
inline std::string choiceReply(const std::string& content) {
    return nlohmann::json{{"choices", {{{"message", {{"content", content}}}}}}}.dump();
}

class LoopbackRemoteModel {
public:
    // What the server answers one request; status 0 hangs until the test ends.
    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
    };

    // Saves the model "qwen" served here in the settings.
    LoopbackRemoteModel(AppSettings& settings, Executor& mainQueue) : settings_(settings) {
        model.name = "qwen";
        model.host = "127.0.0.1";
        model.port = server.port();
        saveRemoteModel(settings, model);

        services_.transport = [this](const HttpRequest& request, const CancellationToken& token) {
            HttpRequest sent = request;
            {
                std::lock_guard lock(mutex_);
                timeouts_.push_back(std::chrono::duration_cast<std::chrono::milliseconds>(
                    request.totalTimeout.value_or(std::chrono::milliseconds(0))));
            }
            if (shortenTimeout)  // the smallest real wait in place of the engine's limit
                sent.totalTimeout = std::chrono::milliseconds(200);
            return client_.perform(sent, token);
        };
        services_.worker = &worker_;
        services_.mainQueue = &mainQueue;
        services_.secrets = &secrets;

        server.server().Post("/v1/chat/completions", [this](const httplib::Request& request,
                                                            httplib::Response& response) {
            Reply reply;
            {
                std::lock_guard lock(mutex_);
                bodies_.push_back(nlohmann::json::parse(request.body));
                authorizations_.push_back(request.get_header_value("Authorization"));
                reply = replies_.size() > 1 ? replies_.front() : replies_.back();
                if (replies_.size() > 1)
                    replies_.pop_front();
            }
            if (reply.status == 0) {
                server.waitForRelease();
                return;
            }
            response.status = reply.status;
            response.set_content(reply.body, reply.contentType);
        });
    }

    // "remote:" and the model's id.
    std::string engineID() const { return "remote:" + model.id.toString(); }

    // Makes the engine of a remote model in the settings, as the program's factory does.
    EngineMaker engineMaker() {
        return [this](std::string_view engineID, Duration timeout) {
            const auto found =
                remoteModel(settings_, *PolishEngineChoice::fromID(engineID).remoteID);
            return openAICompatibleEngineMaker(services_)(*found, timeout);
        };
    }

    // One reply per request, in order; the last one repeats.
    void script(std::deque<Reply> replies) {
        std::lock_guard lock(mutex_);
        replies_ = std::move(replies);
    }

    std::vector<nlohmann::json> bodies() const {
        std::lock_guard lock(mutex_);
        return bodies_;
    }
    std::size_t requestCount() const {
        std::lock_guard lock(mutex_);
        return bodies_.size();
    }
    // The user message of a request.
    std::string userMessage(std::size_t request) const {
        std::lock_guard lock(mutex_);
        return bodies_.at(request)["messages"][1]["content"].get<std::string>();
    }
    std::vector<std::string> authorizations() const {
        std::lock_guard lock(mutex_);
        return authorizations_;
    }
    // The time limit of each request as the engine set it.
    std::vector<std::chrono::milliseconds> timeouts() const {
        std::lock_guard lock(mutex_);
        return timeouts_;
    }

    LoopbackHttpServer server;
    platform::SecretStoreSim secrets;
    RemoteModel model;
    bool shortenTimeout = false;

private:
    AppSettings& settings_;
    HttpClient client_{"test.remote-answer-http"};
    SerialQueue worker_{"test.remote-answer"};
    OpenAICompatibleServices services_;

    mutable std::mutex mutex_;
    std::deque<Reply> replies_{{200, choiceReply("Fine.")}};
    std::vector<nlohmann::json> bodies_;
    std::vector<std::string> authorizations_;
    std::vector<std::chrono::milliseconds> timeouts_;
};

class TinyLocalModel {
public:
    TinyLocalModel() { writeTinyGgufModel(folder.path() / "tiny.gguf"); }

    // Makes the on-device engine over the model, whatever the engine id.
    EngineMaker engineMaker(Executor& mainQueue) {
        return [this, &mainQueue](std::string_view, Duration) {
            return std::make_shared<BuiltinPolishEngine>(engine, mainQueue, [] { return true; });
        };
    }

    TempFolder folder;
    // Where the model loads and runs.
    ManualExecutor queue;
    LlamaPolishEngine engine{queue, [this] {
                                 LlamaPolishEngineEnvironment environment;
                                 environment.selectedModel = [this] {
                                     return LocalModelSelection{
                                         .key = "tiny@1", .file = folder.path() / "tiny.gguf"};
                                 };
                                 return environment;
                             }()};
};

}  // namespace korvane::testing
