#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <new>

namespace zidu::server {

// Where a request's header fields live while it is read and answered: the parser keeps each field
// as an allocation of its own, about ten a request and five requests a sign-in. Taken in turn
// from one block that the connection keeps, they all go at once with the request; what does not
// fit comes from the heap and goes back to it.
class RequestArena {
public:
    // `alignment` is a power of two; past the block's own, the request is the heap's.
    void* Allocate(size_t bytes, size_t alignment) {
        const size_t at = (used_ + alignment - 1) / alignment * alignment;
        if (alignment > kBlockAlignment || at + bytes > block_.size()) {
            return alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__
                       ? ::operator new(bytes, std::align_val_t(alignment))
                       : ::operator new(bytes);
        }
        used_ = at + bytes;
        return block_.data() + at;
    }

    // With the alignment that `pointer` was asked with.
    void Deallocate(void* pointer, size_t alignment) {
        const auto* place = static_cast<const std::byte*>(pointer);
        const std::less<const std::byte*> before;
        if (before(place, block_.data()) || !before(place, block_.data() + block_.size())) {
            if (alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__) {
                ::operator delete(pointer, std::align_val_t(alignment));
            } else {
                ::operator delete(pointer);
            }
        }
    }

    // Only once nothing taken from the block is in use: between one request and the next.
    void Clear() { used_ = 0; }

private:
    // A game's request head is about 300 bytes of text, and each field adds its bookkeeping.
    static constexpr size_t kBlockBytes = 2048;
    static constexpr size_t kBlockAlignment = alignof(std::max_align_t);

    alignas(kBlockAlignment) std::array<std::byte, kBlockBytes> block_;
    size_t used_ = 0;
};

template <class T>
class ArenaAllocator {
public:
    using value_type = T;

    explicit ArenaAllocator(RequestArena& arena) : arena_(&arena) {}
    template <class U>
    ArenaAllocator(const ArenaAllocator<U>& other) : arena_(other.arena()) {}  // NOLINT: a rebind

    T* allocate(size_t count) {
        return static_cast<T*>(arena_->Allocate(count * sizeof(T), alignof(T)));
    }
    void deallocate(T* pointer, size_t /*count*/) { arena_->Deallocate(pointer, alignof(T)); }

    RequestArena* arena() const { return arena_; }

    template <class U>
    bool operator==(const ArenaAllocator<U>& other) const {
        return arena_ == other.arena();
    }

private:
    RequestArena* arena_;
};

}  // namespace zidu::server
