#include "platform/ui/paintings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zidu {
namespace {

// Each painting is 400 bytes.
Painted Painting(bool stored) {
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    return {image, stored};
}

std::vector<std::string> Known(const Paintings& paintings, const std::vector<std::string>& looks) {
    std::vector<std::string> known;
    for (const std::string& look : looks) {
        if (paintings.Contains(QByteArray::fromStdString(look))) {
            known.push_back(look);
        }
    }
    return known;
}

TEST(PaintingsTest, AHiddenPaintingThatTheStoreKeepsGoesAtOnceAndOneShownStays) {
    Paintings paintings;
    paintings.Keep("shown", Painting(true), false);
    paintings.Keep("hidden", Painting(true), false);
    paintings.Keep("ahead", Painting(true), /*awaitsItem=*/true);
    const QImage texture = *paintings.Find("shown");

    paintings.Trim(1 << 20, 1 << 20);
    EXPECT_EQ(Known(paintings, {"shown", "hidden", "ahead"}),
              (std::vector<std::string>{"shown", "ahead"}))
        << "one painted ahead waits for its item";

    // Found, it is an item's; let go by that item, it goes at the next trim.
    paintings.Find("ahead");
    paintings.Trim(1 << 20, 1 << 20);
    EXPECT_EQ(Known(paintings, {"shown", "ahead"}), std::vector<std::string>{"shown"});

    // One whose item is gone before showing it is hidden: kept by the store, it goes; painted by
    // code, it stays within the hidden ones' bound.
    paintings.Keep("stored ahead", Painting(true), /*awaitsItem=*/true);
    paintings.Keep("drawn ahead", Painting(false), /*awaitsItem=*/true);
    paintings.StopAwaiting("stored ahead");
    paintings.StopAwaiting("drawn ahead");
    paintings.Trim(1 << 20, 1 << 20);
    EXPECT_EQ(Known(paintings, {"shown", "stored ahead", "drawn ahead"}),
              (std::vector<std::string>{"shown", "drawn ahead"}));
    paintings.Trim(1 << 20, 0);
    EXPECT_EQ(Known(paintings, {"shown", "drawn ahead"}), std::vector<std::string>{"shown"});
}

TEST(PaintingsTest, HiddenPaintingsThatTheStoreLacksGoLeastRecentlyUsedFirstBeyondTheirBound) {
    Paintings paintings;
    for (const char* look : {"a", "b", "c", "d"}) {
        paintings.Keep(look, Painting(false), false);
    }
    const QImage texture = *paintings.Find("c");
    paintings.Find("a");

    // Hidden: b, d, a, oldest first; room for two of them.
    paintings.Trim(1 << 20, 800);
    EXPECT_EQ(Known(paintings, {"a", "b", "c", "d"}), (std::vector<std::string>{"a", "c", "d"}));

    // Beyond all the bytes, shown ones go too, in the same order: d, then c, which is shown.
    paintings.Trim(400, 1 << 20);
    EXPECT_EQ(Known(paintings, {"a", "b", "c", "d"}), std::vector<std::string>{"a"});
}

}  // namespace
}  // namespace zidu
