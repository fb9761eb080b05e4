#include "rooms/latest_properties.h"

#include <algorithm>

namespace zidu {

void LatestProperties::Join(const PropertyTable& room) {
    table_ = room;
    pending_.clear();
}

void LatestProperties::Write(const std::string& key, const PropertyValue& value) {
    std::erase_if(pending_,
                  [&](const PendingWrite& write) { return !write.sent && write.key == key; });
    pending_.push_back({key, value});
    table_.Set(key, value);
}

void LatestProperties::Flush() {
    for (PendingWrite& write : pending_) {
        write.sent = true;
    }
}

void LatestProperties::Report(const PropertyTable& changes) {
    for (const PropertyTable::Entry& change : changes) {
        const auto oldest =
            std::find_if(pending_.begin(), pending_.end(),
                         [&](const PendingWrite& write) { return write.key == change.first; });
        if (oldest == pending_.end()) {
            table_.Set(change.first, change.second);
        } else if (oldest->value == change.second) {
            pending_.erase(oldest);
        }
    }
}

}  // namespace zidu
