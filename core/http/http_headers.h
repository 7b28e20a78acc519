#pragma once

// HttpHeaders: an ordered list of HTTP header fields. Names compare without regard to ASCII case,
// as HTTP requires, and a name may appear more than once (Set-Cookie, Link, Vary); the order of
// entries is kept, so request headers go out in the order they were added. A plain value type.

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

struct HttpHeader {
    std::string name;
    std::string value;

    bool operator==(const HttpHeader&) const = default;
};

// True when two header names are equal ignoring ASCII case.
bool httpHeaderNameEquals(std::string_view a, std::string_view b);

class HttpHeaders {
public:
    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<HttpHeader> entries) : entries_(entries) {}

    // Appends a field, keeping any earlier ones of the same name.
    void add(std::string name, std::string value);
    // Replaces every field of that name with one field, at the place of the first, or at the end.
    void set(std::string name, std::string value);
    void remove(std::string_view name);
    void clear() { entries_.clear(); }

    // The first value of `name`, or nothing when absent.
    std::optional<std::string> value(std::string_view name) const;
    // Every value of `name`, in order.
    std::vector<std::string> values(std::string_view name) const;
    bool contains(std::string_view name) const;

    const std::vector<HttpHeader>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    bool operator==(const HttpHeaders&) const = default;

private:
    std::vector<HttpHeader> entries_;
};

}  // namespace korvane
