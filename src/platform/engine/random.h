#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <utility>

namespace zidu {

// Avoids the standard distributions, whose results differ between libraries: a seed must replay
// the same run everywhere. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : generator_(seed) {}

    std::uint64_t Bits() { return generator_(); }

    // From `low` up to but not including `high`; `low` when the range is empty.
    int Range(int low, int high) {
        return high <= low
                   ? low
                   : low + static_cast<int>(Bits() % static_cast<std::uint64_t>(high - low));
    }

    double Real(double low = 0, double high = 1) {
        return low + (high - low) * static_cast<double>(Bits() >> 11) * 0x1p-53;
    }

    // `items` must not be empty.
    template <class Items>
    auto Pick(const Items& items) {
        return items[Range(0, static_cast<int>(std::size(items)))];
    }

    template <class Items>
    void Shuffle(Items& items) {
        for (int count = static_cast<int>(std::size(items)); count > 1; --count) {
            std::swap(items[count - 1], items[Range(0, count)]);
        }
    }

private:
    std::mt19937_64 generator_;
};

}  // namespace zidu
