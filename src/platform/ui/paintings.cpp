/*
 * Holds paintings in a list ordered by use, with an index from each look to its place in the list
 * and a running total of bytes. Finding or keeping a painting puts it last, and trimming takes
 * from the front. Every removal goes through Forget, which keeps the three in step.
 */
#include "platform/ui/paintings.h"

#include <iterator>

namespace zidu {

const QImage* Paintings::Find(const QByteArray& look) {
    const auto found = index_.find(look);
    if (found == index_.end()) {
        return nullptr;
    }
    found->second->awaitsItem = false;
    // Relinks the entry without copying it, so the iterator held in the index stays valid.
    entries_.splice(entries_.end(), entries_, found->second);
    return &found->second->image;
}

void Paintings::Keep(const QByteArray& look, const Painted& painted, bool awaitsItem) {
    if (const auto found = index_.find(look); found != index_.end()) {
        Forget(found->second);
    }
    entries_.push_back({look, painted.image, painted.stored, awaitsItem});
    index_.emplace(look, std::prev(entries_.end()));
    bytes_ += painted.image.sizeInBytes();
}

void Paintings::StopAwaiting(const QByteArray& look) {
    if (const auto found = index_.find(look); found != index_.end()) {
        found->second->awaitsItem = false;
    }
}

void Paintings::Trim(qsizetype mostBytes, qsizetype mostHiddenBytes) {
    qsizetype hidden = 0;
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        if (IsHidden(*entry) && entry->stored) {
            entry = Forget(entry);
        } else {
            hidden += IsHidden(*entry) ? entry->image.sizeInBytes() : 0;
            ++entry;
        }
    }
    // The hidden bytes were summed in the first pass. While only they exceed their limit, shown
    // paintings are passed over; beyond `mostBytes` any entry goes.
    for (auto entry = entries_.begin();
         entry != entries_.end() && (bytes_ > mostBytes || hidden > mostHiddenBytes);) {
        const bool isHidden = IsHidden(*entry);
        if (bytes_ > mostBytes || isHidden) {
            hidden -= isHidden ? entry->image.sizeInBytes() : 0;
            entry = Forget(entry);
        } else {
            ++entry;
        }
    }
}

Paintings::Entries::iterator Paintings::Forget(Entries::iterator entry) {
    bytes_ -= entry->image.sizeInBytes();
    // Erased before the entry, which owns the look used as the key here.
    index_.erase(entry->look);
    return entries_.erase(entry);
}

}  // namespace zidu
