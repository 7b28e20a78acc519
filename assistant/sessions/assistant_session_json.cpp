#include "assistant/sessions/assistant_session_json.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <utility>

#include "assistant/internal/json_text_writer.h"
#include "core/time/iso8601.h"
#include "core/json/json.h"
#include "core/http/url.h"
#include "meetings/calendar/calendar_event_text.h"
#include "settings/storage/raw_value.h"

namespace korvane {
namespace {

using Json = nlohmann::json;
using internal::JsonTextWriter;

// ---- Tables of the enumerations only this form writes -------------------------------------------

constexpr RawValueTable<AssistantSessionLine::Kind, 3> kLineKinds{{
    {AssistantSessionLine::Kind::you, "you"},
    {AssistantSessionLine::Kind::them, "them"},
    {AssistantSessionLine::Kind::screenshot, "screenshot"},
}};

constexpr const auto& kReplies = kCalendarRsvpTexts;
constexpr const auto& kBindings = kCalendarBindingTexts;

// ---- Writing ------------------------------------------------------------------------------------

// The instants the date reader takes: whole years 1678 to 2261, within the wall clock's range.
// An instant outside them (a sentinel such as the clock's largest value) is written as the
// nearest one inside, so that the writer never writes a date its own reader refuses.
WallTime readableDate(WallTime date) {
    static const WallTime earliest = *parseIso8601("1678-01-01T00:00:00Z");
    static const WallTime latest = *parseIso8601("2261-12-31T23:59:59Z");
    return std::clamp(date, earliest, latest);
}

void writeDate(JsonTextWriter& out, std::string_view key, WallTime date) {
    out.key(key);
    out.string(formatIso8601(readableDate(date)));
}

// A conference link is an absolute URL; the reader refuses any other text, so none is written.
bool isAbsoluteUrl(std::string_view text) {
    return urlPath(text).has_value();
}

void writeText(JsonTextWriter& out, std::string_view key, std::string_view text) {
    out.key(key);
    out.string(text);
}

void writeOptionalText(JsonTextWriter& out, std::string_view key,
                       const std::optional<std::string>& text) {
    if (text)
        writeText(out, key, *text);
}

void writeOptionalUuid(JsonTextWriter& out, std::string_view key, const std::optional<Uuid>& id) {
    if (id)
        writeText(out, key, id->toString());
}

void writeFlag(JsonTextWriter& out, std::string_view key, bool value) {
    out.key(key);
    out.boolean(value);
}

void writeTexts(JsonTextWriter& out, std::string_view key, const std::vector<std::string>& texts) {
    out.key(key);
    out.beginArray();
    for (const std::string& text : texts)
        out.string(text);
    out.endArray();
}

void writePerson(JsonTextWriter& out, const CalendarPerson& person) {
    out.beginObject();
    writeOptionalText(out, "name", person.name);
    writeText(out, "rsvp", rawValueIn(kReplies, person.rsvp));
    writeFlag(out, "isOrganizer", person.isOrganizer);
    writeFlag(out, "isCurrentUser", person.isCurrentUser);
    out.endObject();
}

void writeSnapshot(JsonTextWriter& out, const CalendarEventSnapshot& event) {
    out.beginObject();
    writeText(out, "seriesID", event.seriesID);
    writeOptionalText(out, "occurrenceID", event.occurrenceID);
    writeDate(out, "occurrenceStart", event.occurrenceStart);
    writeText(out, "title", event.title);
    writeDate(out, "start", event.start);
    writeDate(out, "end", event.end);
    writeFlag(out, "isRecurring", event.isRecurring);
    if (event.organizer) {
        out.key("organizer");
        writePerson(out, *event.organizer);
    }
    out.key("attendees");
    out.beginArray();
    for (const CalendarPerson& person : event.attendees)
        writePerson(out, person);
    out.endArray();
    if (event.conferenceURL && isAbsoluteUrl(*event.conferenceURL))
        writeText(out, "conferenceURL", *event.conferenceURL);
    writeText(out, "calendarTitle", event.calendarTitle);
    writeText(out, "binding", rawValueIn(kBindings, event.binding));
    writeDate(out, "capturedAt", event.capturedAt);
    out.endObject();
}

void writeMeetingSetup(JsonTextWriter& out, const AssistantMeetingSetup& setup) {
    out.beginObject();
    writeText(out, "notesFormat", rawValue(setup.notesFormat));
    if (setup.detectedFormat)
        writeText(out, "detectedFormat", rawValue(*setup.detectedFormat));
    writeText(out, "output", rawValue(setup.output));
    writeTexts(out, "guests", setup.guests);
    writeFlag(out, "guestsFromCalendar", setup.guestsFromCalendar);
    writeFlag(out, "guestsArePartial", setup.guestsArePartial);
    out.key("guestsInvited");
    out.integer(setup.guestsInvited);
    writeText(out, "role", setup.role);
    writeText(out, "background", setup.background);
    out.endObject();
}

void writeLine(JsonTextWriter& out, const AssistantSessionLine& line) {
    out.beginObject();
    writeText(out, "kind", rawValueIn(kLineKinds, line.kind));
    writeText(out, "text", line.text);
    writeDate(out, "date", line.date);
    writeOptionalUuid(out, "screenshotID", line.screenshotID);
    out.endObject();
}

void writeAnswer(JsonTextWriter& out, const AssistantSessionAnswer& answer) {
    out.beginObject();
    writeText(out, "text", answer.text);
    writeText(out, "model", answer.model);
    writeDate(out, "date", answer.date);
    writeOptionalText(out, "question", answer.question);
    writeOptionalText(out, "origin", answer.origin);
    writeOptionalUuid(out, "answerID", answer.answerID);
    writeOptionalUuid(out, "threadID", answer.threadID);
    if (answer.meetingOutput)
        writeText(out, "meetingOutput", rawValue(*answer.meetingOutput));
    writeOptionalText(out, "originalText", answer.originalText);
    if (answer.editedAt)
        writeDate(out, "editedAt", *answer.editedAt);
    out.endObject();
}

void writeRecord(JsonTextWriter& out, const AssistantSessionRecord& record) {
    out.beginObject();
    writeText(out, "id", record.id.toString());
    writeDate(out, "startedAt", record.startedAt);
    writeDate(out, "endedAt", record.endedAt);
    writeText(out, "scenario", rawValue(record.scenario));
    writeOptionalText(out, "templateName", record.templateName);
    out.key("lines");
    out.beginArray();
    for (const AssistantSessionLine& line : record.lines)
        writeLine(out, line);
    out.endArray();
    out.key("answers");
    out.beginArray();
    for (const AssistantSessionAnswer& answer : record.answers)
        writeAnswer(out, answer);
    out.endArray();
    writeOptionalText(out, "title", record.title);
    writeOptionalText(out, "generatedTitle", record.generatedTitle);
    writeOptionalText(out, "summary", record.summary);
    if (record.mode)
        writeText(out, "mode", rawValue(*record.mode));
    if (record.labels)
        writeTexts(out, "labels", *record.labels);
    writeOptionalText(out, "suggestedLabel", record.suggestedLabel);
    if (record.calendarEvent) {
        out.key("calendarEvent");
        writeSnapshot(out, *record.calendarEvent);
    }
    if (record.meetingSetup) {
        out.key("meetingSetup");
        writeMeetingSetup(out, *record.meetingSetup);
    }
    if (record.suggestedCalendarEvent) {
        out.key("suggestedCalendarEvent");
        writeSnapshot(out, *record.suggestedCalendarEvent);
    }
    out.endObject();
}

// ---- Reading ------------------------------------------------------------------------------------

// Reads the members of one JSON object, keeping the first thing that was wrong; after an error
// every read gives an empty value, and the caller reports error() once at the end.
class ObjectReader {
public:
    ObjectReader(const Json& object, std::string_view what) : object_(object), what_(what) {
        if (!object.is_object())
            fault("is not a JSON object");
    }

