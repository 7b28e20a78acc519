#include "dictation/polish/polish_engine_factory.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <optional>

#include "core/logger.h"
#include "core/text/unicode_text.h"
#include "dictation/engines/remote_endpoint.h"
#include "dictation/polish/builtin_polish_engine.h"
#include "dictation/polish/polish_engine_error.h"
#include "settings/app_settings.h"
#include "settings/engines/polish_engine_choice.h"

namespace korvane {
namespace {

// The engine of a choice with nothing behind it: every operation fails with notConfigured
// (with images, imagesUnsupported, as every engine's default does).
class MissingPolishEngine final : public TextPolishEngine {
public:
    void polish(std::string, Done done) override { done(notConfigured()); }
    void translate(std::string, std::string, Done done) override { done(notConfigured()); }
    void correct(std::string, Done done) override { done(notConfigured()); }
    void complete(ChatMessages, Done done) override { done(notConfigured()); }
    using TextPolishEngine::complete;

private:
    static Unexpected<Error> notConfigured() {
        return fail(polishEngineError(PolishEngineError::notConfigured));
    }
};

}  // namespace

PolishEngineFactory::PolishEngineFactory(const EngineSettings& settings,
                                         PolishEngineEnvironment environment)
    : settings_(settings), environment_(std::move(environment)) {}

std::shared_ptr<TextPolishEngine> PolishEngineFactory::makeEngine(std::string_view choiceID,
                                                                  Duration timeout) const {
    if (!usesRemoteEngine(choiceID)) {
        return std::make_shared<BuiltinPolishEngine>(
            *environment_.generator, *environment_.mainQueue, environment_.builtinModelInstalled);
    }
    const RemoteModel* model = remoteModel(choiceID);
    if (model && environment_.makeRemoteEngine) {
        // The `claude` tool starts slowly and reads files; it never gets less than 5 minutes.
        if (model->kind == RemoteModelKind::claudeCode)
            timeout = std::max<Duration>(timeout, std::chrono::seconds(300));
        if (auto engine = environment_.makeRemoteEngine(*model, timeout))
            return engine;
    }
    return std::make_shared<MissingPolishEngine>();
}

bool PolishEngineFactory::isReady(std::string_view choiceID) const {
    if (!usesRemoteEngine(choiceID))
        return environment_.builtinModelInstalled && environment_.builtinModelInstalled();
    const RemoteModel* model = remoteModel(choiceID);
    if (!model || !environment_.makeRemoteEngine)
        return false;
    return environment_.remoteModelConfigured ? environment_.remoteModelConfigured(*model)
                                              : remoteModelIsComplete(*model);
}

bool PolishEngineFactory::cleanupIsRemote() const {
    return usesRemoteEngine(settings_.cleanupEngineID.get());
}

bool PolishEngineFactory::translationIsRemote() const {
    return usesRemoteEngine(settings_.translationEngineID.get());
}

bool PolishEngineFactory::cleanupRunsOnThisMac() const {
    const std::string choice = settings_.cleanupEngineID.get();
    if (!usesRemoteEngine(choice))
        return true;
    const RemoteModel* model = remoteModel(choice);
    if (!model || model->kind != RemoteModelKind::openAICompatible)
        return false;
    return RemoteEndpoint::isLoopback(rawBaseURL(model->host, model->port));
}

const RemoteModel* PolishEngineFactory::remoteModel(std::string_view choiceID) const {
    const auto choice = PolishEngineChoice::fromID(choiceID);
    if (!choice.remoteID)
        return nullptr;
    const auto& models = settings_.remoteModels.get();
    const auto found = std::find_if(models.begin(), models.end(), [&](const RemoteModel& model) {
        return model.id == *choice.remoteID;
    });
    return found == models.end() ? nullptr : &*found;
}

bool usesRemoteEngine(std::string_view choiceID) {
    return !PolishEngineChoice::fromID(choiceID).isBuiltin();
}

bool remoteModelIsComplete(const RemoteModel& model) {
    if (trimmedWhitespace(model.name).empty())
        return false;
    if (model.kind == RemoteModelKind::claudeCode)
        return model.claude.has_value();
    return RemoteEndpoint{rawBaseURL(model.host, model.port)}.baseURL().has_value();
}

}  // namespace korvane
