#include "dictation/engines/remote_model_address.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/text/unicode_text.h"
#include "core/http/url.h"
#include "dictation/engines/remote_endpoint.h"
#include "settings/engines/remote_model.h"

namespace korvane {
namespace {

// The last component of the Claude Code settings' project folder ("folder"), trailing "/" aside.
std::string claudeFolderName(const RemoteModel& model) {
    if (!model.claude)
        return {};
    const auto& claude = model.claude->json();
    const auto folder = claude.find("folder");
    if (folder == claude.end() || !folder->is_string())
        return {};
    std::filesystem::path path(folder->get<std::string>());
    if (!path.has_filename())
        path = path.parent_path();
    return path.filename().string();
}

}  // namespace

std::string remoteModelAddressLabel(const RemoteModel& model) {
    if (model.kind == RemoteModelKind::claudeCode)
        return claudeFolderName(model);
    const auto base = RemoteEndpoint{rawBaseURL(model.host, model.port)}.baseURL();
    if (const auto parts = base ? urlParts(*base) : std::nullopt)
        return parts->host + ":" + parts->port.value_or(std::to_string(model.port));
    std::string text = trimmedWhitespace(model.host);
    if (const auto scheme = text.find("://"); scheme != std::string::npos)
        text.erase(0, scheme + 3);
    while (!text.empty() && text.back() == '/')
        text.pop_back();
    return text + ":" + std::to_string(model.port);
}

}  // namespace korvane
