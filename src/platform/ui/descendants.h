#pragma once

#include <QQuickItem>
#include <vector>

namespace zidu {

// The outermost items of type T under `root`, in the scene's order. Unlike findChildren(), it
// finds what a Repeater made.
template <class T>
std::vector<T*> Descendants(const QQuickItem& root) {
    std::vector<T*> found;
    for (QQuickItem* child : root.childItems()) {
        if (T* match = qobject_cast<T*>(child)) {
            found.push_back(match);
        } else {
            const std::vector<T*> below = Descendants<T>(*child);
            found.insert(found.end(), below.begin(), below.end());
        }
    }
    return found;
}

}  // namespace zidu
