#include "settings/engines/remote_model.h"

#include "core/json/json.h"
#include "settings/storage/json_codec.h"

namespace korvane {
namespace {

// A member that is missing or null is absent; any other value must read as T.
template <class T>
Result<std::optional<T>> optionalMember(const nlohmann::json& object, std::string_view key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null())
        return std::optional<T>();
    auto value = jsonAs<T>(*found);
    if (!value)
        return jsonDecodeError("remote model field \"" + std::string(key) +
                               "\" has a value of the wrong kind");
    return std::optional<T>(std::move(*value));
}

}  // namespace

nlohmann::json toJson(const RemoteModel& model) {
    nlohmann::json json{
        {"id", model.id.toString()}, {"name", model.name},           {"host", model.host},
        {"port", model.port},        {"kind", rawValue(model.kind)},
    };
    if (model.contextWindow)
        json["contextWindow"] = *model.contextWindow;
    if (model.claude)
        json["claude"] = model.claude->json();
    return json;
}

Result<RemoteModel> remoteModelFromJson(const nlohmann::json& json) {
    if (!json.is_object())
        return jsonDecodeError("a remote model must be a JSON object");
    RemoteModel model;

    auto id = optionalMember<Uuid>(json, "id");
    auto name = optionalMember<std::string>(json, "name");
    auto host = optionalMember<std::string>(json, "host");
    auto port = optionalMember<std::int64_t>(json, "port");
    auto contextWindow = optionalMember<std::int64_t>(json, "contextWindow");
    auto kindText = optionalMember<std::string>(json, "kind");
    auto claude = optionalMember<nlohmann::json>(json, "claude");
    for (const Error* error :
         {id ? nullptr : &id.error(), name ? nullptr : &name.error(),
          host ? nullptr : &host.error(), port ? nullptr : &port.error(),
          contextWindow ? nullptr : &contextWindow.error(), kindText ? nullptr : &kindText.error(),
          claude ? nullptr : &claude.error()}) {
        if (error)
            return fail(*error);
    }

    model.id = id->value_or(Uuid::random());
    if (*name)
        model.name = **name;
    if (*host)
        model.host = **host;
    if (*port)
        model.port = **port;
    model.contextWindow = *contextWindow;
    if (*kindText) {
        const auto kind = remoteModelKindFromRawValue(**kindText);
        if (!kind)
            return jsonDecodeError("unknown remote model kind");
        model.kind = *kind;
    }
    if (*claude) {
        if (!(*claude)->is_object()) {
            return jsonDecodeError("the Claude Code settings must be a JSON object");
        }
        model.claude = std::move(*claude);
    }
    return model;
}

nlohmann::json JsonCodec<RemoteModel>::encode(const RemoteModel& model) {
    return toJson(model);
}

Result<RemoteModel> JsonCodec<RemoteModel>::decode(const nlohmann::json& json) {
    return remoteModelFromJson(json);
}

}  // namespace korvane