    bool ok() const { return !error_; }
    Unexpected<Error> error() const { return fail(*error_); }
    void fault(std::string_view problem) {
        if (!error_)
            error_ = Error{"invalid-session", std::string(what_) + " " + std::string(problem)};
    }
    void fault(std::string_view key, std::string_view problem) {
        fault("\"" + std::string(key) + "\" " + std::string(problem));
    }

    // The member's value; null when it is missing or null.
    const Json* find(std::string_view key) const {
        if (!ok())
            return nullptr;
        const auto found = object_.find(key);
        if (found == object_.end() || found->is_null())
            return nullptr;
        return &*found;
    }
    const Json* findRequired(std::string_view key) {
        const Json* value = find(key);
        if (!value)
            fault(key, "is missing");
        return value;
    }

    template <class T>
    T required(std::string_view key) {
        const Json* value = findRequired(key);
        return value ? as<T>(key, *value).value_or(T{}) : T{};
    }
    template <class T>
    std::optional<T> optional(std::string_view key) {
        const Json* value = find(key);
        return value ? as<T>(key, *value) : std::nullopt;
    }

    // A text read leniently by its table: an unknown text gives the first case.
    template <class E, std::size_t N>
    E lenient(std::string_view key, const Json& value, const RawValueTable<E, N>& table) {
        const auto text = as<std::string>(key, value);
        if (!text)
            return table[0].value;
        return caseForRawValue(table, *text).value_or(table[0].value);
    }
    // A text that must name one case of its table.
    template <class E, std::size_t N>
    E strict(std::string_view key, const Json& value, const RawValueTable<E, N>& table) {
        const auto text = as<std::string>(key, value);
        if (!text)
            return table[0].value;
        const auto found = caseForRawValue(table, *text);
        if (!found)
            fault(key, "names no known case");
        return found.value_or(table[0].value);
    }

