/*
 * Creates the folder if needed, checks that it can be written and takes an exclusive lock on a
 * file inside it. The constructor returns only with that lock held.
 */
#include "platform/engine/data_folder.h"

#include <fmt/core.h>
#include <sys/file.h>

#include <stdexcept>

namespace zidu {

DataFolder::DataFolder(std::filesystem::path path, Durability durability)
    : path_(std::move(path)), durability_(durability) {
    try {
        CreatePrivateFolder(path_);
        lock_.emplace(Path("lock"), O_RDWR | O_CREAT);
        lock_->Checked(::access(path_.c_str(), W_OK));
    } catch (const std::system_error& error) {
        throw std::runtime_error(fmt::format("cannot write to the data folder {}: {}",
                                             path_.string(), error.code().message()));
    }
    // LOCK_NB makes a lock held elsewhere fail at once instead of waiting. The lock goes when
    // lock_ closes the file or the process dies, so a leftover lock file blocks nobody.
    if (::flock(lock_->get(), LOCK_EX | LOCK_NB) != 0) {
        throw std::runtime_error(
            fmt::format("another game is using the data folder {}; choose another with --data-dir",
                        path_.string()));
    }
}

}  // namespace zidu
