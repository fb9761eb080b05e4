#pragma once

#include <QString>
#include <string_view>

namespace zidu {

// A kind of cosmetic item. Its keys differ only in their number.
struct ItemKind {
    std::string_view defaultKey;
};
inline constexpr ItemKind kAvatars{"avatar_1"};
inline constexpr ItemKind kFrames{"frame_1"};
inline constexpr ItemKind kCardBacks{"backCard_1"};
inline constexpr ItemKind kBackgrounds{"background_0"};

// Keys come from other players, and may name anything.
bool IsItemOf(std::string_view key, ItemKind kind);
// The picture of that item, or else of the kind's default.
QString ItemPicture(std::string_view key, ItemKind kind);

}  // namespace zidu
