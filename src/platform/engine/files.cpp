/*
 * Reads and replaces whole files, creates private folders and moves damaged files out of the way.
 * ReplaceFile() writes a temporary beside the target and renames it over the target, which makes
 * the change appear all at once.
 */
#include "platform/engine/files.h"

#include <fmt/core.h>
#include <sys/stat.h>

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
    // A read may give fewer bytes than asked and is repeated when a signal interrupts it. Zero
    // means the end of the file and ends the loop; an error throws in Checked().
    while (const auto count =
               file.Checked(TEMP_FAILURE_RETRY(::read(file.get(), buffer.data(), buffer.size())))) {
        content.append(buffer.data(), static_cast<size_t>(count));
    }
    return content;
}

void ReplaceFile(const fs::path& path, std::string_view content, Durability durability) {
    const fs::path temporary = fs::path(path) += ".new";
    try {
        // Whatever lies there is left from an interrupted write, or planted: unlinking a link
        // removes only the link, and a link planted again before the open makes it fail.
        if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) {
            throw std::system_error(errno, std::generic_category(), temporary.string());
        }
        const FileDescriptor file(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
        while (!content.empty()) {
            // A write may take only part of the content: if 4 of 10 bytes go out, the next round
            // offers the other 6.
            content.remove_prefix(static_cast<size_t>(file.Checked(
                TEMP_FAILURE_RETRY(::write(file.get(), content.data(), content.size())))));
        }
        // This must come before the rename, or a power cut could leave the final name on content
        // that never reached the disk.
        if (durability == Durability::Synced) {
            file.Checked(::fsync(file.get()));
        }
        fs::rename(temporary, path);
    } catch (const std::system_error&) {
        ::unlink(temporary.c_str());
        throw;
    }
    if (durability == Durability::Synced) {
        // The rename changes the folder, which needs a sync of its own. absolute() is there
        // because a bare file name has an empty parent path.
        const FileDescriptor folder(fs::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY);
        folder.Checked(::fsync(folder.get()));
    }
}

void CreatePrivateFolder(const fs::path& path) {
    if (path.empty() || fs::is_directory(path)) {
        return;
    }
    // Parents come first: "a/b" makes "a", then "b". The recursion ends at an existing folder or
    // at the empty parent of a relative path.
    CreatePrivateFolder(path.parent_path());
    // mkdir's mode is masked by the umask, which can only take rights away from 0700.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        throw std::system_error(errno, std::generic_category(), path.string());
    }
}

fs::path SetAside(const fs::path& path) {
    fs::path target = fs::path(path) += ".damaged";
    // A rename would silently replace an existing file, so a free name is sought first:
    // ".damaged", then ".damaged-2", then ".damaged-3".
    for (int copy = 2; fs::exists(target); ++copy) {
        target = fs::path(path) += fmt::format(".damaged-{}", copy);
    }
    fs::rename(path, target);
    return target;
}

}  // namespace zidu
