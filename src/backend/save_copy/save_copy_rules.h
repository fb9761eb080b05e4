#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "economy/foundation/zidu_economy_init.h"

namespace zidu {

// Which save file the start goes on with, once both counters are known.
enum class CopyChoice { KeepLocal, TakeServer };

// The higher counter wins, and equal ones take the server's copy, unless a switch forces a side.
CopyChoice ChooseCopy(int serverVersion, int localVersion, const EconomyConfig& switches);

// Whether an upload may replace what the server holds (none for no copy): only an older file, as
// the local one may be a fresh start's while the server keeps the player's progress.
bool MayReplaceServerCopy(std::optional<int> serverVersion, int localVersion);

// A save file's "file-version", or 0 when it has none. Throws save::FormatError for a file that
// cannot be read.
int FileVersionOf(std::string_view file);

// The stored value of a file: {"data": the standard base64 of its bytes}.
std::string WrapFile(std::string_view bytes);
// The bytes again. Throws std::invalid_argument for a value that is not a wrapped file.
std::string UnwrapFile(std::string_view value);

}  // namespace zidu
