#pragma once

// XSettingsBlob: writes settings in the XSETTINGS wire format, as a desktop's settings manager
// publishes them, for tests of the parser and of the adapters that read them. Test code only.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/linux/display/xsettings.h"

namespace korvane::platform::testing {

class XSettingsBlob {
public:
    explicit XSettingsBlob(bool bigEndian = false) : bigEndian_(bigEndian) {}

    XSettingsBlob& add(std::string name, XSettingValue value) {
        settings_.emplace_back(std::move(name), std::move(value));
        return *this;
    }

    std::vector<std::uint8_t> bytes() const {
        std::vector<std::uint8_t> out;
        out.push_back(bigEndian_ ? 1 : 0);
        out.resize(4, 0);
        card(out, 7, 4);  // serial
        card(out, static_cast<std::uint32_t>(settings_.size()), 4);
        for (const auto& [name, value] : settings_) {
            out.push_back(static_cast<std::uint8_t>(value.index()));
            out.push_back(0);
            card(out, static_cast<std::uint32_t>(name.size()), 2);
            text(out, name);
            card(out, 1, 4);  // last-change serial
            if (const auto* number = std::get_if<std::int32_t>(&value)) {
                card(out, static_cast<std::uint32_t>(*number), 4);
            } else if (const auto* string = std::get_if<std::string>(&value)) {
                card(out, static_cast<std::uint32_t>(string->size()), 4);
                text(out, *string);
            } else {
                const auto& colour = std::get<XSettingsColor>(value);
                for (std::uint16_t part : {colour.red, colour.green, colour.blue, colour.alpha})
                    card(out, part, 2);
            }
        }
        return out;
    }

private:
    void card(std::vector<std::uint8_t>& out, std::uint32_t value, int width) const {
        for (int i = 0; i < width; ++i) {
            const int shift = 8 * (bigEndian_ ? width - 1 - i : i);
            out.push_back(static_cast<std::uint8_t>(value >> shift));
        }
    }
    static void text(std::vector<std::uint8_t>& out, const std::string& value) {
        out.insert(out.end(), value.begin(), value.end());
        while (out.size() % 4 != 0)
            out.push_back(0);
    }

    bool bigEndian_;
    std::vector<std::pair<std::string, XSettingValue>> settings_;
};

}  // namespace korvane::platform::testing
