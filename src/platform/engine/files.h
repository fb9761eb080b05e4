#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zidu {

// Whether a write waits for the disk. Simulations skip the wait; a killed process loses nothing
// either way, only a power cut does.
enum class Durability { Synced, Unsynced };

// Nothing when the file does not exist. Any other failure throws std::system_error.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Leaves either the old content or the new, never a mixture, in a file that only its owner can
// read. Throws std::system_error.
void ReplaceFile(const std::filesystem::path& path, std::string_view content,
                 Durability durability);

// Renames a file that cannot be understood to the first free "<name>.damaged[-N]".
std::filesystem::path SetAside(const std::filesystem::path& path);

}  // namespace zidu
