/*
 * Checks the rights of the data folder and its files, and that replacing a file is not led astray
 * by what already lies under the temporary name. Each test works in a temporary folder with the
 * umask at 0, so tight rights can come only from the code under test and not from the settings of
 * whoever runs it.
 */
#include "platform/engine/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>

#include "platform/engine/data_folder.h"

namespace zidu {
namespace {

namespace fs = std::filesystem;

constexpr fs::perms kOwnerOnlyFolder = fs::perms::owner_all;
constexpr fs::perms kOwnerOnlyFile = fs::perms::owner_read | fs::perms::owner_write;

// The umask that lets everyone write whatever is created, for the length of a test.
class OpenUmask {
public:
    // The call sets the new mask and returns the one before, which the destructor puts back. The
    // mask is the whole process's, so it would otherwise carry over into later tests.
    OpenUmask() : kept_(::umask(0)) {}
    OpenUmask(const OpenUmask&) = delete;
    OpenUmask& operator=(const OpenUmask&) = delete;
    ~OpenUmask() { ::umask(kept_); }

private:
    mode_t kept_;
};

class FilesTest : public testing::Test {
protected:
    QTemporaryDir temporary;
    const fs::path root = temporary.path().toStdString();
    const OpenUmask umask;
};

TEST_F(FilesTest, APlayersFolderAndItsFilesAreTheOwnersOnlyUnderAnyUmask) {
    // Neither of the two folders exists yet, so both have to be created, and both with the owner's
    // rights only.
    const fs::path path = root / "home" / "zidu";
    {
        const DataFolder folder(path, Durability::Unsynced);
        folder.Replace("room-identity.json", "{}");
    }
    EXPECT_EQ(fs::status(root / "home").permissions(), kOwnerOnlyFolder);
    EXPECT_EQ(fs::status(path).permissions(), kOwnerOnlyFolder);
    EXPECT_EQ(fs::status(path / "room-identity.json").permissions(), kOwnerOnlyFile);

    // A folder chosen by the player is theirs to open up.
    fs::permissions(path, fs::perms::all);
    // Opening a folder that exists must not reset its rights.
    const DataFolder again(path, Durability::Unsynced);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::all);
}

TEST_F(FilesTest, AReplacementNeitherFollowsNorKeepsWhatLiesUnderItsTemporaryName) {
    const fs::path outside = root / "outside";
    ReplaceFile(outside, "the victim's", Durability::Unsynced);
    const DataFolder folder(root / "zidu", Durability::Unsynced);
    const fs::path file = folder.Path("room-identity.json");
    // The suffix is added to the file name itself; the / operator would make it an entry below the
    // file.
    const fs::path temporaryFile = fs::path(file) += ".new";

    // The first pass puts a link to the outside file under the temporary name, the second a plain
    // file with open rights. Neither may pass its target, content or rights on to the result.
    for (const bool link : {true, false}) {
        if (link) {
            fs::create_symlink(outside, temporaryFile);
        } else {
            // Left by a write that was cut off, with anyone's rights.
            ReplaceFile(temporaryFile, "half a sec", Durability::Unsynced);
            fs::permissions(temporaryFile, fs::perms::all);
        }
        folder.Replace("room-identity.json", R"({"secret": "s3cr3t"})");

        EXPECT_EQ(ReadFile(outside), "the victim's") << link;
        EXPECT_EQ(ReadFile(file), R"({"secret": "s3cr3t"})") << link;
        // Asks about the entry itself and not what it points to, so a link moved into place would
        // be noticed.
        EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::regular) << link;
        EXPECT_EQ(fs::status(file).permissions(), kOwnerOnlyFile) << link;
        EXPECT_FALSE(fs::exists(fs::symlink_status(temporaryFile))) << link;
    }
}

}  // namespace
}  // namespace zidu
