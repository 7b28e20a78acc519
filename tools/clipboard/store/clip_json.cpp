#include "tools/clipboard/store/clip_json.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "core/json/json.h"
#include "core/time/iso8601.h"
#include "tools/clipboard/clips/clip_text.h"

namespace korvane {

namespace {

using OrderedJson = nlohmann::ordered_json;

template <class T>
void putOptional(OrderedJson& object, const char* key, const std::optional<T>& value) {
    if (value)
        object[key] = *value;
}

OrderedJson encodeSource(const ClipSource& source) {
    OrderedJson object = OrderedJson::object();
    putOptional(object, "bundleID", source.bundleID);
    putOptional(object, "name", source.name);
    object["isOtherDevice"] = source.isOtherDevice;
    return object;
}

OrderedJson encodeClip(const Clip& clip) {
    OrderedJson object = OrderedJson::object();
    object["id"] = clip.id.toString();
    object["kind"] = std::string(rawValue(clip.kind));
    object["firstCopiedAt"] = formatIso8601(clip.firstCopiedAt);
    object["lastCopiedAt"] = formatIso8601(clip.lastCopiedAt);
    object["isPinned"] = clip.isPinned;
    if (clip.source)
        object["source"] = encodeSource(*clip.source);
    if (clip.preview)
        object["preview"] = boundedClipPreview(*clip.preview);
    putOptional(object, "textLength", clip.textLength);
    putOptional(object, "link", clip.link);
    putOptional(object, "files", clip.files);
    putOptional(object, "colorHex", clip.colorHex);
    putOptional(object, "pixelWidth", clip.pixelWidth);
    putOptional(object, "pixelHeight", clip.pixelHeight);
    object["hasRichText"] = clip.hasRichText;
    object["byteCount"] = clip.byteCount;
    object["digest"] = clip.digest;
    return object;
}

// An optional key: missing or null reads as none; any other value must read as T.
template <class T>
bool readOptional(const nlohmann::json& object, const char* key, std::optional<T>& into) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null())
        return true;
    into = jsonAs<T>(*found);
    return into.has_value();
}

std::optional<ClipSource> decodeSource(const nlohmann::json& object) {
    if (!object.is_object())
        return std::nullopt;
    ClipSource source;
    const auto other = jsonGet<bool>(object, "isOtherDevice");
    if (!other || !readOptional(object, "bundleID", source.bundleID) ||
        !readOptional(object, "name", source.name)) {
        return std::nullopt;
    }
    source.isOtherDevice = *other;
    return source;
}

std::optional<Clip> decodeClip(const nlohmann::json& object) {
    if (!object.is_object())
        return std::nullopt;
    const auto id = jsonGet<Uuid>(object, "id");
    const auto kindText = jsonGet<std::string>(object, "kind");
    const auto kind = kindText ? clipKindFromRawValue(*kindText) : std::nullopt;
    const auto first = jsonGet<WallTime>(object, "firstCopiedAt");
    const auto last = jsonGet<WallTime>(object, "lastCopiedAt");
    const auto pinned = jsonGet<bool>(object, "isPinned");
    const auto rich = jsonGet<bool>(object, "hasRichText");
    const auto bytes = jsonGet<std::int64_t>(object, "byteCount");
    const auto digest = jsonGet<std::string>(object, "digest");
    if (!id || !kind || !first || !last || !pinned || !rich || !bytes || !digest)
        return std::nullopt;
    Clip clip;
    clip.id = *id;
    clip.kind = *kind;
    clip.firstCopiedAt = *first;
    clip.lastCopiedAt = *last;
    clip.isPinned = *pinned;
    clip.hasRichText = *rich;
    clip.byteCount = *bytes;
    clip.digest = *digest;
    if (const auto source = object.find("source"); source != object.end() && !source->is_null()) {
        clip.source = decodeSource(*source);
        if (!clip.source)
            return std::nullopt;
    }
    const bool optionalsRead = readOptional(object, "preview", clip.preview) &&
                               readOptional(object, "textLength", clip.textLength) &&
                               readOptional(object, "link", clip.link) &&
                               readOptional(object, "files", clip.files) &&
                               readOptional(object, "colorHex", clip.colorHex) &&
                               readOptional(object, "pixelWidth", clip.pixelWidth) &&
                               readOptional(object, "pixelHeight", clip.pixelHeight);
    if (!optionalsRead)
        return std::nullopt;
    if (clip.preview)
        clip.preview = boundedClipPreview(std::move(*clip.preview));
    return clip;
}

}  // namespace

std::string encodeClipsFile(const std::vector<Clip>& clips) {
    OrderedJson array = OrderedJson::array();
    for (const Clip& clip : clips)
        array.push_back(encodeClip(clip));
    return array.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

Result<DecodedClipsFile> decodeClipsFile(std::string_view text) {
    auto parsed = parseJson(text);
    if (!parsed)
        return fail(parsed.error());
    if (!parsed->is_array())
        return fail("clips", "the clip list is not a JSON array");
    DecodedClipsFile decoded;
    for (const auto& element : *parsed) {
        if (auto clip = decodeClip(element))
            decoded.clips.push_back(std::move(*clip));
        else
            ++decoded.unreadable;
    }
    return decoded;
}

}  // namespace korvane
