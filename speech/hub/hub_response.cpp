#include "speech/hub/hub_response.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace korvane::speech {

namespace {

constexpr std::size_t kSniffLength = 512;
constexpr char32_t kReplacement = 0xFFFD;

// Decodes UTF-8. Strict decoding fails on the first bad sequence; lenient decoding puts U+FFFD in
// its place.
std::optional<std::u32string> decodeUtf8(std::string_view bytes, bool lenient) {
    std::u32string out;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        int length = 0;
        char32_t value = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            length = 1;
            value = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            value = lead & 0x1F;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            value = lead & 0x0F;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            value = lead & 0x07;
            minimum = 0x10000;
        }
        bool good = length > 0 && i + static_cast<std::size_t>(length) <= bytes.size();
        for (int k = 1; good && k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
            good = (next & 0xC0) == 0x80;
            value = (value << 6) | (next & 0x3F);
        }
        good =
            good && value >= minimum && value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF);
        if (!good) {
            if (!lenient)
                return std::nullopt;
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        out.push_back(value);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

bool isWhitespaceOrNewline(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

std::u32string trimmed(const std::u32string& text) {
    std::size_t start = 0;
    std::size_t end = text.size();
    while (start < end && isWhitespaceOrNewline(text[start]))
        ++start;
    while (end > start && isWhitespaceOrNewline(text[end - 1]))
        --end;
    return text.substr(start, end - start);
}

std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

bool beginsWithAscii(const std::u32string& text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char32_t c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = c - 'A' + 'a';
        if (c != static_cast<unsigned char>(prefix[i]))
            return false;
    }
    return true;
}

std::optional<WallTime> parseHttpDate(const std::string& text) {
    char weekday[4] = {};
    char month[4] = {};
    char zone[8] = {};
    int day = 0, year = 0, hour = 0, minute = 0, second = 0;
    int consumed = 0;
    if (std::sscanf(text.c_str(), "%3[A-Za-z], %2d %3[A-Za-z] %4d %2d:%2d:%2d %7s%n", weekday, &day,
                    month, &year, &hour, &minute, &second, zone, &consumed) != 8 ||
        static_cast<std::size_t>(consumed) != text.size()) {
        return std::nullopt;
    }
    if (std::string_view(zone) != "GMT" && std::string_view(zone) != "UTC")
        return std::nullopt;
    static constexpr std::array<std::string_view, 12> months = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    int monthIndex = -1;
    for (std::size_t i = 0; i < months.size(); ++i) {
        if (months[i] == month)
            monthIndex = static_cast<int>(i);
    }
    if (monthIndex < 0 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60)
        return std::nullopt;
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = monthIndex;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    const std::time_t seconds = ::timegm(&parts);
    return std::chrono::system_clock::from_time_t(seconds);
}

std::optional<std::int64_t> parseDecimal(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace

bool looksLikeHTML(std::string_view body) {
    const auto head = body.substr(0, kSniffLength);
    const auto text = trimmed(*decodeUtf8(head, /*lenient=*/true));
    return beginsWithAscii(text, "<!doctype html") || beginsWithAscii(text, "<html") ||
           beginsWithAscii(text, "<?xml");
}

HubResult<void> rejectHTMLListingBody(std::string_view body, std::string_view path) {
    const auto decoded = decodeUtf8(body.substr(0, kSniffLength), /*lenient=*/false);
    if (decoded) {
        const auto text = trimmed(*decoded);
        if (!text.empty() && text.front() == U'<') {
            return fail(HubError(DownloadError::htmlErrorResponse(
                std::string(path), encodeUtf8(std::u32string_view(text).substr(0, 100)))));
        }
        return {};
    }
    if (looksLikeHTML(body))
        return fail(HubError(DownloadError::htmlErrorResponse(std::string(path), "")));
    return {};
}

std::optional<double> retryAfterSeconds(const HttpHeaders& headers, WallTime now) {
    const auto value = headers.value("Retry-After");
    if (!value || value->empty())
        return std::nullopt;
    // The whole text must be a number: strtod itself would skip leading blanks.
    if (!std::isspace(static_cast<unsigned char>(value->front()))) {
        char* end = nullptr;
        const double number = std::strtod(value->c_str(), &end);
        if (end == value->c_str() + value->size())
            return std::isnan(number) || number < 0 ? 0.0 : number;
    }
    if (const auto date = parseHttpDate(*value)) {
        const double seconds = std::chrono::duration<double>(*date - now).count();
        return seconds < 0 ? 0.0 : seconds;
    }
    return std::nullopt;
}

std::optional<std::string> resumeValidator(const HttpHeaders& headers) {
    if (auto tag = headers.value("ETag"); tag && !tag->starts_with("W/"))
        return tag;
    return headers.value("Last-Modified");
}

TransferStart acceptTransferResponse(const HttpResponse& head,
                                     const std::filesystem::path& destination,
                                     std::int64_t resumeOffset,
                                     const std::function<void(const HttpResponse&)>& observer) {
    TransferStart start;
    if (head.status < 100)
        return start;  // not an HTTP answer: cancel
    if (observer)
        observer(head);
    if (head.status < 200 || head.status > 299) {
        start.kind = TransferStart::Kind::allowWithoutFile;
        return start;
    }
    auto handle = WriteHandle::open(destination);
    if (!handle) {
        start.kind = TransferStart::Kind::cancelWithError;
        start.error = handle.error();
        return start;
    }
    auto positioned = head.status == 206 ? handle->seekToEnd() : handle->truncate();
    if (!positioned) {
        start.kind = TransferStart::Kind::cancelWithError;
        start.error = positioned.error();
        return start;
    }
    start.startingBytes = head.status == 206 ? resumeOffset : 0;

    std::optional<std::int64_t> total;
    if (const auto range = head.headers.value("Content-Range")) {
        // "bytes 500-999/1000": the last non-empty piece after "/" is the complete length.
        std::string_view text(*range);
        while (!text.empty() && text.back() == '/')
            text.remove_suffix(1);
        const auto slash = text.rfind('/');
        const auto last = slash == std::string_view::npos ? text : text.substr(slash + 1);
        if (!last.empty())
            total = parseDecimal(last);
    }
    if (!total) {
        if (const auto length = head.headers.value("Content-Length")) {
            if (const auto bytes = parseDecimal(*length); bytes && *bytes >= 0)
                total = start.startingBytes + *bytes;
        }
    }
    start.expectedTotal = total.value_or(-1);
    start.handle.emplace(std::move(handle).value());
    start.kind = TransferStart::Kind::allowWithFile;
    return start;
}

}  // namespace korvane::speech
