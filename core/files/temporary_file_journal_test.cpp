// The journal of temporary files written into folders the program does not own: a killed write's
// leftover is swept, and only it: a link, another's file of the same pattern, a file the program
// did not list and a write still under way all stay.

#include "core/files/temporary_file_journal.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/files/atomic_file.h"
#include "core/testing/temp_folder.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

TEST(TemporaryFileJournalTest, SweepsTheListedLeftoversOfKilledWritesAndNothingElse) {
    testing::TempFolder temp;
    const fs::path chosen = temp.path() / "Documents";  // the user's folder
    fs::create_directories(chosen);
    TemporaryFileJournal journal(temp.path() / "Korvane" / "export-temporaries");

    const fs::path killed = chosen / ".Sessions.txt.tmp-Ab12Cd";
    std::ofstream(killed) << std::string(1000, 'x');
    journal.add(killed);
    const fs::path unlisted = chosen / ".Sessions.txt.tmp-Zz99Yy";  // not the program's
    std::ofstream(unlisted) << "someone else's";
    const fs::path theirs = chosen / "notes.txt";
    std::ofstream(theirs) << "the user's";
    const fs::path linked = chosen / ".Sessions.txt.tmp-LiNk00";
    fs::create_symlink(theirs, linked);
    journal.add(linked);
    journal.add(theirs);  // listed, but no temporary file's name
    auto writing = AtomicFileWriter::open(chosen / "Sessions.txt");
    ASSERT_TRUE(writing && writing->append("half"));
    journal.add(writing->temporaryPath());
    EXPECT_EQ(fs::status(journal.file()).permissions() & fs::perms::all, fs::perms(0600));

    EXPECT_EQ(journal.sweep(), 1u);
    EXPECT_FALSE(fs::exists(killed));
    for (const fs::path& kept : {unlisted, theirs, writing->temporaryPath()})
        EXPECT_TRUE(fs::exists(kept)) << kept;
    EXPECT_TRUE(fs::is_symlink(linked));
    EXPECT_EQ(readFile(theirs).value(), "the user's");

    // The write still under way stays listed; once it is done the journal is empty and gone.
    ASSERT_TRUE(writing->commit());
    journal.remove(writing->temporaryPath());
    EXPECT_EQ(journal.sweep(), 0u);
    EXPECT_FALSE(fs::exists(journal.file()));
}

}  // namespace
}  // namespace korvane
