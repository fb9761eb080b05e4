/*
 * Turns a store into the bytes of a save file's content and back. Encode appends the pairs in key
 * order, and Decode unpacks the file if needed and walks it with a Reader, whose every read goes
 * through Take and its length check.
 */
#include "platform/save/save_file.h"

#include <bit>
#include <cstring>

namespace zidu::save {
namespace {

// Numbers are copied as they lie in memory, which matches the format only on such a machine.
static_assert(std::endian::native == std::endian::little);

constexpr std::string_view kMagic = "ZIDUSAVE1";
using Count = std::uint32_t;

template <class Number>
void Append(std::string& out, Number number) {
    out.append(reinterpret_cast<const char*>(&number), sizeof number);
}

// Chosen over the template for a std::string, which would otherwise write the string object's own
// bytes.
void Append(std::string& out, const std::string& text) {
    Append(out, static_cast<Count>(text.size()));
    out += text;
}

struct Reader {
    std::string_view Take(size_t size) {
        // Checked before anything is allocated, so a damaged length throws instead of reserving up
        // to 4 GiB.
        if (size > rest.size()) {
            throw FormatError("the content is cut short");
        }
        const std::string_view taken = rest.substr(0, size);
        rest.remove_prefix(size);
        return taken;
    }

    template <class T>
    T Read() {
        if constexpr (std::is_same_v<T, std::string>) {
            return std::string(Take(Read<Count>()));
        } else {
            T number;
            // Copied because the number may lie at any offset, where a cast pointer could be
            // misaligned.
            std::memcpy(&number, Take(sizeof number).data(), sizeof number);
            return number;
        }
    }

    // Finds the alternative for a type byte by counting up at compile time: 2 passes int32 and
    // int64 and reads a float, while 4 runs past the last one and throws.
    template <size_t Index = 0>
    Value ReadValue(std::uint8_t type) {
        if constexpr (Index == std::variant_size_v<Value>) {
            throw FormatError("a value is of an unknown type");
        } else {
            return type == Index ? Read<std::variant_alternative_t<Index, Value>>()
                                 : ReadValue<Index + 1>(type);
        }
    }

    std::string_view rest;
};

Store DecodeContent(std::string_view content) {
    Reader reader{content};
    if (reader.Take(kMagic.size()) != kMagic) {
        throw FormatError("it is not a save file");
    }
    Store store;
    for (auto pairs = reader.Read<Count>(); pairs > 0; --pairs) {
        auto key = reader.Read<std::string>();
        // The key is read in a statement of its own, since it precedes the type and value in the
        // file. Should a key occur twice, the later value wins.
        store.insert_or_assign(std::move(key), reader.ReadValue(reader.Read<std::uint8_t>()));
    }
    if (!reader.rest.empty()) {
        throw FormatError("something follows the last value");
    }
    return store;
}

}  // namespace

std::string Encode(const Store& store) {
    // A store with only "a" = int32 5 takes 23 bytes: 9 for the magic, 4 for the count, 4 + 1 for
    // the key, 1 for the type and 4 for the value.
    std::string content(kMagic);
    Append(content, static_cast<Count>(store.size()));
    for (const auto& [key, value] : store) {
        Append(content, key);
        Append(content, static_cast<std::uint8_t>(value.index()));
        std::visit([&](const auto& typed) { Append(content, typed); }, value);
    }
    // Half, since compression can make it larger.
    if (content.size() > kMaxSize / 2) {
        throw std::length_error("the store is too large to be saved");
    }
    return content;
}

Store Decode(std::string_view file) {
    // Uncompressed content begins with "Z", so it is never taken for gzip.
    return IsGzip(file) ? DecodeContent(Gunzip(file, kMaxSize)) : DecodeContent(file);
}

}  // namespace zidu::save
