#include "platform/engine/assets.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zidu
