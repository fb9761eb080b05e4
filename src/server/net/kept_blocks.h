#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace zidu::server {

// Objects of a large type made in memory that the thread kept from those that went before, up to
// `kKept` blocks. A block of several kilobytes taken from the heap has it first gather every small
// block that was given back, which a block for each connection would make it do at each one.
//
// Each object is made anew, default-initialised as `make_unique_for_overwrite` makes it, and its
// block is kept by the thread that lets go of it.
template <class T, size_t kKept>
class KeptBlocks {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

public:
    struct GiveBack {
        void operator()(T* object) const {
            object->~T();
            std::vector<void*>& kept = Kept().blocks;
            if (kept.size() < kKept) {
                kept.push_back(object);
            } else {
                ::operator delete(object);
            }
        }
    };
    using Pointer = std::unique_ptr<T, GiveBack>;

    static Pointer Make() {
        std::vector<void*>& kept = Kept().blocks;
        void* block = nullptr;
        if (kept.empty()) {
            block = ::operator new(sizeof(T));
        } else {
            block = kept.back();
            kept.pop_back();
        }
        try {
            return Pointer(new (block) T);
        } catch (...) {
            ::operator delete(block);
            throw;
        }
    }

    // The blocks that the calling thread keeps, for the tests.
    static size_t KeptCount() { return Kept().blocks.size(); }

private:
    struct Blocks {
        Blocks() { blocks.reserve(kKept); }
        ~Blocks() {
            for (void* block : blocks) {
                ::operator delete(block);
            }
        }
        Blocks(const Blocks&) = delete;
        Blocks& operator=(const Blocks&) = delete;
        std::vector<void*> blocks;
    };

    static Blocks& Kept() {
        thread_local Blocks kept;
        return kept;
    }
};

}  // namespace zidu::server
