#pragma once

#include <QByteArray>
#include <functional>

#if defined(__linux__)
#include <link.h>
#endif

namespace zidu {

// Gives the system back the whole pages between two addresses of memory that is mapped from a file
// and never written, as the program's own: they are read again, as they were, when next touched.
// Elsewhere it does nothing.
void ReturnPagesBetween(const void* begin, const void* end);

#if defined(__linux__)
// Calls `visit` with the header of each segment of the program itself, none of its libraries',
// and the address that the program is loaded at, which the headers' addresses count from.
void ForEachProgramSegment(
    const std::function<void(const ElfW(Phdr) & segment, ElfW(Addr) loadedAt)>& visit);
#endif

// Gives back every page of the program's own file that is mapped and never written: its code and
// its read-only data. Those still in use are read again as they are next touched.
void ReturnProgramPages();

// The identity that the linker gave this build of the program, or none where it is unknown.
QByteArray ProgramBuild();

}  // namespace zidu
