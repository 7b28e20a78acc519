#include "core/http/http_headers.h"

#include <algorithm>

namespace korvane {

namespace {

char lowerAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool httpHeaderNameEquals(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lowerAsciiLetter(x) == lowerAsciiLetter(y);
           });
}

void HttpHeaders::add(std::string name, std::string value) {
    entries_.push_back({std::move(name), std::move(value)});
}

void HttpHeaders::set(std::string name, std::string value) {
    auto first = std::find_if(entries_.begin(), entries_.end(), [&](const HttpHeader& entry) {
        return httpHeaderNameEquals(entry.name, name);
    });
    if (first == entries_.end()) {
        add(std::move(name), std::move(value));
        return;
    }
    first->name = std::move(name);
    first->value = std::move(value);
    const std::string_view kept = first->name;
    entries_.erase(std::remove_if(std::next(first), entries_.end(),
                                  [&](const HttpHeader& entry) {
                                      return httpHeaderNameEquals(entry.name, kept);
                                  }),
                   entries_.end());
}

void HttpHeaders::remove(std::string_view name) {
    std::erase_if(entries_,
                  [&](const HttpHeader& entry) { return httpHeaderNameEquals(entry.name, name); });
}

std::optional<std::string> HttpHeaders::value(std::string_view name) const {
    for (const auto& entry : entries_) {
        if (httpHeaderNameEquals(entry.name, name))
            return entry.value;
    }
    return std::nullopt;
}

std::vector<std::string> HttpHeaders::values(std::string_view name) const {
    std::vector<std::string> found;
    for (const auto& entry : entries_) {
        if (httpHeaderNameEquals(entry.name, name))
            found.push_back(entry.value);
    }
    return found;
}

bool HttpHeaders::contains(std::string_view name) const {
    return value(name).has_value();
}

}  // namespace korvane
