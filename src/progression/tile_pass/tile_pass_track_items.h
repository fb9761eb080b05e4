#pragma once

#include "platform/engine/engine.h"
#include "progression/tile_pass/tile_pass_components.h"
#include "progression/tile_pass/tile_pass_references.h"

// What the views of the track's rows share: a tile's state and the screen's references.
namespace zidu {

// The static property of a reward's values that names its picture.
inline constexpr const char* kRewardIconProperty = "icon";

inline bool IsTileClaimed(CoreEntity tile) { return tile && tile.Has<TilePassClaimed>(); }

inline TilePassReferences* TilePassReferencesOf(Engine& engine) {
    return TilePassReferences::Instance(engine);
}

// The track's scroll area, when the screen names one.
inline QQuickItem* TilePassScrollArea(Engine& engine) {
    TilePassReferences* references = TilePassReferencesOf(engine);
    return references != nullptr ? references->tilePassScrollRect() : nullptr;
}

}  // namespace zidu
