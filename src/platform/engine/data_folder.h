#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/engine/file_descriptor.h"
#include "platform/engine/files.h"

namespace zidu {

// The player's folder, locked for as long as this object lives.
class DataFolder {
public:
    // Throws, with a message for the player, when the folder is in use or cannot be written.
    DataFolder(std::filesystem::path path, Durability durability);

    std::filesystem::path Path(std::string_view name) const { return path_ / name; }
    std::optional<std::string> Read(std::string_view name) const { return ReadFile(Path(name)); }
    void Replace(std::string_view name, std::string_view content) const {
        ReplaceFile(Path(name), content, durability_);
    }
    Durability durability() const { return durability_; }

private:
    std::filesystem::path path_;
    Durability durability_;
    std::optional<FileDescriptor> lock_;
};

}  // namespace zidu
