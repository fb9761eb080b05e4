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
// read, and so holds secrets too. The temporary "<name>.new" is made afresh, so a link planted
// under that name is neither followed nor left. Throws std::system_error.
void ReplaceFile(const std::filesystem::path& path, std::string_view content,
                 Durability durability);

// Creates the folder and any missing parent with room for their owner only, whatever the umask.
// A folder that exists keeps its rights. Throws std::system_error.
void CreatePrivateFolder(const std::filesystem::path& path);

// Renames a file that cannot be understood to the first free "<name>.damaged[-N]".
std::filesystem::path SetAside(const std::filesystem::path& path);

}  // namespace zidu
