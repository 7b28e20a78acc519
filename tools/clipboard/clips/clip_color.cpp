#include "tools/clipboard/clips/clip_color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/text/ascii_text.h"
#include "core/text/unicode_text.h"
#include "tools/clipboard/clips/clip_text.h"

namespace korvane {

namespace {

constexpr std::size_t kMaxColorTextLength = 64;

// A whole argument as a decimal number in the C locale (exponents allowed), finite.
std::optional<double> decimalNumber(std::string_view text) {
    if (text.empty() || text.front() == ' ' || text.front() == '+')
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> numberWithin(std::string_view text, double lowest, double highest) {
    const auto value = decimalNumber(text);
    if (!value || *value < lowest || *value > highest)
        return std::nullopt;
    return value;
}

// A channel given as a percentage or as 0-255.
std::optional<double> rgbChannel(std::string_view argument) {
    if (argument.ends_with('%')) {
        argument.remove_suffix(1);
        const auto value = numberWithin(argument, 0, 100);
        return value ? std::optional(*value / 100) : std::nullopt;
    }
    const auto value = numberWithin(argument, 0, 255);
    return value ? std::optional(*value / 255) : std::nullopt;
}

std::optional<double> alphaValue(const std::optional<std::string>& argument) {
    if (!argument)
        return 1.0;
    std::string_view text = *argument;
    if (text.ends_with('%')) {
        text.remove_suffix(1);
        const auto value = numberWithin(text, 0, 100);
        return value ? std::optional(*value / 100) : std::nullopt;
    }
    return numberWithin(text, 0, 1);
}

std::optional<double> percentage(std::string_view argument) {
    if (!argument.ends_with('%'))
        return std::nullopt;
    argument.remove_suffix(1);
    const auto value = numberWithin(argument, 0, 100);
    return value ? std::optional(*value / 100) : std::nullopt;
}

struct ChannelsAndAlpha {
    std::vector<std::string> channels;
    std::optional<std::string> alpha;
};

std::optional<ChannelsAndAlpha> colorChannelsAndAlpha(const std::vector<std::string>& arguments) {
    if (arguments.size() == 3)
        return ChannelsAndAlpha{arguments, std::nullopt};
    if (arguments.size() == 4 && arguments[3] != "/")
        return ChannelsAndAlpha{{arguments.begin(), arguments.begin() + 3}, arguments[3]};
    if (arguments.size() == 5 && arguments[3] == "/")
        return ChannelsAndAlpha{{arguments.begin(), arguments.begin() + 3}, arguments[4]};
    return std::nullopt;
}

// 0 or more to round(min(c, 1) x 255), halves away from zero; negative or NaN to 0.
int byteOf(double component) {
    if (!(component >= 0))
        return 0;
    return static_cast<int>(std::round(std::min(component, 1.0) * 255));
}

void appendHexByte(std::string& text, int byte) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    text += kDigits[(byte >> 4) & 0xF];
    text += kDigits[byte & 0xF];
}

}  // namespace

std::optional<std::vector<std::string>> colorFunctionArguments(
    std::string_view text, const std::vector<std::string_view>& names) {
    for (const std::string_view name : names) {
        if (text.size() < name.size() + 2 || !text.starts_with(name) || text[name.size()] != '(' ||
            !text.ends_with(')')) {
            continue;
        }
        const std::string_view inner = text.substr(name.size() + 1, text.size() - name.size() - 2);
        std::vector<std::string> arguments;
        std::string piece;
        const auto flush = [&] {
            if (!piece.empty())
                arguments.push_back(std::move(piece));
            piece.clear();
        };
        for (const char c : inner) {
            if (c == '/') {
                flush();
                arguments.emplace_back("/");
            } else if (c == ',' || c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' ||
                       c == '\v') {
                flush();
            } else {
                piece += c;
            }
        }
        flush();
        return arguments;
    }
    return std::nullopt;
}

std::optional<ClipColor> ClipColor::fromText(std::string_view text) {
    // Every notation is ASCII, so a text of more than 64 bytes is never a colour.
    const std::string trimmed = trimmedWhitespace(text);
    if (trimmed.empty() || trimmed.size() > kMaxColorTextLength)
        return std::nullopt;
    const std::string lowered = asciiLowercased(trimmed);
    if (lowered.starts_with('#'))
        return fromHex(lowered);
    if (auto arguments = colorFunctionArguments(lowered, {"rgba", "rgb"}))
        return fromRgbArguments(*arguments);
    if (auto arguments = colorFunctionArguments(lowered, {"hsla", "hsl"}))
        return fromHslArguments(*arguments);
    return std::nullopt;
}

std::optional<ClipColor> ClipColor::fromHex(std::string_view hex) {
    if (hex.starts_with('#'))
        hex.remove_prefix(1);
    const std::size_t length = hex.size();
    if (length != 3 && length != 4 && length != 6 && length != 8)
        return std::nullopt;
    std::vector<int> bytes;
    const bool doubled = length <= 4;
    for (std::size_t i = 0; i < length; i += doubled ? 1 : 2) {
        const int high = hexDigitValue(hex[i]);
        const int low = hexDigitValue(doubled ? hex[i] : hex[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes.push_back(high * 16 + low);
    }
    ClipColor color{bytes[0] / 255.0, bytes[1] / 255.0, bytes[2] / 255.0, 1.0};
    if (bytes.size() == 4)
        color.alpha = bytes[3] / 255.0;
    return color;
}

std::optional<ClipColor> ClipColor::fromRgbArguments(const std::vector<std::string>& arguments) {
    const auto parts = colorChannelsAndAlpha(arguments);
    if (!parts)
        return std::nullopt;
    const auto red = rgbChannel(parts->channels[0]);
    const auto green = rgbChannel(parts->channels[1]);
    const auto blue = rgbChannel(parts->channels[2]);
    const auto alpha = alphaValue(parts->alpha);
    if (!red || !green || !blue || !alpha)
        return std::nullopt;
    return ClipColor{*red, *green, *blue, *alpha};
}

std::optional<ClipColor> ClipColor::fromHslArguments(const std::vector<std::string>& arguments) {
    const auto parts = colorChannelsAndAlpha(arguments);
    if (!parts)
        return std::nullopt;
    std::string_view hueText = parts->channels[0];
    if (hueText.ends_with("deg"))
        hueText.remove_suffix(3);
    const auto hue = decimalNumber(hueText);
    const auto saturation = percentage(parts->channels[1]);
    const auto lightness = percentage(parts->channels[2]);
    const auto alpha = alphaValue(parts->alpha);
    if (!hue || !saturation || !lightness || !alpha)
        return std::nullopt;
    // The CSS conversion from hue, saturation and lightness.
    const double h = std::fmod(std::fmod(*hue, 360.0) + 360.0, 360.0);
    const double s = *saturation;
    const double l = *lightness;
    const double a = s * std::min(l, 1 - l);
    const auto channel = [&](double n) {
        const double k = std::fmod(n + h / 30, 12.0);
        return l - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    return ClipColor{channel(0), channel(8), channel(4), *alpha};
}

std::string ClipColor::hexText() const {
    std::string text = "#";
    appendHexByte(text, byteOf(red));
    appendHexByte(text, byteOf(green));
    appendHexByte(text, byteOf(blue));
    if (alpha < 1)
        appendHexByte(text, byteOf(alpha));
    return text;
}

std::string ClipColor::rgbText() const {
    std::string text = "rgb(" + std::to_string(byteOf(red)) + " " + std::to_string(byteOf(green)) +
                       " " + std::to_string(byteOf(blue));
    if (alpha < 1)
        return text + " / " + std::to_string(static_cast<int>(std::round(alpha * 100))) + "%)";
    return text + ")";
}

}  // namespace korvane
