#pragma once

namespace zidu {

// Gives back the pages of the program's relocations, which the dynamic linker reads once, as it
// loads the program, and nothing reads again. Call it once the start is over.
void ReturnRelocationPages();

}  // namespace zidu
