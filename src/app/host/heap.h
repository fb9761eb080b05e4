#pragma once

namespace zidu {

// Sets how the heap holds memory. Called first in main, before any thread starts.
void SetUpHeap();

// Gives the system back the heap's free pages, as those the start's peak left behind.
void ReturnFreeHeap();

}  // namespace zidu
