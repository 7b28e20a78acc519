#include "core/json/json.h"

#include <fmt/core.h>

#include <exception>
#include <string>
#include <vector>

namespace korvane {
namespace {

// nlohmann's messages start with "[json.exception.parse_error.101] ", which is dropped, and end
// with "; last read: '...'", which is dropped too: it quotes the document (user content, possibly
// not UTF-8) into a message that gets logged and shown.
std::string_view describeParseError(std::string_view message) {
    if (!message.empty() && message.front() == '[') {
        const auto end = message.find("] ");
        if (end != std::string_view::npos)
            message.remove_prefix(end + 2);
    }
    const auto quoted = message.find("; last read:");
    if (quoted != std::string_view::npos)
        message = message.substr(0, quoted);
    return message;
}

}  // namespace

namespace {

// Builds the document as nlohmann's own parser does, but through its SAX interface, so that
// members the filter refuses are read past without being built, and the nesting limit is kept on
// what is built only. Stops (returns false) at the first error; the parser then returns false.
class FilteringBuilder {
public:
    using json = nlohmann::json;

    explicit FilteringBuilder(const JsonMemberFilter* takes) : takes_(takes) {}

    bool null() { return scalar(nullptr); }
    bool boolean(bool value) { return scalar(value); }
    bool number_integer(json::number_integer_t value) { return scalar(value); }
    bool number_unsigned(json::number_unsigned_t value) { return scalar(value); }
    bool number_float(json::number_float_t value, const json::string_t&) { return scalar(value); }
    bool string(json::string_t& value) { return scalar(std::move(value)); }
    bool binary(json::binary_t& value) { return scalar(json(std::move(value))); }

    bool start_object(std::size_t) { return open(json::object()); }
    bool start_array(std::size_t) { return open(json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool key(json::string_t& key) {
        if (skipping_ > 0)
            return true;
        if (takes_) {
            path_.push_back(key);
            if (!(*takes_)(path_)) {
                path_.pop_back();
                skipNext_ = true;
                return true;
            }
        }
        key_ = std::move(key);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const json::exception& error) {
        parseError = describeParseError(error.what());
        return false;
    }

    json root;
    // Why the build stopped: the parser's message, or the nesting went too deep.
    std::string parseError;
    bool tooDeep = false;

private:
    // A member the filter refused starts being skipped with its value.
    bool skipsThisValue() {
        if (!skipNext_)
            return false;
        skipNext_ = false;
        return true;
    }

    // Puts `value` where the parser stands: the root, the next element of the open array, or the
    // open object's member under the last key.
    json* place(json value) {
        if (stack_.empty()) {
            root = std::move(value);
            return &root;
        }
        json& container = *stack_.back();
        if (container.is_array()) {
            container.push_back(std::move(value));
            return &container.back();
        }
        json& member = container[key_];
        member = std::move(value);
        return &member;
    }

    // The key a member's value was placed under leaves the path once the value is complete.
    bool memberOfObject() const { return !stack_.empty() && stack_.back()->is_object(); }

    bool scalar(json value) {
        if (skipping_ > 0 || skipsThisValue())
            return true;
        const bool member = memberOfObject();
        place(std::move(value));
        if (member && takes_)
            path_.pop_back();
        return true;
    }

    bool open(json container) {
        if (skipping_ > 0 || skipsThisValue()) {
            ++skipping_;
            return true;
        }
        if (stack_.size() >= static_cast<std::size_t>(kMaxJsonDepth)) {
            tooDeep = true;
            return false;
        }
        keyed_.push_back(memberOfObject() && takes_);
        stack_.push_back(place(std::move(container)));
        return true;
    }

    bool close() {
        if (skipping_ > 0) {
            --skipping_;
            return true;
        }
        stack_.pop_back();
        if (keyed_.back())
            path_.pop_back();
        keyed_.pop_back();
        return true;
    }

    const JsonMemberFilter* takes_;
    std::vector<json*> stack_;
    // Whether each open container is a member, whose key stands on the path.
    std::vector<bool> keyed_;
    std::vector<std::string> path_;
    std::string key_;
    bool skipNext_ = false;
    // How deep inside a skipped value the parser stands.
    std::size_t skipping_ = 0;
};

Result<nlohmann::json> parseFiltered(std::string_view text, const JsonMemberFilter* takes) {
    // nlohmann-json stops at a NUL byte as if the text ended there, which would drop whatever
    // follows it. No JSON text holds one (inside strings it must be escaped).
    if (const auto nul = text.find('\0'); nul != std::string_view::npos) {
        return fail("invalid-json",
                    fmt::format("The data is not valid JSON: a NUL byte at offset {}", nul));
    }
    FilteringBuilder builder(takes);
    try {
        if (nlohmann::json::sax_parse(text.begin(), text.end(), &builder))
            return std::move(builder.root);
    } catch (const std::exception& error) {
        return fail("invalid-json", fmt::format("The data is not valid JSON: {}",
                                                describeParseError(error.what())));
    }
    if (builder.tooDeep) {
        return fail("invalid-json", fmt::format("The data is not valid JSON: nested deeper than {} "
                                                "levels",
                                                kMaxJsonDepth));
    }
    return fail("invalid-json",
                fmt::format("The data is not valid JSON: {}", builder.parseError));
}

}  // namespace

Result<nlohmann::json> parseJson(std::string_view text) {
    return parseFiltered(text, nullptr);
}

Result<nlohmann::json> parseJson(std::string_view text, const JsonMemberFilter& takes) {
    return parseFiltered(text, &takes);
}

std::string dumpJson(const nlohmann::json& value, bool pretty) {
    return value.dump(pretty ? 2 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace korvane
