/*
 * Checks that pictures kept on disk come back pixel for pixel, that damaged files count as absent
 * and that old ones are dropped at the next start. The store is first tested alone on temporary
 * folders, then within the whole game, where the menu drawn with stored pictures must equal the
 * one drawn before.
 */
#include "platform/ui/picture_store.h"

#include <QTemporaryDir>
#include <fstream>

#include "support/game_test.h"

namespace zidu {
namespace {

QImage Painting(QColor color) {
    QImage image(30, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    // One clear pixel, so that comparing pictures also covers transparency and position.
    image.setPixelColor(3, 4, Qt::transparent);
    return image;
}

std::vector<std::filesystem::path> Files(const std::filesystem::path& folder) {
    return {std::filesystem::directory_iterator(folder), {}};
}

TEST(PictureStoreTest, FindsWhatItKeptByItsLookAlone) {
    const QTemporaryDir temporary;
    const std::filesystem::path folder = temporary.filePath("pictures").toStdString();
    // The folder does not exist yet, so the store has to create it. This store is gone by the end
    // of the line, and the next one can know the picture only from the disk.
    PictureStore(folder).Keep("red", Painting(Qt::red));

    const PictureStore store(folder);
    EXPECT_EQ(store.Find("red"), Painting(Qt::red));
    EXPECT_TRUE(store.Find("blue").isNull());
}

TEST(PictureStoreTest, AFileThatDoesNotReadWholeIsAMiss) {
    const QTemporaryDir temporary;
    const std::filesystem::path folder = temporary.path().toStdString();
    const PictureStore store(folder);
    store.Keep("red", Painting(Qt::red));
    const std::filesystem::path file = Files(folder).front();
    // A single missing byte is enough to make it a miss.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 1);

    EXPECT_TRUE(store.Find("red").isNull());
    std::ofstream(file, std::ios::trunc) << "not a picture";
    EXPECT_TRUE(store.Find("red").isNull());
}

TEST(PictureStoreTest, BeyondItsBoundTheOldestGoAtTheNextStart) {
    const QTemporaryDir temporary;
    const std::filesystem::path folder = temporary.path().toStdString();
    const PictureStore first(folder);
    first.Keep("old", Painting(Qt::red));
    // Measured from a real file, so that the bound below has room for one of the two pictures.
    const std::uintmax_t each = std::filesystem::file_size(Files(folder).front());
    const auto now = std::filesystem::file_time_type::clock::now();
    // Set back an hour, so that the order of age does not hang on how finely the file system keeps
    // time. It has to happen while this is the only file, as a folder is listed in no fixed order.
    std::filesystem::last_write_time(Files(folder).front(), now - std::chrono::hours(1));
    first.Keep("new", Painting(Qt::blue));

    // The bound is applied as a store opens, so a new one is needed to see it work.
    const PictureStore again(folder, each);
    EXPECT_TRUE(again.Find("old").isNull());
    EXPECT_EQ(again.Find("new"), Painting(Qt::blue));
}

using KeptPicturesTest = GameTest;

// A start that finds the pictures of the one before draws the same menu.
TEST_F(KeptPicturesTest, AStartWithThePicturesOfTheLastLooksTheSame) {
    player.options.engine.keepsPaintings = true;
    player.Launch();
    const QImage first = player.window().Render();
    // Makes sure that the second start has pictures to find; otherwise it would simply paint them
    // again.
    EXPECT_FALSE(Files(player.engine().dataFolder.Path("pictures")).empty());
    player.Relaunch();
    EXPECT_EQ(player.window().Render(), first);
}

// A screen that was left lets go of the pictures that the store keeps, and reads them back as it
// shows again.
TEST_F(KeptPicturesTest, AMenuShownAgainLooksAsItDid) {
    player.options.engine.keepsPaintings = true;
    player.Launch();
    simulation.Wait(2s);
    const QImage menu = player.window().Render();
    player.Tap("MainMenu.playOffline");
    // Shows that the menu was really left, without which the last check would prove nothing.
    EXPECT_NE(player.window().Render(), menu);
    player.PressBack();
    simulation.Wait(2s);
    EXPECT_EQ(player.window().Render(), menu);
}

}  // namespace
}  // namespace zidu
