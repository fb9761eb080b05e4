#pragma once

namespace zidu::server {

// The name of a file system for SQLite, registered at the first call, that is the default one
// but for the write-ahead log: the frames that a transaction writes into it, two writes a page,
// reach the file as one write when the log is synced, read or resized, rather than a system call
// each. A transaction of 30 pages thus costs one write rather than 60.
//
// A reader, in this process or another, reads only the frames of commits that the log's index
// names, and a commit is named there after its sync: so only a connection that syncs the log at
// every commit (synchronous FULL, as the store's writer has it) may open its database through it.
// Call it after the library's settings, which a registration ends.
const char* LogWritesGathered();

}  // namespace zidu::server
