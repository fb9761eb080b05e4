#pragma once

namespace zidu {

// From this call on, SIGINT and SIGTERM no longer end the process: they make the returned file
// descriptor readable.
int CatchQuitSignals();

}  // namespace zidu
