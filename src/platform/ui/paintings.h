#pragma once

#include <QByteArray>
#include <QImage>
#include <list>
#include <unordered_map>

namespace zidu {

// A painting, and whether the store keeps it to be read again.
struct Painted {
    QImage image;
    bool stored = false;
};

// The paintings known by their looks. One that an item shows is shared with its texture (the
// software renderer's keeps the image), so keeping it here costs nothing and lets other items of
// the same look share it. One that no item shows and that the store keeps is let go at once: a
// screen that was left gives its pictures back to the store, from which they are read again as it
// is next shown; the menu's ground alone held 2 MB through the first seconds of a match. Those that
// the store does not keep, as code draws them, are let go once they pass a window's worth of
// pixels, the least recently used first. One painted ahead waits for its item, as if shown, until
// that item shows it or no longer awaits it, and everything goes beyond the most bytes that a trim
// is given. A look is found in constant time; a trim looks at every painting.
class Paintings {
public:
    // The painting of `look`, now the most recently used, or none.
    const QImage* Find(const QByteArray& look);
    bool Contains(const QByteArray& look) const { return index_.contains(look); }
    // In place of any painting of the same look; `awaitsItem` for one painted ahead.
    void Keep(const QByteArray& look, const Painted& painted, bool awaitsItem);
    // For one painted ahead whose item will not show it, as that item is gone: it is hidden from
    // now on. Unless the store keeps it, it stays as long as other hidden ones do.
    void StopAwaiting(const QByteArray& look);
    // Lets go of those that no item shows and the store keeps, and of the least recently used:
    // beyond `mostBytes` any, and beyond `mostHiddenBytes` those that no item shows.
    void Trim(qsizetype mostBytes, qsizetype mostHiddenBytes);

private:
    struct Entry {
        QByteArray look;
        QImage image;
        bool stored;      // the store keeps it, to be read again
        bool awaitsItem;  // painted ahead, and not yet shown
    };
    using Entries = std::list<Entry>;  // the least recently used first

    // Held here alone: no texture shares it.
    static bool IsHidden(const Entry& entry) {
        return !entry.awaitsItem && entry.image.isDetached();
    }
    Entries::iterator Forget(Entries::iterator entry);

    Entries entries_;
    std::unordered_map<QByteArray, Entries::iterator> index_;
    qsizetype bytes_ = 0;
};

}  // namespace zidu
