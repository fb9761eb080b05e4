#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zidu {

// Where the economy record lives.
class Persistence {
public:
    explicit Persistence(std::string name) : key(std::move(name)) {}
    virtual ~Persistence() = default;

    // Nothing for a new player, and only for a new player: any failure throws.
    virtual std::optional<std::string> Load() = 0;
    virtual void Save(std::string_view record) = 0;
    // Keeps a record that cannot be understood out of harm's way, and leaves none.
    virtual void SetAside(std::string_view reason) = 0;

protected:
    const std::string key;
};

// Under a key of the save file.
class ES3Persistence final : public Persistence {
public:
    using Persistence::Persistence;

    std::optional<std::string> Load() override;
    void Save(std::string_view record) override;
    void SetAside(std::string_view reason) override;
};

// In a file of its own.
class LocalPersistence final : public Persistence {
public:
    using Persistence::Persistence;

    std::optional<std::string> Load() override;
    void Save(std::string_view record) override;
    void SetAside(std::string_view reason) override;
};

}  // namespace zidu
