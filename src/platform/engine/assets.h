#pragma once

#include <QByteArray>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zidu {

// The files of assets/, compiled into the program. A name is looked up in a table and never opened
// as a path, so it may come from anywhere.
class Assets {
public:
    // A file under `overrides` takes the place of the compiled-in asset of the same name.
    explicit Assets(std::filesystem::path overrides = {}) : overrides_(std::move(overrides)) {}

    // `name` is relative to assets/, as in "config/ZiduConfig.json".
    static bool Has(std::string_view name);
    std::optional<std::string> Read(std::string_view name) const;
    // What Read() gives, empty if there is none, without copying a compiled-in asset that the
    // bundle keeps uncompressed: as InPlace(), but an override takes its place.
    QByteArray ReadShared(std::string_view name) const;
    // The SHA-256 in hexadecimal of what Read() gives, empty if there is none. That of a
    // compiled-in asset was taken when the program was built, and costs no reading.
    QByteArray Digest(std::string_view name) const;

    // The compiled-in bytes of an asset, empty if there is none, and shared with the program where
    // the bundle keeps them uncompressed: no copy, and only the pages read are loaded. No override
    // takes its place.
    static QByteArray InPlace(std::string_view name);

    // Lets go of the pages of the compiled-in assets that were read, all of them or those of one
    // kept uncompressed; they are read again as they were when next needed. For the moments when
    // the game is quiet, and for an asset that has been copied, as a sound's samples.
    static void ReturnPages();
    static void ReturnPagesOf(std::string_view name);

    // The names that begin with `prefix`, in alphabetical order.
    static std::vector<std::string> List(std::string_view prefix);

    // A picture's key is its name under art/ without the extension, as in "icons/coin".
    static std::string PictureName(std::string_view key);
    static bool HasPicture(std::string_view key) { return Has(PictureName(key)); }

private:
    std::filesystem::path overrides_;
};

}  // namespace zidu
