#pragma once

#include <string>
#include <string_view>

#include "platform/engine/key.h"

namespace zidu {

class IGFSaveService;
using SaveKey = Key<IGFSaveService>;

// The typed values of the player's save file. Not to be confused with the engine's preferences.
class IGFSaveService {
public:
    virtual ~IGFSaveService() = default;

    virtual bool HasKey(SaveKey key) = 0;
    virtual std::string GetString(SaveKey key, std::string_view defaultValue) = 0;
    virtual void SetString(SaveKey key, std::string_view value) = 0;
};

}  // namespace zidu
