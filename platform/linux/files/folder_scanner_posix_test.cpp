#include "platform/linux/files/folder_scanner_posix.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/testing/temp_folder.h"
#include "platform/linux/files/folder_events_inotify.h"
#include "platform/testing/gui_application.h"

namespace korvane::platform {
namespace {

const FolderItem* named(const std::vector<FolderItem>& items, const std::string& name) {
    for (const FolderItem& item : items) {
        if (item.name == name)
            return &item;
    }
    return nullptr;
}

TEST(FolderScannerPosixTest, ProbesFoldersFilesAndWhatIsNotThere) {
    korvane::testing::TempFolder folder;
    std::ofstream(folder.path() / "plain") << "x";
    std::filesystem::create_directory(folder.path() / "locked");
    ::chmod((folder.path() / "locked").c_str(), 0);
    FolderScannerPosix scanner;
    EXPECT_EQ(scanner.probe(folder.path()), FolderAccess::allowed);
    EXPECT_EQ(scanner.probe(folder.path() / "nothing"), FolderAccess::missing);
    EXPECT_EQ(scanner.probe(folder.path() / "plain" / "below"), FolderAccess::missing);
    EXPECT_EQ(scanner.probe(folder.path() / "plain"), FolderAccess::denied);
    if (::geteuid() != 0) {
        EXPECT_EQ(scanner.probe(folder.path() / "locked"), FolderAccess::denied);
        EXPECT_FALSE(scanner.list(folder.path() / "locked"));
    }
    ::chmod((folder.path() / "locked").c_str(), 0700);
}

TEST(FolderScannerPosixTest, ListsChildrenWithoutOpeningThemAndReadsTheirLinks) {
    korvane::testing::TempFolder folder;
    const auto report = folder.path() / "report.pdf";
    std::ofstream(report) << "%PDF-1.7";
    const std::string origin = "https://example.org/report.pdf";
    const bool attributes =
        ::setxattr(report.c_str(), "user.xdg.origin.url", origin.data(), origin.size(), 0) == 0;
    const std::string huge(70'000, 'a');
    std::ofstream(folder.path() / "big.bin") << "b";
    (void)::setxattr((folder.path() / "big.bin").c_str(), "user.xdg.origin.url", huge.data(),
                     huge.size(), 0);
    ASSERT_EQ(::mkfifo((folder.path() / "pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink("loop", folder.path() / "loop");
    std::filesystem::create_directory(folder.path() / "sub");
    {  // A sparse file of 50 GB costs its size only.
        std::ofstream sparse(folder.path() / "sparse.img");
    }
    ASSERT_EQ(::truncate((folder.path() / "sparse.img").c_str(), 50'000'000'000), 0);
    const std::string odd = std::string("bad\xff\nname.txt");
    std::ofstream(folder.path() / odd) << "z";

    FolderScannerPosix scanner;
    const auto items = scanner.list(folder.path());
    ASSERT_TRUE(items);
    EXPECT_EQ(items->size(), 6u);  // the link loop is left out
    const FolderItem* pdf = named(*items, "report.pdf");
    ASSERT_NE(pdf, nullptr);
    EXPECT_EQ(pdf->size, 8);
    EXPECT_EQ(pdf->mimeType, "application/pdf");
    if (attributes) {
        EXPECT_EQ(pdf->originUrl, origin);
    }
    EXPECT_FALSE(named(*items, "big.bin")->originUrl);
    EXPECT_EQ(named(*items, "pipe")->size, 0);
    EXPECT_TRUE(named(*items, "sub")->isDirectory);
    EXPECT_EQ(named(*items, "sparse.img")->size, 50'000'000'000);
    EXPECT_NE(named(*items, odd), nullptr);

    // Names only: every child, the link loop and the FIFO too, none of them opened.
    const auto names = scanner.names(folder.path());
    ASSERT_TRUE(names);
    EXPECT_EQ(names->size(), 7u);
    EXPECT_NE(std::find(names->begin(), names->end(), "loop"), names->end());
    EXPECT_NE(std::find(names->begin(), names->end(), odd), names->end());
    EXPECT_FALSE(scanner.names(folder.path() / "pipe"));
    EXPECT_FALSE(scanner.names(report));
    EXPECT_FALSE(scanner.names(folder.path() / "gone"));

    const auto status = scanner.status(report);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->size, 8);
    EXPECT_FALSE(scanner.status(folder.path() / "gone"));
}

bool waitFor(const std::function<bool()>& done) {
    return testing::processEventsUntil(done);
}

TEST(FolderEventsInotifyTest, ReportsChangesInsideAndTheFolderGoing) {
    testing::coreApplication();
    korvane::testing::TempFolder base;
    const auto folder = base.path() / "Downloads";
    std::filesystem::create_directory(folder);
    FolderEventsInotify events;
    std::vector<FolderEventSet> seen;
    auto watch = events.watch(folder, [&](FolderEventSet set) { seen.push_back(set); });
    ASSERT_TRUE(watch);
    EXPECT_FALSE(events.watch(base.path() / "missing", [](FolderEventSet) {}));

    {
        std::ofstream file(folder / "a.part");
        file << "piece";
        file.flush();
    }
    ASSERT_TRUE(waitFor([&] { return !seen.empty(); }));
    EXPECT_TRUE(seen.back().written);
    EXPECT_FALSE(seen.back().folderGone());

    // Writes into a file that stays open are not reported.
    std::ofstream open(folder / "b.part");
    ASSERT_TRUE(waitFor([&] { return seen.size() >= 2; }));
    seen.clear();
    open << std::string(4096, 'x');
    open.flush();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
    EXPECT_TRUE(seen.empty());
    open.close();
    ASSERT_TRUE(waitFor([&] { return !seen.empty(); }));  // closed after writing: one more look

    seen.clear();
    std::filesystem::rename(folder, base.path() / "Elsewhere");
    ASSERT_TRUE(waitFor(
        [&] { return std::any_of(seen.begin(), seen.end(), [](auto s) { return s.renamed; }); }));
    seen.clear();
    std::ofstream(base.path() / "Elsewhere" / "later") << "x";
    QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
    EXPECT_TRUE(seen.empty());
}

}  // namespace
}  // namespace korvane::platform
