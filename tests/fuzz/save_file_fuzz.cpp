#include <cstdlib>

#include "platform/economy/record.h"
#include "platform/save/save_file.h"

namespace zidu {
namespace {

// Any bytes are either refused with the reader's own error, or survive being saved again.

void ReadAsSaveFile(std::string_view bytes) {
    std::string content;
    try {
        content = save::Encode(save::Decode(bytes));
    } catch (const save::FormatError&) {
        return;
    }
    if (save::Encode(save::Decode(content)) != content) {
        std::abort();
    }
}

void ReadAsRecord(std::string_view text) {
    economy::Record record;
    try {
        record = economy::Record::FromJson(text);
    } catch (const economy::RecordError&) {
        return;
    }
    if (economy::Record::FromJson(record.ToJson()) != record) {
        std::abort();
    }
}

}  // namespace
}  // namespace zidu

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    zidu::ReadAsSaveFile(bytes);
    // No mutation gets past the checksum by itself.
    zidu::ReadAsSaveFile(zidu::save::Gzip(bytes));
    zidu::ReadAsRecord(bytes);
    return 0;
}