    template <class T>
    std::optional<T> as(std::string_view key, const Json& value) {
        std::optional<T> read;
        if constexpr (std::is_same_v<T, std::string>) {
            // The document is the decoder's own and each value is read once: its texts are moved
            // out rather than copied.
            if (value.is_string())
                read = std::move(const_cast<Json&>(value).get_ref<std::string&>());
        } else {
            read = jsonAs<T>(value);
        }
        if (!read)
            fault(key, "has the wrong form");
        return read;
    }

private:
    const Json& object_;
    std::string_view what_;
    std::optional<Error> error_;
};

Result<CalendarPerson> readPerson(const Json& json) {
    ObjectReader in(json, "a calendar person");
    CalendarPerson person;
    person.name = in.optional<std::string>("name");
    if (const Json* rsvp = in.findRequired("rsvp"))
        person.rsvp = in.strict("rsvp", *rsvp, kReplies);
    person.isOrganizer = in.required<bool>("isOrganizer");
    person.isCurrentUser = in.required<bool>("isCurrentUser");
    if (!in.ok())
        return in.error();
    return person;
}

Result<CalendarEventSnapshot> readSnapshot(const Json& json) {
    ObjectReader in(json, "a calendar event");
    CalendarEventSnapshot event;
    event.seriesID = in.required<std::string>("seriesID");
    event.occurrenceID = in.optional<std::string>("occurrenceID");
    event.occurrenceStart = in.required<WallTime>("occurrenceStart");
    event.title = in.required<std::string>("title");
    event.start = in.required<WallTime>("start");
    event.end = in.required<WallTime>("end");
    event.isRecurring = in.optional<bool>("isRecurring").value_or(false);
    if (const Json* organizer = in.find("organizer")) {
        auto person = readPerson(*organizer);
        if (!person)
            return fail(person.error());
        event.organizer = std::move(*person);
    }
    if (const Json* attendees = in.find("attendees")) {
        if (!attendees->is_array())
            in.fault("attendees", "is not an array");
        else
            for (const Json& element : *attendees) {
                auto person = readPerson(element);
                if (!person)
                    return fail(person.error());
                event.attendees.push_back(std::move(*person));
            }
    }
    event.conferenceURL = in.optional<std::string>("conferenceURL");
    if (event.conferenceURL && !isAbsoluteUrl(*event.conferenceURL))
        in.fault("conferenceURL", "is not an absolute URL");
    event.calendarTitle = in.optional<std::string>("calendarTitle").value_or("");
    event.binding = CalendarBinding::matched;
    if (const Json* binding = in.find("binding"))
        event.binding = in.strict("binding", *binding, kBindings);
    event.capturedAt = in.optional<WallTime>("capturedAt").value_or(event.start);
    if (!in.ok())
        return in.error();
    return event;
}

Result<AssistantSessionLine> readLine(const Json& json) {
    ObjectReader in(json, "a transcript line");
    AssistantSessionLine line;
    if (const Json* kind = in.findRequired("kind"))
        line.kind = in.strict("kind", *kind, kLineKinds);
    line.text = in.required<std::string>("text");
    line.date = in.required<WallTime>("date");
    line.screenshotID = in.optional<Uuid>("screenshotID");
    if (!in.ok())
        return in.error();
    return line;
}

Result<AssistantSessionAnswer> readAnswer(const Json& json) {
    ObjectReader in(json, "an answer");
    AssistantSessionAnswer answer;
    answer.text = in.required<std::string>("text");
    answer.model = in.required<std::string>("model");
    answer.date = in.required<WallTime>("date");
    answer.question = in.optional<std::string>("question");
    answer.origin = in.optional<std::string>("origin");
    answer.answerID = in.optional<Uuid>("answerID");
    answer.threadID = in.optional<Uuid>("threadID");
    if (const Json* output = in.find("meetingOutput"))
        answer.meetingOutput =
            in.lenient("meetingOutput", *output, kAssistantMeetingOutputRawValues);
    answer.originalText = in.optional<std::string>("originalText");
    answer.editedAt = in.optional<WallTime>("editedAt");
    if (!in.ok())
        return in.error();
    return answer;
}

// Reads each element of the array member `key` with `read` into `into`.
template <class T, class Read>
std::optional<Error> readArray(ObjectReader& in, std::string_view key, std::vector<T>& into,
                               Read read) {
    const Json* array = in.findRequired(key);
    if (!array)
        return std::nullopt;
    if (!array->is_array()) {
        in.fault(key, "is not an array");
        return std::nullopt;
    }
    into.reserve(array->size());
    for (const Json& element : *array) {
        auto value = read(element);
        if (!value)
            return value.error();
        into.push_back(std::move(*value));
    }
    return std::nullopt;
}

Result<AssistantSessionRecord> readRecord(const Json& json) {
    ObjectReader in(json, "a session record");
    AssistantSessionRecord record;
    record.id = in.required<Uuid>("id");
    record.startedAt = in.required<WallTime>("startedAt");
    record.endedAt = in.required<WallTime>("endedAt");
    if (const Json* scenario = in.findRequired("scenario"))
        record.scenario = in.lenient("scenario", *scenario, kAssistantScenarioRawValues);
    record.templateName = in.optional<std::string>("templateName");
    if (auto failed = readArray(in, "lines", record.lines, readLine))
        return fail(*failed);
    if (auto failed = readArray(in, "answers", record.answers, readAnswer))
        return fail(*failed);
    record.title = in.optional<std::string>("title");
    record.generatedTitle = in.optional<std::string>("generatedTitle");
    record.summary = in.optional<std::string>("summary");
    if (const Json* mode = in.find("mode"))
        record.mode = in.lenient("mode", *mode, kAssistantModeRawValues);
    record.labels = in.optional<std::vector<std::string>>("labels");
    record.suggestedLabel = in.optional<std::string>("suggestedLabel");
    const std::array<std::pair<const char*, std::optional<CalendarEventSnapshot>*>, 2> events{{
        {"calendarEvent", &record.calendarEvent},
        {"suggestedCalendarEvent", &record.suggestedCalendarEvent},
    }};
    for (const auto& [key, field] : events) {
        if (const Json* event = in.find(key)) {
            auto snapshot = readSnapshot(*event);
            if (!snapshot)
                return fail(snapshot.error());
            *field = std::move(*snapshot);
        }
    }
    if (const Json* setup = in.find("meetingSetup")) {
        auto read = assistantMeetingSetupFromJson(*setup);
        if (!read)
            return fail(read.error());
        record.meetingSetup = std::move(*read);
    }
    if (!in.ok())
        return in.error();
    return record;
}

// Parses a whole document as parseJson does (no NUL byte, nothing after the value, at most
// kMaxJsonDepth levels), with the depth checked in one pass over the text beforehand rather than
// through parseJson's per-event parser callback, which slows the parse of a large archive more.
Result<Json> parseDocument(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\0')
            return fail("invalid-json", "The data is not valid JSON: a NUL byte");
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > kMaxJsonDepth)
                return fail("invalid-json", "The data is not valid JSON: nested too deep");
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    Json parsed = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded())
        return fail("invalid-json", "The data is not valid JSON");
    return parsed;
}

}  // namespace

std::string encodeAssistantSession(const AssistantSessionRecord& record) {
    std::string text;
    JsonTextWriter out(text);
    writeRecord(out, record);
    return text;
}

std::string encodeAssistantSessionArchive(const std::vector<AssistantSessionRecord>& records) {
    std::string text;
    JsonTextWriter out(text);
    out.beginArray();
    for (const AssistantSessionRecord& record : records)
        writeRecord(out, record);
    out.endArray();
    return text;
}

Result<AssistantSessionRecord> decodeAssistantSession(std::string_view json) {
    auto parsed = parseDocument(json);
    if (!parsed)
        return fail(parsed.error());
    return readRecord(*parsed);
}

Result<std::vector<AssistantSessionRecord>> decodeAssistantSessionArchive(std::string_view json) {
    auto parsed = parseDocument(json);
    if (!parsed)
        return fail(parsed.error());
    if (!parsed->is_array())
        return fail("invalid-session", "the session archive is not a JSON array");
    std::vector<AssistantSessionRecord> records;
    records.reserve(parsed->size());
    for (const Json& element : *parsed) {
        auto record = readRecord(element);
        if (!record)
            return fail(record.error());
        records.push_back(std::move(*record));
    }
    return records;
}

}  // namespace korvane
