#include "platform/linux/display/xsettings.h"

namespace korvane::platform {

namespace {

// Reads the format's fields in the byte order its first byte names, never past the end.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool readByteOrder() {
        const auto order = byte();
        if (!order || *order > 1)
            return false;
        bigEndian_ = *order == 1;
        return skip(3);
    }
    std::optional<std::uint8_t> byte() {
        if (bytes_.size() - at_ < 1)
            return std::nullopt;
        return bytes_[at_++];
    }
    std::optional<std::uint32_t> card(std::size_t width) {
        if (bytes_.size() - at_ < width)
            return std::nullopt;
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < width; ++i) {
            const std::uint32_t part = bytes_[at_ + (bigEndian_ ? i : width - 1 - i)];
            value = (value << 8) | part;
        }
        at_ += width;
        return value;
    }
    // `length` bytes of text, then padding up to a multiple of four.
    std::optional<std::string> text(std::uint32_t length) {
        const std::size_t padded = (static_cast<std::size_t>(length) + 3) / 4 * 4;
        if (bytes_.size() - at_ < padded)
            return std::nullopt;
        std::string value(reinterpret_cast<const char*>(bytes_.data() + at_), length);
        at_ += padded;
        return value;
    }
    bool skip(std::size_t count) {
        if (bytes_.size() - at_ < count)
            return false;
        at_ += count;
        return true;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    bool bigEndian_ = false;
};

enum : std::uint8_t { kInteger = 0, kString = 1, kColor = 2 };

std::optional<XSettingValue> readValue(Reader& reader, std::uint8_t type) {
    switch (type) {
        case kInteger:
            if (auto value = reader.card(4))
                return static_cast<std::int32_t>(*value);
            return std::nullopt;
        case kString: {
            const auto length = reader.card(4);
            if (!length)
                return std::nullopt;
            if (auto value = reader.text(*length))
                return std::move(*value);
            return std::nullopt;
        }
        case kColor: {
            XSettingsColor colour;
            for (std::uint16_t* part : {&colour.red, &colour.green, &colour.blue, &colour.alpha}) {
                const auto value = reader.card(2);
                if (!value)
                    return std::nullopt;
                *part = static_cast<std::uint16_t>(*value);
            }
            return colour;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::map<std::string, XSettingValue>> parseXSettings(
    std::span<const std::uint8_t> bytes) {
    Reader reader(bytes);
    if (!reader.readByteOrder() || !reader.card(4))
        return std::nullopt;  // byte order, serial
    const auto count = reader.card(4);
    if (!count)
        return std::nullopt;
    std::map<std::string, XSettingValue> settings;
    for (std::uint32_t i = 0; i < *count; ++i) {
        const auto type = reader.byte();
        if (!type || !reader.skip(1))
            return std::nullopt;
        const auto nameLength = reader.card(2);
        if (!nameLength)
            return std::nullopt;
        auto name = reader.text(*nameLength);
        if (!name || !reader.card(4))
            return std::nullopt;  // name, last-change serial
        auto value = readValue(reader, *type);
        if (!value)
            return std::nullopt;
        settings.insert_or_assign(std::move(*name), std::move(*value));
    }
    return settings;
}

}  // namespace korvane::platform
