/*
 * Stores each painting as one file, a short header followed by its raw pixels, named by a digest
 * of its look and the Qt version. Reading checks the header against the file's size and the
 * image's own layout, and anything that does not fit counts as not found. Failures to write or
 * trim are logged and not thrown, so callers can simply paint again. Old files are removed only
 * when a store is constructed.
 */
#include "platform/ui/picture_store.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <algorithm>
#include <system_error>
#include <vector>

#include "platform/engine/files.h"
#include "platform/engine/log.h"

namespace zidu {
namespace {

constexpr quint32 kMagic = 0x5A504943;  // "ZPIC"
constexpr auto kFormat = QImage::Format_ARGB32_Premultiplied;
// Magic, width, height and stride, 16 bytes in all.
constexpr qsizetype kHeaderBytes = 4 * sizeof(quint32);

}  // namespace

PictureStore::PictureStore(std::filesystem::path folder, std::uintmax_t mostBytes)
    : folder_(std::move(folder)) {
    try {
        Trim(mostBytes);
    } catch (const std::exception& error) {
        Log::Info("The kept pictures are not trimmed: {}", error.what());
    }
}

std::filesystem::path PictureStore::FileOf(const QByteArray& look) const {
    QCryptographicHash digest(QCryptographicHash::Sha256);
    digest.addData(look);
    digest.addData(qVersion());
    return folder_ / (digest.result().toHex().toStdString() + ".argb");
}

QImage PictureStore::Find(const QByteArray& look) const {
    QFile file(FileOf(look));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QDataStream header(file.read(kHeaderBytes));
    // A file too short for a header leaves zeros here, which fail the check of the magic number.
    quint32 magic = 0;
    quint32 width = 0;
    quint32 height = 0;
    quint32 stride = 0;
    header >> magic >> width >> height >> stride;
    // The file's size bounds what is allocated, whatever a damaged header says.
    if (magic != kMagic || file.size() != kHeaderBytes + qint64{height} * stride) {
        return {};
    }
    QImage painting(static_cast<int>(width), static_cast<int>(height), kFormat);
    // The pixels are read in one block, so the rows must be as long as this image's own. A
    // painting of 100 by 50 has a stride of 400 and a file of 16 + 20000 = 20016 bytes.
    if (painting.isNull() || stride != static_cast<quint32>(painting.bytesPerLine()) ||
        file.read(reinterpret_cast<char*>(painting.bits()), painting.sizeInBytes()) !=
            painting.sizeInBytes()) {
        return {};
    }
    return painting;
}

bool PictureStore::Keep(const QByteArray& look, const QImage& painting) const {
    // One format for every file, since the header does not record any.
    const QImage pixels = painting.convertToFormat(kFormat);
    QByteArray content;
    QDataStream header(&content, QIODevice::WriteOnly);
    // The same order and types in which Find reads them.
    header << kMagic << static_cast<quint32>(pixels.width())
           << static_cast<quint32>(pixels.height()) << static_cast<quint32>(pixels.bytesPerLine());
    content.append(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes());
    try {
        // Made with the first painting, so that a start that fails leaves the folder as it was.
        CreatePrivateFolder(folder_);
        ReplaceFile(FileOf(look), std::string_view(content.constData(), content.size()),
                    Durability::Unsynced);
        return true;
    } catch (const std::exception& error) {
        // Unkept, a picture is painted again at the next start, which is slower and no worse.
        if (!toldOfFailure_.exchange(true)) {
            Log::Info("Pictures are not kept: {}", error.what());
        }
        return false;
    }
}

void PictureStore::Trim(std::uintmax_t mostBytes) const {
    struct Kept {
        std::filesystem::path path;
        std::filesystem::file_time_type written;
        std::uintmax_t bytes;
    };
    std::vector<Kept> kept;
    std::uintmax_t total = 0;
    // Before the first painting is kept there is no folder, and iterating over it would throw.
    if (!std::filesystem::exists(folder_)) {
        return;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
        if (entry.is_regular_file()) {
            kept.push_back({entry.path(), entry.last_write_time(), entry.file_size()});
            total += kept.back().bytes;
        }
    }
    // The newest come first, so the oldest are taken from the back. With files of 30, 25 and 20
    // MB, the last the oldest, and a limit of 64, the 20 goes and 55 remain.
    std::ranges::sort(kept, std::greater{}, &Kept::written);
    while (total > mostBytes && !kept.empty()) {
        // Given an error code, remove does not throw, so one file that cannot be removed does not
        // end the trimming.
        std::error_code ignored;
        std::filesystem::remove(kept.back().path, ignored);
        total -= kept.back().bytes;
        kept.pop_back();
    }
}

}  // namespace zidu
