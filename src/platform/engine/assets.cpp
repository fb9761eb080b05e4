#include "platform/engine/assets.h"

#include <fmt/core.h>

#include <QDirIterator>
#include <QFile>
#include <QResource>
#include <map>

#include "platform/engine/files.h"
#include "platform/engine/program_file.h"

// The resource bundle that the build makes of assets/ and the translations, and its end.
extern "C" const unsigned char kZiduAssetBundle[];
extern "C" const unsigned char kZiduAssetBundleEnd[];

namespace zidu {
namespace {

using Table = std::map<std::string, QString, std::less<>>;

const Table& ResourcesByName() {
    static const Table table = [] {
        const QString root = ":/assets/";
        QResource::registerResource(kZiduAssetBundle);
        Table found;
        for (QDirIterator file(root, QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
            const QString path = file.next();
            found.emplace(path.mid(root.size()).toStdString(), path);
        }
        // Listing reads the length at the head of every file, and the system maps the pages around
        // each page read: most of the bundle, 4 MB, stayed resident.
        ReturnPagesBetween(kZiduAssetBundle, kZiduAssetBundleEnd);
        return found;
    }();
    return table;
}

}  // namespace

bool Assets::Has(std::string_view name) { return ResourcesByName().contains(name); }

std::optional<std::string> Assets::Read(std::string_view name) const {
    const auto found = ResourcesByName().find(name);
    if (found == ResourcesByName().end()) {
        return std::nullopt;
    }
    if (auto content = overrides_.empty() ? std::nullopt : ReadFile(overrides_ / found->first)) {
        return content;
    }
    return QResource(found->second).uncompressedData().toStdString();
}

QByteArray Assets::InPlace(std::string_view name) {
    const auto found = ResourcesByName().find(name);
    return found == ResourcesByName().end() ? QByteArray()
                                            : QResource(found->second).uncompressedData();
}

std::vector<std::string> Assets::List(std::string_view prefix) {
    std::vector<std::string> names;
    for (const auto& [name, path] : ResourcesByName()) {
        if (name.starts_with(prefix)) {
            names.push_back(name);
        }
    }
    return names;
}

void Assets::ReturnPages() { ReturnPagesBetween(kZiduAssetBundle, kZiduAssetBundleEnd); }

void Assets::ReturnPagesOf(std::string_view name) {
    const auto found = ResourcesByName().find(name);
    if (found == ResourcesByName().end()) {
        return;
    }
    const QResource resource(found->second);
    if (resource.compressionAlgorithm() == QResource::NoCompression) {
        ReturnPagesBetween(resource.data(), resource.data() + resource.size());
    }
}

std::string Assets::PictureName(std::string_view key) { return fmt::format("art/{}.svg", key); }

}  // namespace zidu
