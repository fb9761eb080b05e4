#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace zidu {

// An open file, closed with this object. Files it creates are readable by their owner only.
class FileDescriptor {
public:
    FileDescriptor(std::filesystem::path path, int flags)
        : path_(std::move(path)), fd_(Checked(::open(path_.c_str(), flags | O_CLOEXEC, 0600))) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { ::close(fd_); }

    int get() const { return fd_; }

    // Passes on the result of a system call, or throws its error with the file's name.
    template <class Result>
    Result Checked(Result result) const {
        if (result < 0) {
            throw std::system_error(errno, std::generic_category(), path_.string());
        }
        return result;
    }

private:
    std::filesystem::path path_;
    int fd_;
};

}  // namespace zidu
