#include "rooms/latest_properties.h"

#include <algorithm>

namespace zidu {

void LatestProperties::Join(const PropertyTable& room) {
    table_ = room;
    pending_.clear();
}

void LatestProperties::Write(const std::string& key, const PropertyValue& value) {
    pending_.emplace_back(key, value);
    table_.Set(key, value);
}

// What others wrote to a key before an own write came back is about to be overwritten.
void LatestProperties::Report(const PropertyTable& changes) {
    for (const PropertyTable::Entry& change : changes) {
        const auto oldest = std::find_if(pending_.begin(), pending_.end(), [&](const auto& write) {
            return write.first == change.first;
        });
        if (oldest == pending_.end()) {
            table_.Set(change.first, change.second);
        } else if (oldest->second == change.second) {
            pending_.erase(oldest);
        }
    }
}

}  // namespace zidu
