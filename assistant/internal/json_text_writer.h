#pragma once

// JsonTextWriter: writes compact JSON text straight into a string, keys in the order they are
// written, with no tree in between: the session archive (tens of megabytes) is encoded this way
// at about the cost of dumping a parsed document. Strings are escaped as nlohmann-json's dump
// escapes them ("\"", "\\", control characters as "\n" or "\u001f"; other characters, "/" and
// U+007F included, as they are), and bytes that are not valid UTF-8 become U+FFFD. The caller
// writes a well-formed sequence (a key before each member's value); nothing is checked. Not
// thread-safe; one writer per string.

#include <cstdint>
#include <string>
#include <string_view>

namespace korvane::internal {

// Appends `text` as a JSON string literal, quotes included.
void appendJsonString(std::string& out, std::string_view text);

class JsonTextWriter {
public:
    explicit JsonTextWriter(std::string& out) : out_(out) {}

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }

    // The key of the next member; its value follows.
    void key(std::string_view name) {
        separate();
        appendJsonString(out_, name);
        out_.push_back(':');
        needsComma_ = false;
    }
    void string(std::string_view text) {
        separate();
        appendJsonString(out_, text);
        needsComma_ = true;
    }
    void boolean(bool value) { raw(value ? "true" : "false"); }
    void integer(std::int64_t value) { raw(std::to_string(value)); }
    // Text that is already JSON (a value written elsewhere).
    void raw(std::string_view json) {
        separate();
        out_.append(json);
        needsComma_ = true;
    }

private:
    void separate() {
        if (needsComma_)
            out_.push_back(',');
    }
    void open(char bracket) {
        separate();
        out_.push_back(bracket);
        needsComma_ = false;
    }
    void close(char bracket) {
        out_.push_back(bracket);
        needsComma_ = true;
    }

    std::string& out_;
    bool needsComma_ = false;
};

}  // namespace korvane::internal
