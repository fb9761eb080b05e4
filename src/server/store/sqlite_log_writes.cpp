#include "server/store/sqlite_log_writes.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>
#include <vector>

namespace zidu::server {
namespace {

constexpr const char* kName = "zidu-log-writes-gathered";

// The most that one write of the default file system takes: it writes no more than 128 KiB at a
// time, and takes a larger amount modulo that.
constexpr size_t kMostAWrite = 64 * 1024;
// Frames of a large batch: past it, what is held is written at once.
constexpr size_t kMostHeld = 1 << 20;

sqlite3_vfs* Default() {
    static sqlite3_vfs* const found = [] {
        sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
        if (!vfs) {
            throw std::runtime_error("SQLite has no file system");
        }
        return vfs;
    }();
    return found;
}

// A log file: the default file system's file, which lies just after it in SQLite's allocation,
// and the bytes written since the last write that reached it, which start at `heldAt`.
struct LogFile {
    sqlite3_file base;
    sqlite3_file* file;
    std::vector<char>* held;
    sqlite3_int64 heldAt;
};

LogFile& Log(sqlite3_file* file) { return *reinterpret_cast<LogFile*>(file); }

const sqlite3_io_methods& Methods(const LogFile& log) { return *log.file->pMethods; }

int WriteHeld(LogFile& log) {
    std::vector<char>& held = *log.held;
    int rc = SQLITE_OK;
    for (size_t at = 0; at < held.size() && rc == SQLITE_OK; at += kMostAWrite) {
        const size_t amount = std::min(kMostAWrite, held.size() - at);
        rc = Methods(log).xWrite(log.file, held.data() + at, static_cast<int>(amount),
                                 log.heldAt + static_cast<sqlite3_int64>(at));
    }
    held.clear();
    return rc;
}

int Close(sqlite3_file* file) {
    LogFile& log = Log(file);
    const int written = WriteHeld(log);
    const int closed = Methods(log).xClose(log.file);
    delete log.held;
    log.held = nullptr;
    return written != SQLITE_OK ? written : closed;
}

int Read(sqlite3_file* file, void* into, int amount, sqlite3_int64 offset) {
    LogFile& log = Log(file);
    if (const int rc = WriteHeld(log); rc != SQLITE_OK) {
        return rc;
    }
    return Methods(log).xRead(log.file, into, amount, offset);
}

int Write(sqlite3_file* file, const void* bytes, int amount, sqlite3_int64 offset) {
    LogFile& log = Log(file);
    std::vector<char>& held = *log.held;
    if (!held.empty() && offset != log.heldAt + static_cast<sqlite3_int64>(held.size())) {
        if (const int rc = WriteHeld(log); rc != SQLITE_OK) {
            return rc;
        }
    }
    if (held.empty()) {
        log.heldAt = offset;
    }
    // No exception may cross SQLite: a frame that cannot be held is an error of this write.
    try {
        const auto* from = static_cast<const char*>(bytes);
        held.insert(held.end(), from, from + amount);
    } catch (const std::bad_alloc&) {
        return SQLITE_IOERR_NOMEM;
    }
    return held.size() >= kMostHeld ? WriteHeld(log) : SQLITE_OK;
}

// Each of these first writes what is held, then does what the default file does.
template <auto Member, class... Arguments>
int AfterHeld(sqlite3_file* file, Arguments... arguments) {
    LogFile& log = Log(file);
    if (const int rc = WriteHeld(log); rc != SQLITE_OK) {
        return rc;
    }
    return (Methods(log).*Member)(log.file, arguments...);
}

template <auto Member, class... Arguments>
auto Passed(sqlite3_file* file, Arguments... arguments) {
    LogFile& log = Log(file);
    return (Methods(log).*Member)(log.file, arguments...);
}

int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pages) {
    LogFile& log = Log(file);
    *pages = nullptr;
    if (Methods(log).iVersion < 3) {
        return SQLITE_OK;
    }
    if (const int rc = WriteHeld(log); rc != SQLITE_OK) {
        return rc;
    }
    return Methods(log).xFetch(log.file, offset, amount, pages);
}

int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pages) {
    LogFile& log = Log(file);
    return Methods(log).iVersion < 3 ? SQLITE_OK : Methods(log).xUnfetch(log.file, offset, pages);
}

// A log file is never shared memory: SQLite asks that of the database file.
constexpr sqlite3_io_methods kLogMethods = {
    .iVersion = 3,
    .xClose = Close,
    .xRead = Read,
    .xWrite = Write,
    .xTruncate = AfterHeld<&sqlite3_io_methods::xTruncate, sqlite3_int64>,
    .xSync = AfterHeld<&sqlite3_io_methods::xSync, int>,
    .xFileSize = AfterHeld<&sqlite3_io_methods::xFileSize, sqlite3_int64*>,
    .xLock = Passed<&sqlite3_io_methods::xLock, int>,
    .xUnlock = Passed<&sqlite3_io_methods::xUnlock, int>,
    .xCheckReservedLock = Passed<&sqlite3_io_methods::xCheckReservedLock, int*>,
    .xFileControl = AfterHeld<&sqlite3_io_methods::xFileControl, int, void*>,
    .xSectorSize = Passed<&sqlite3_io_methods::xSectorSize>,
    .xDeviceCharacteristics = Passed<&sqlite3_io_methods::xDeviceCharacteristics>,
    .xShmMap = nullptr,
    .xShmLock = nullptr,
    .xShmBarrier = nullptr,
    .xShmUnmap = nullptr,
    .xFetch = Fetch,
    .xUnfetch = Unfetch,
};

// Any other file is the default file system's own, opened in place.
int Open(sqlite3_vfs* /*vfs*/, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    sqlite3_vfs* const real = Default();
    if ((flags & SQLITE_OPEN_WAL) == 0) {
        return real->xOpen(real, name, file, flags, outFlags);
    }
    LogFile& log = Log(file);
    log.base.pMethods = nullptr;
    log.file = reinterpret_cast<sqlite3_file*>(&log + 1);
    static_assert(sizeof(LogFile) % alignof(sqlite3_int64) == 0,
                  "the default file follows aligned");
    const int rc = real->xOpen(real, name, log.file, flags, outFlags);
    if (rc != SQLITE_OK || !log.file->pMethods) {
        return rc;
    }
    log.held = new (std::nothrow) std::vector<char>();
    if (!log.held) {
        log.file->pMethods->xClose(log.file);
        return SQLITE_NOMEM;
    }
    log.heldAt = 0;
    log.base.pMethods = &kLogMethods;
    return SQLITE_OK;
}

}  // namespace

const char* LogWritesGathered() {
    [[maybe_unused]] static const bool registered = [] {
        sqlite3_vfs* const real = Default();
        static sqlite3_vfs vfs;
        std::memcpy(&vfs, real, sizeof vfs);
        vfs.szOsFile = static_cast<int>(sizeof(LogFile)) + real->szOsFile;
        vfs.pNext = nullptr;
        vfs.zName = kName;
        vfs.xOpen = Open;
        if (sqlite3_vfs_register(&vfs, /*makeDflt=*/0) != SQLITE_OK) {
            throw std::runtime_error("SQLite refused a file system");
        }
        return true;
    }();
    return kName;
}

}  // namespace zidu::server
