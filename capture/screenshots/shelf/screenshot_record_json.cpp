#include "capture/screenshots/shelf/screenshot_record_json.h"

#include <cctype>
#include <optional>

#include "core/time/iso8601.h"
#include "core/json/json.h"

namespace korvane {

namespace {

// Exactly "YYYY-MM-DDTHH:MM:SSZ": the stored form has whole seconds in UTC and nothing else.
std::optional<WallTime> recordDate(const nlohmann::json& value) {
    if (!value.is_string())
        return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    constexpr std::string_view shape = "dddd-dd-ddTdd:dd:ddZ";
    if (text.size() != shape.size())
        return std::nullopt;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        if (shape[i] == 'd' ? !digit : text[i] != shape[i])
            return std::nullopt;
    }
    return parseIso8601(text);
}

template <class T>
std::optional<T> field(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end())
        return std::nullopt;
    return jsonAs<T>(*found);
}

Unexpected<Error> unreadable(std::string_view key) {
    return fail("record",
                std::string("screenshot record without a readable \"") + std::string(key) + "\"");
}

}  // namespace

bool isPlainScreenshotFileName(std::string_view fileName) {
    return !fileName.empty() && fileName != "." && fileName.find('/') == std::string_view::npos &&
           fileName.find('\0') == std::string_view::npos &&
           fileName.find("..") == std::string_view::npos;
}

nlohmann::json encodeScreenshotRecord(const ScreenshotRecord& record) {
    nlohmann::json object = {
        {"id", record.id.toString()},
        {"date", formatIso8601(record.date)},
        {"mode", std::string(rawValue(record.mode))},
        {"pixelWidth", record.pixelWidth},
        {"pixelHeight", record.pixelHeight},
        {"scale", record.scale},
        {"fileName", record.fileName},
        {"revision", record.revision},
    };
    if (record.savedPath)
        object["savedPath"] = *record.savedPath;
    return object;
}

Result<ScreenshotRecord> decodeScreenshotRecord(const nlohmann::json& object) {
    if (!object.is_object())
        return fail("record", "screenshot record that is no JSON object");
    ScreenshotRecord record;
    const auto id = field<std::string>(object, "id");
    const std::optional<Uuid> parsedId = id ? Uuid::parse(*id) : std::nullopt;
    if (!parsedId)
        return unreadable("id");
    record.id = *parsedId;
    const auto date = object.find("date");
    const std::optional<WallTime> parsedDate =
        date == object.end() ? std::nullopt : recordDate(*date);
    if (!parsedDate)
        return unreadable("date");
    record.date = *parsedDate;
    const auto mode = field<std::string>(object, "mode");
    const std::optional<ScreenshotMode> parsedMode =
        mode ? screenshotModeFromRawValue(*mode) : std::nullopt;
    if (!parsedMode)
        return unreadable("mode");
    record.mode = *parsedMode;
    const auto width = field<std::int64_t>(object, "pixelWidth");
    if (!width)
        return unreadable("pixelWidth");
    record.pixelWidth = *width;
    const auto height = field<std::int64_t>(object, "pixelHeight");
    if (!height)
        return unreadable("pixelHeight");
    record.pixelHeight = *height;
    const auto scale = field<double>(object, "scale");
    if (!scale)
        return unreadable("scale");
    record.scale = *scale;
    const auto fileName = field<std::string>(object, "fileName");
    if (!fileName || !isPlainScreenshotFileName(*fileName))
        return unreadable("fileName");
    record.fileName = *fileName;
    if (const auto saved = object.find("savedPath"); saved != object.end() && !saved->is_null()) {
        if (!saved->is_string())
            return unreadable("savedPath");
        record.savedPath = saved->get<std::string>();
    }
    const auto revision = field<std::int64_t>(object, "revision");
    if (!revision)
        return unreadable("revision");
    record.revision = *revision;
    return record;
}

std::string encodeShelfFile(const std::vector<ScreenshotRecord>& records) {
    nlohmann::json array = nlohmann::json::array();
    for (const ScreenshotRecord& record : records)
        array.push_back(encodeScreenshotRecord(record));
    return dumpJson(array);
}

Result<DecodedShelfFile> decodeShelfFile(std::string_view text) {
    auto parsed = parseJson(text);
    if (!parsed)
        return fail(parsed.error());
    if (!parsed->is_array())
        return fail("shelf", "the screenshot shelf is no JSON array");
    DecodedShelfFile decoded;
    for (const nlohmann::json& entry : *parsed) {
        if (auto record = decodeScreenshotRecord(entry))
            decoded.records.push_back(std::move(record).value());
        else
            ++decoded.unreadable;
    }
    return decoded;
}

}  // namespace korvane
