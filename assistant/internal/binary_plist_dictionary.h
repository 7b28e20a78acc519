#pragma once

// BinaryPlistDictionary: the top dictionary of a binary property list ("bplist00"), read without
// libplist, which trusts what the file says: a string's stated length against its bytes, a
// nesting as deep as the file likes (a list nested 100,000 deep ends the program's stack). Only
// the top dictionary is read, and of its values only numbers, data and texts: every offset,
// length and reference is checked against the bytes before it is followed, and nothing is
// followed into a deeper level.
//
// Plain value over the bytes, which must outlive it; any thread.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace korvane::internal {

class BinaryPlistDictionary {
public:
    // The dictionary at the top of `bytes`; none when they are not a whole binary property list
    // with a dictionary at the top whose keys are texts, each once.
    static std::optional<BinaryPlistDictionary> read(std::string_view bytes);

    bool contains(const std::string& key) const { return values_.contains(key); }
    // The value of `key` as a number (an integer or a real), as bytes (data) or as UTF-8 text (an
    // ASCII or UTF-16 string); none when the key is missing, its value has another kind or does
    // not read.
    std::optional<double> number(const std::string& key) const;
    std::optional<std::string> data(const std::string& key) const;
    std::optional<std::string> text(const std::string& key) const;

private:
    // Where each value's object begins.
    std::map<std::string, std::size_t> values_;
    std::string_view bytes_;
    std::size_t objectsEnd_ = 0;  // the offset table's start: no object reaches past it
};

}  // namespace korvane::internal
