// The file types port's contract, over the sim and over the desktop's shared MIME database: the
// picture extensions a user meets are pictures' whatever their letter case, and other types,
// names without an extension and nonsense are not; the types a user meets are known by their
// names, and made-up names are not.

#include <gtest/gtest.h>

#include "platform/files/file_types.h"
#include "platform/linux/files/file_types_mime.h"
#include "platform/sim/files/file_types_sim.h"
#include "platform/testing/port_contract.h"

namespace korvane::platform {
namespace file_types_contract {

struct SimBackend {
    static constexpr const char* kName = "Sim";
    FileTypes& port() { return types; }
    FileTypesSim types;
};

struct MimeBackend {
    static constexpr const char* kName = "Mime";
    FileTypes& port() { return types; }
    FileTypesMime types;
};

template <class Backend>
using FileTypesContractTest = testing::PortContractTest<Backend>;
using Backends = ::testing::Types<SimBackend, MimeBackend>;
TYPED_TEST_SUITE(FileTypesContractTest, Backends, testing::BackendNames);

TYPED_TEST(FileTypesContractTest, PictureExtensionsNamePicturesAndNothingElseDoes) {
    for (const char* extension :
         {"png", "jpg", "JPG", "jpeg", "heic", "HEIC", "gif", "tiff", "webp", "bmp", "svg"})
        EXPECT_TRUE(this->port().isImageExtension(extension)) << extension;
    for (const char* extension : {"", "txt", "pdf", "mp4", "gz", "desktop", "nonsense", "a/png"})
        EXPECT_FALSE(this->port().isImageExtension(extension)) << '"' << extension << '"';
    // Asked again, the answer is the same (the adapter keeps it).
    EXPECT_TRUE(this->port().isImageExtension("png"));
    EXPECT_FALSE(this->port().isImageExtension("txt"));
}

TYPED_TEST(FileTypesContractTest, TheDatabaseKnowsTheTypesUsersMeetByName) {
    for (const char* type : {"application/pdf", "image/png", "video/mp4", "text/plain",
                             "application/zip", "application/octet-stream"})
        EXPECT_TRUE(this->port().isKnownType(type)) << type;
    for (const char* type :
         {"", "application/x-korvane-never-heard", "com.adobe.pdf", "pdf", "image/", "nonsense"})
        EXPECT_FALSE(this->port().isKnownType(type)) << '"' << type << '"';
}

}  // namespace file_types_contract
}  // namespace korvane::platform
