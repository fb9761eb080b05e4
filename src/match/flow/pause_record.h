#pragma once

// The preferences that let an interrupted match be rejoined.
namespace zidu::PauseRecord {

void Write();

// Whether the pause was less than a minute ago, counted from the start of its second. A clock
// that was set back counts as recent, a time that cannot be read as long ago.
bool IsRecent();

// Deletes the room's name and the time of the pause.
void Forget();

}  // namespace zidu::PauseRecord
