#pragma once

// WallpaperJourney: a journey on a desktop where the program draws the root window's picture
// itself, over a folder of one-colour pictures made in the journey's home: the settings store
// written before the program starts, and the desktop's colour read back from the X server where
// no window covers it, as one of the folder's colours or none.

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/journeys/testing/journey.h"

namespace korvane::journeys {

class WallpaperJourney : public Journey {
protected:
    struct Picture {
        std::string file;
        std::uint32_t rgb;
    };

    static constexpr std::uint32_t kRed = 0xd02828;
    static constexpr std::uint32_t kBlue = 0x2850d0;
    static constexpr std::uint32_t kGreen = 0x28b040;

    // ~/Pictures/Walls, where the pictures are made.
    std::filesystem::path walls() const;
    // Makes `pictures` in walls(), each `width` x `height` of its colour; fails the journey when
    // one cannot be written.
    void makePictures(const std::vector<Picture>& pictures, int width, int height);
    // Merges `values` into the program's settings store, as it keeps them (while it is not
    // running).
    void storeSettings(const nlohmann::json& values);

    // The desktop's colour three quarters down, `across` of the way from its left edge.
    std::optional<std::uint32_t> desktopColourAt(double across);
    // The picture the desktop shows in its middle: the colour of one of the made pictures, or
    // none of them.
    std::optional<std::uint32_t> shownPicture();
    bool showsPicture(std::uint32_t rgb, const std::string& what);
    // Whether `pixel` is `rgb`, each channel within 24.
    static bool near(std::uint32_t pixel, std::uint32_t rgb);

private:
    std::vector<std::uint32_t> colours_;
};

}  // namespace korvane::journeys
