#pragma once

#include <string>
#include <string_view>

#include "platform/engine/event.h"
#include "platform/engine/key.h"
#include "platform/save/save_value.h"

namespace zidu {

class ISaveService;
using SaveKey = Key<ISaveService>;

// The typed values of the player's save file. Not to be confused with the engine's preferences.
// Reads and writes touch only memory; the file follows 5 s after the last write, and at a pause.
class ISaveService {
public:
    virtual ~ISaveService() = default;

    // Loads the file, which the first use does by itself.
    virtual void Initialize() = 0;

    virtual bool HasKey(SaveKey key) = 0;
    // Throws for a missing key.
    virtual const save::Value& Load(SaveKey key) = 0;
    virtual void Save(SaveKey key, save::Value value) = 0;
    virtual void DeleteKey(SaveKey key) = 0;
    virtual void DeleteAllKey() = 0;

    // Stores the economy record and writes the file.
    virtual void SaveEconomy() = 0;
    // These two write the file now, and throw when that fails. PerformSave also ends the wait that
    // RequestSave began, and raises OnCacheSaved.
    virtual void SaveCache() = 0;
    virtual void PerformSave() = 0;
    virtual void RequestSave() = 0;

    void SetFloat(SaveKey key, float value) { Save(key, value); }
    void SetInt(SaveKey key, int value) { Save(key, value); }
    void SetLong(SaveKey key, std::int64_t value) { Save(key, value); }
    void SetString(SaveKey key, std::string_view value) { Save(key, std::string(value)); }

    // These throw for a missing key or a value of another type.
    float GetFloat(SaveKey key) { return std::get<float>(Load(key)); }
    int GetInt(SaveKey key) { return std::get<int>(Load(key)); }
    std::int64_t GetLong(SaveKey key) { return std::get<std::int64_t>(Load(key)); }
    std::string GetString(SaveKey key) { return std::get<std::string>(Load(key)); }

    // These give the default instead, and never store it.
    float GetFloat(SaveKey key, float defaultValue) { return LoadOr(key, defaultValue); }
    int GetInt(SaveKey key, int defaultValue) { return LoadOr(key, defaultValue); }
    std::int64_t GetLong(SaveKey key, std::int64_t defaultValue) {
        return LoadOr(key, defaultValue);
    }
    std::string GetString(SaveKey key, std::string_view defaultValue) {
        return LoadOr(key, std::string(defaultValue));
    }

    Event<> onCacheSaved;

private:
    template <class T>
    T LoadOr(SaveKey key, T defaultValue) {
        if (HasKey(key)) {
            if (const T* value = std::get_if<T>(&Load(key))) {
                return *value;
            }
            Log::Warning("The saved value \"{}\" is of another type", key.text());
        }
        return defaultValue;
    }
};

}  // namespace zidu
