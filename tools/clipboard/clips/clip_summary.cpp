#include "tools/clipboard/clips/clip_summary.h"

#include <unicode/locid.h>
#include <unicode/reldatefmt.h>
#include <unicode/unistr.h>

#include "core/format/format_locale.h"
#include "core/text/text_characters.h"
#include "tools/clipboard/clips/clip_color.h"

namespace korvane {

std::optional<std::string> clipSummaryText(const Clip& clip, std::size_t limit) {
    switch (clip.kind) {
        case ClipKind::text: {
            if (!clip.preview)
                return std::nullopt;
            const auto boundaries = characterBoundaries(*clip.preview, limit + 1);
            if (boundaries.size() <= limit + 1)
                return clip.preview;
            return clip.preview->substr(0, boundaries[limit]) + "…";
        }
        case ClipKind::link:
            return clip.link;
        case ClipKind::image:
            if (!clip.pixelWidth || !clip.pixelHeight)
                return std::nullopt;
            return std::to_string(*clip.pixelWidth) + " × " + std::to_string(*clip.pixelHeight);
        case ClipKind::files: {
            if (!clip.files)
                return std::nullopt;
            std::string joined;
            for (const std::string& path : *clip.files)
                joined += (joined.empty() ? "" : "\n") + path;
            return joined;
        }
        case ClipKind::color: {
            if (!clip.colorHex)
                return std::nullopt;
            if (const auto color = ClipColor::fromHex(*clip.colorHex))
                return *clip.colorHex + "  " + color->rgbText();
            return clip.colorHex;
        }
    }
    return std::nullopt;
}

std::string clipRelativeAgeText(WallTime date, WallTime now, std::string_view locale) {
    UErrorCode status = U_ZERO_ERROR;
    icu::RelativeDateTimeFormatter formatter(icu::Locale(resolvedFormatLocale(locale).c_str()),
                                             nullptr, UDAT_STYLE_SHORT,
                                             UDISPCTX_CAPITALIZATION_NONE, status);
    if (U_FAILURE(status))
        return {};
    const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(now - date).count();
    double amount = 0;
    URelativeDateTimeUnit unit = UDAT_REL_UNIT_SECOND;
    if (elapsed >= 60) {
        constexpr std::int64_t kMinute = 60, kHour = 3600, kDay = 86400;
        const struct {
            std::int64_t seconds;
            URelativeDateTimeUnit unit;
        } units[] = {{365 * kDay, UDAT_REL_UNIT_YEAR}, {30 * kDay, UDAT_REL_UNIT_MONTH},
                     {7 * kDay, UDAT_REL_UNIT_WEEK},   {kDay, UDAT_REL_UNIT_DAY},
                     {kHour, UDAT_REL_UNIT_HOUR},      {kMinute, UDAT_REL_UNIT_MINUTE}};
        for (const auto& candidate : units) {
            if (elapsed >= candidate.seconds) {
                amount = -static_cast<double>(elapsed / candidate.seconds);
                unit = candidate.unit;
                break;
            }
        }
    }
    icu::UnicodeString text;
    formatter.format(amount, unit, text, status);
    if (U_FAILURE(status))
        return {};
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}

}  // namespace korvane
