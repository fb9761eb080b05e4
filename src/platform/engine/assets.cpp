/*
 * Looks assets up by name and hands out their bytes, digests and names. The sorted index decides
 * whether a name exists. Only then are bytes fetched, from the override folder when one is set and
 * holds such a file, otherwise from the Qt resource bundle. The static methods see just the index
 * and the bundle, so an override can change an asset's content but cannot add a name.
 */
#include "platform/engine/assets.h"

#include <fmt/core.h>

#include <QCryptographicHash>
#include <QResource>
#include <algorithm>
#include <span>

#include "platform/engine/asset_index.h"
#include "platform/engine/files.h"
#include "platform/engine/program_file.h"

// The resource bundle that the build makes of assets/ and the translations, and its end.
extern "C" const unsigned char kZiduAssetBundle[];
extern "C" const unsigned char kZiduAssetBundleEnd[];

namespace zidu {
namespace {

std::span<const AssetEntry> Index() { return {kAssetIndex, kAssetCount}; }

// The asset of that name in the index, or none.
const AssetEntry* Find(std::string_view name) {
    // A binary search, so the index must be sorted by plain byte order or an asset could be
    // missed. The search stops at the first name not less than the one sought, hence the equality
    // test: with "a" and "c" listed, "b" lands on "c" and gives none.
    const auto found = std::ranges::lower_bound(Index(), name, {}, &AssetEntry::name);
    return found != Index().end() && found->name == name ? &*found : nullptr;
}

// The bundle's resource for an asset of the index, the bundle made known to Qt on first use.
QResource Resource(const AssetEntry& asset) {
    // A static local is initialised once, even when several threads arrive together, so the bundle
    // is registered a single time and before the first lookup below.
    static const bool registered = QResource::registerResource(kZiduAssetBundle);
    Q_UNUSED(registered);
    return QResource(QStringLiteral(":/assets/") + QString::fromUtf8(asset.name));
}

}  // namespace

bool Assets::Has(std::string_view name) { return Find(name) != nullptr; }

std::optional<std::string> Assets::Read(std::string_view name) const {
    const AssetEntry* asset = Find(name);
    if (asset == nullptr) {
        return std::nullopt;
    }
    // An empty folder means no overrides. Without that test the name alone would be a path
    // relative to the working directory.
    if (auto content = overrides_.empty() ? std::nullopt : ReadFile(overrides_ / asset->name)) {
        return content;
    }
    return Resource(*asset).uncompressedData().toStdString();
}

QByteArray Assets::ReadShared(std::string_view name) const {
    const AssetEntry* asset = Find(name);
    if (asset == nullptr) {
        return {};
    }
    if (auto content = overrides_.empty() ? std::nullopt : ReadFile(overrides_ / asset->name)) {
        return QByteArray::fromStdString(*content);
    }
    return Resource(*asset).uncompressedData();
}

QByteArray Assets::Digest(std::string_view name) const {
    const AssetEntry* asset = Find(name);
    if (asset == nullptr) {
        return {};
    }
    if (auto content = overrides_.empty() ? std::nullopt : ReadFile(overrides_ / asset->name)) {
        // The digest from the build describes the compiled-in bytes, so overriding content is
        // hashed afresh on each call.
        return QCryptographicHash::hash(QByteArrayView(*content), QCryptographicHash::Sha256)
            .toHex();
    }
    return QByteArray(asset->digest.data(), static_cast<qsizetype>(asset->digest.size()));
}

QByteArray Assets::InPlace(std::string_view name) {
    const AssetEntry* asset = Find(name);
    return asset == nullptr ? QByteArray() : Resource(*asset).uncompressedData();
}

std::vector<std::string> Assets::List(std::string_view prefix) {
    std::vector<std::string> names;
    // Walking the sorted index gives the promised order without sorting. An empty prefix matches
    // every asset.
    for (const AssetEntry& asset : Index()) {
        if (asset.name.starts_with(prefix)) {
            names.emplace_back(asset.name);
        }
    }
    return names;
}

void Assets::ReturnPages() { ReturnPagesBetween(kZiduAssetBundle, kZiduAssetBundleEnd); }

void Assets::ReturnPagesOf(std::string_view name) {
    const AssetEntry* asset = Find(name);
    if (asset == nullptr) {
        return;
    }
    const QResource resource = Resource(*asset);
    // A compressed asset is unpacked into memory of its own, so only an uncompressed one is read
    // straight from the bundle's pages.
    if (resource.compressionAlgorithm() == QResource::NoCompression) {
        ReturnPagesBetween(resource.data(), resource.data() + resource.size());
    }
}

std::string Assets::PictureName(std::string_view key) { return fmt::format("art/{}.svg", key); }

}  // namespace zidu
