/*
 * Maps item keys to picture keys, falling back to the kind's default when a key is of another kind
 * or has no picture.
 */
#include "table/item_picture.h"

#include "platform/engine/engine.h"

namespace zidu {
namespace {

std::string PictureKey(std::string_view key) { return fmt::format("items/{}", key); }

}  // namespace

bool IsItemOf(std::string_view key, ItemKind kind) {
    // "avatar_1" gives "avatar_", which "avatar_12" fits and "frame_1" does not. A default key
    // needs its underscore: without one the prefix is empty and fits everything.
    const std::string_view family = kind.defaultKey.substr(0, kind.defaultKey.find('_') + 1);
    return key.starts_with(family) && Assets::HasPicture(PictureKey(key));
}

QString ItemPicture(std::string_view key, ItemKind kind) {
    return QString::fromStdString(PictureKey(IsItemOf(key, kind) ? key : kind.defaultKey));
}

}  // namespace zidu
