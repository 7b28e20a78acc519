#pragma once

// IconTheme: the file of a named icon in the desktop's icon theme, looked up by the freedesktop
// icon theme rules: in the chosen theme, then the themes it inherits, then
// "hicolor", each theme's directories (from its index.theme: size, scale, type) searched for an
// icon of exactly the size asked, else the closest one; then the loose icons of the pixmaps
// folders. Each theme's index is read once, at most 1 MiB of it, and inheritance stops after
// 8 themes, so a broken or looping theme cannot hold a lookup up. Any thread, one at a time.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::platform {

// One theme's index.theme text: its directories and the themes it inherits.
struct IconThemeIndex {
    struct Directory {
        std::string path;
        int size = 0;
        int scale = 1;
        int minSize = 0;
        int maxSize = 0;
        int threshold = 2;
        std::string type = "Threshold";
    };
    std::vector<Directory> directories;
    std::vector<std::string> inherits;
};

IconThemeIndex parseIconThemeIndex(std::string_view text);

class IconTheme {
public:
    // `bases`: the folders holding themes, the first winning ("~/.icons", "<data>/icons");
    // `pixmaps`: the folders of loose icons.
    IconTheme(std::string theme, std::vector<std::filesystem::path> bases,
              std::vector<std::filesystem::path> pixmaps);
    // The folders of the process's home and XDG variables.
    static std::vector<std::filesystem::path> xdgBaseFolders();
    static std::vector<std::filesystem::path> xdgPixmapFolders();

    // The icon `name` (an icon name, or an absolute path to a picture) for `size` pixels at
    // `scale`; none when no theme or folder has it.
    std::optional<std::filesystem::path> find(std::string_view name, int size, int scale = 1);

private:
    struct Theme {
        // The theme's folder in each base folder that has it.
        std::vector<std::filesystem::path> roots;
        IconThemeIndex index;
    };

    // The theme of that name, read on first use; null when no base folder has its index.
    const Theme* theme(const std::string& name);
    std::optional<std::filesystem::path> lookup(const Theme& theme, std::string_view name, int size,
                                                int scale) const;
    std::optional<std::filesystem::path> inTheme(const std::string& name, std::string_view icon,
                                                 int size, int scale, int& themesLeft);

    std::string theme_;
    std::vector<std::filesystem::path> bases_;
    std::vector<std::filesystem::path> pixmaps_;
    std::map<std::string, std::optional<Theme>, std::less<>> themes_;
};

}  // namespace korvane::platform
