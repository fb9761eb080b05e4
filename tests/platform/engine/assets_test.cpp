#include "platform/engine/assets.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>

namespace zidu {
namespace {

// The pages let go come back as they were: a font read in place and music kept uncompressed, read
// whole before and after.
TEST(AssetsTest, WhatIsReadAfterItsPagesWereLetGoIsUnchanged) {
    const Assets assets;
    for (const std::string& name :
         {Assets::List("fonts/").front(), std::string("sounds/menu_music.wav")}) {
        const std::string before = assets.Read(name).value();
        Assets::ReturnPagesOf(name);
        EXPECT_EQ(assets.Read(name), before) << name;
        Assets::ReturnPages();
        EXPECT_EQ(Assets::InPlace(name).toStdString(), before) << name;
    }
}

QByteArray Sha256(const std::string& content) {
    return QCryptographicHash::hash(QByteArrayView(content), QCryptographicHash::Sha256).toHex();
}

// The index that the build writes finds every asset that it lists, and its digests are those of
// what is read, an override's among them.
TEST(AssetsTest, EveryAssetIsFoundAndItsDigestIsThatOfWhatIsRead) {
    const std::vector<std::string> names = Assets::List("");
    ASSERT_GT(names.size(), 100U);
    EXPECT_TRUE(std::ranges::is_sorted(names));
    const Assets assets;
    for (const std::string& name : names) {
        ASSERT_TRUE(Assets::Has(name)) << name;
        EXPECT_EQ(assets.Digest(name), Sha256(assets.Read(name).value())) << name;
    }
    EXPECT_FALSE(Assets::Has("art/none.svg"));
    EXPECT_TRUE(assets.Digest("art/none.svg").isEmpty());

    const QTemporaryDir overrides;
    const std::filesystem::path folder = overrides.path().toStdString();
    const std::string picture = Assets::PictureName("ui/app_icon");
    std::filesystem::create_directories((folder / picture).parent_path());
    std::ofstream(folder / picture) << "<svg/>";
    EXPECT_EQ(Assets(folder).Digest(picture), Sha256("<svg/>"));
}

}  // namespace
}  // namespace zidu
