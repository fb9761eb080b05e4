#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/task.h"

namespace zidu {

// Where the economy record lives.
class Persistence {
public:
    explicit Persistence(std::string name) : key(std::move(name)) {}
    virtual ~Persistence() = default;

    // Runs before Load, which then reads whatever it has left in place.
    virtual Task Reconcile() { co_return; }
    // Nothing for a new player, and only for a new player: any failure throws.
    virtual std::optional<std::string> Load() = 0;
    virtual void Save(std::string_view record) = 0;
    // Keeps a record that cannot be understood out of harm's way, and leaves none.
    virtual void SetAside(std::string_view reason) = 0;
    // Whether Save writes the save file itself, so that nobody else need.
    virtual bool WritesSaveFile() const { return false; }
    // Whether the record is kept in the save file, so that one write of the file holds both.
    virtual bool InSaveFile() const = 0;

protected:
    const std::string key;
};

// Under a key of the save file.
class SaveFilePersistence : public Persistence {
public:
    using Persistence::Persistence;

    std::optional<std::string> Load() override;
    void Save(std::string_view record) override;
    void SetAside(std::string_view reason) override;
    bool InSaveFile() const override { return true; }
};

// In a file of its own.
class LocalPersistence final : public Persistence {
public:
    using Persistence::Persistence;

    std::optional<std::string> Load() override;
    void Save(std::string_view record) override;
    void SetAside(std::string_view reason) override;
    bool InSaveFile() const override { return false; }
};

}  // namespace zidu
