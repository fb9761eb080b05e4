#include "platform/engine/files.h"

#include <fmt/core.h>

#include <array>

#include "platform/engine/file_descriptor.h"

namespace zidu {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path) {
    if (!fs::exists(path)) {
        return std::nullopt;
    }
    const FileDescriptor file(path, O_RDONLY);
    std::string content;
    std::array<char, 1 << 14> buffer{};
    while (const auto count =
               file.Checked(TEMP_FAILURE_RETRY(::read(file.get(), buffer.data(), buffer.size())))) {
        content.append(buffer.data(), static_cast<size_t>(count));
    }
    return content;
}

void ReplaceFile(const fs::path& path, std::string_view content, Durability durability) {
    const fs::path temporary = fs::path(path) += ".new";
    try {
        const FileDescriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        while (!content.empty()) {
            content.remove_prefix(static_cast<size_t>(file.Checked(
                TEMP_FAILURE_RETRY(::write(file.get(), content.data(), content.size())))));
        }
        if (durability == Durability::Synced) {
            file.Checked(::fsync(file.get()));
        }
        fs::rename(temporary, path);
    } catch (const std::system_error&) {
        ::unlink(temporary.c_str());
        throw;
    }
    if (durability == Durability::Synced) {
        const FileDescriptor folder(fs::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY);
        folder.Checked(::fsync(folder.get()));
    }
}

fs::path SetAside(const fs::path& path) {
    fs::path target = fs::path(path) += ".damaged";
    for (int copy = 2; fs::exists(target); ++copy) {
        target = fs::path(path) += fmt::format(".damaged-{}", copy);
    }
    fs::rename(path, target);
    return target;
}

}  // namespace zidu
