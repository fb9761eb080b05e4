#pragma once

#include <QByteArray>
#include <QImage>
#include <atomic>
#include <cstdint>
#include <filesystem>

namespace zidu {

// Paintings of art kept in the player's folder from one start to the next: painting the loading's
// and the menu's pictures from their SVG was a third of a start's work, and reading them back is a
// copy. A painting is found by a digest of all that decides it, that of the art's text among it,
// and of the Qt that painted it, so that new art, a new size or a new Qt paints anew. The files
// hold raw pixels, which cost no decoding. Its methods may run on any thread; each file is written
// whole or not at all.
class PictureStore {
public:
    // The folder is made with the first painting kept. Beyond `mostBytes` the files written longest
    // ago go, so that the sizes of a window that was resized many times do not pile up; what is
    // still shown is painted and kept again.
    explicit PictureStore(std::filesystem::path folder, std::uintmax_t mostBytes = 64 << 20);

    // The painting kept for `look`, or a null image when there is none that reads whole.
    QImage Find(const QByteArray& look) const;
    // Whether the painting was written, to be found again.
    bool Keep(const QByteArray& look, const QImage& painting) const;

private:
    std::filesystem::path FileOf(const QByteArray& look) const;
    void Trim(std::uintmax_t mostBytes) const;

    std::filesystem::path folder_;
    mutable std::atomic<bool> toldOfFailure_ = false;
};

}  // namespace zidu
