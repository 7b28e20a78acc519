#include "assistant/diagrams/mermaid_export_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "core/testing/temp_folder.h"
#include "platform/sim/files/paths_sim.h"

namespace korvane {
namespace {
namespace fs = std::filesystem;

std::string contentOf(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

class MermaidExportFileTest : public ::testing::Test {
protected:
    fs::path exportsFolder() { return *paths.temporaryContentFolder() / "Korvane Diagrams"; }

    testing::TempFolder root;
    platform::PathsSim paths{root.path()};
};

TEST_F(MermaidExportFileTest, TheSameBytesLandAtOnePathAndAreWrittenOnce) {
    const auto first = exportMermaidFile(paths, "%PDF-1.4 one", "Diagram", "pdf");
    ASSERT_TRUE(first) << first.error().message;
    EXPECT_EQ(first->filename(), "Diagram.pdf");
    EXPECT_EQ(first->parent_path().parent_path(), exportsFolder());
    EXPECT_EQ(first->parent_path().filename().string().size(), 16u);
    EXPECT_EQ(contentOf(*first), "%PDF-1.4 one");
    // Every folder on the way is private, and nothing but the file is left in its folder.
    for (const fs::path& folder : {exportsFolder(), first->parent_path()}) {
        struct stat status {};
        ASSERT_EQ(::lstat(folder.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0700u) << folder;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(first->parent_path()), {}), 1);

    // Exporting again finds the file and leaves it be (a rewrite would restore this content).
    std::ofstream(*first, std::ios::binary | std::ios::trunc) << "kept";
    const auto again = exportMermaidFile(paths, "%PDF-1.4 one", "Diagram", "pdf");
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *first);
    EXPECT_EQ(contentOf(*again), "kept");

    const auto other = exportMermaidFile(paths, "%PDF-1.4 two", "Diagram", "pdf");
    ASSERT_TRUE(other);
    EXPECT_NE(other->parent_path(), first->parent_path());
    EXPECT_EQ(contentOf(*other), "%PDF-1.4 two");
}

// A link planted where the file goes is never written through nor handed out.
TEST_F(MermaidExportFileTest, ALinkOrAFolderInThePlaceOfTheFileIsRefused) {
    const auto placed = exportMermaidFile(paths, "png bytes", "Diagram", "png");
    ASSERT_TRUE(placed);
    const fs::path folder = placed->parent_path();
    fs::remove(*placed);
    const fs::path target = root.path() / "elsewhere";
    std::ofstream(target) << "not ours to overwrite";
    fs::create_symlink(target, *placed);

    const auto linked = exportMermaidFile(paths, "png bytes", "Diagram", "png");
    ASSERT_FALSE(linked);
    EXPECT_EQ(linked.error().code, "unsafe-file");
    EXPECT_EQ(contentOf(target), "not ours to overwrite");

    fs::remove(*placed);
    fs::create_directory(*placed);
    EXPECT_FALSE(exportMermaidFile(paths, "png bytes", "Diagram", "png"));
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(MermaidExportFileTest, AFolderOthersMayEnterOrALinkedFolderIsRefused) {
    ASSERT_TRUE(exportMermaidFile(paths, "a", "Diagram", "png"));
    fs::permissions(exportsFolder(), fs::perms::group_read | fs::perms::group_exec,
                    fs::perm_options::add);
    const auto open = exportMermaidFile(paths, "b", "Diagram", "png");
    ASSERT_FALSE(open);
    EXPECT_EQ(open.error().code, "unsafe-folder");

    fs::remove_all(exportsFolder());
    const fs::path shared = root.path() / "shared";
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms::owner_all, fs::perm_options::replace);
    fs::create_directory_symlink(shared, exportsFolder());
    const auto linked = exportMermaidFile(paths, "c", "Diagram", "png");
    ASSERT_FALSE(linked);
    EXPECT_EQ(linked.error().code, "unsafe-folder");
    EXPECT_TRUE(fs::is_empty(shared));
}

TEST_F(MermaidExportFileTest, NamesThatWouldLeaveTheFolderAreRefused) {
    for (const auto& [name, extension] :
         std::vector<std::pair<std::string, std::string>>{{"../Diagram", "pdf"},
                                                          {"..", "pdf"},
                                                          {"", "png"},
                                                          {"Diagram", "p/df"},
                                                          {"Diagram", ""},
                                                          {std::string("Dia\0gram", 8), "png"}}) {
        const auto result = exportMermaidFile(paths, "x", name, extension);
        ASSERT_FALSE(result) << name << "." << extension;
        EXPECT_EQ(result.error().code, "invalid-name");
    }
    EXPECT_FALSE(fs::exists(root.path() / "runtime" / "Diagram.pdf"));
}

}  // namespace
}  // namespace korvane
