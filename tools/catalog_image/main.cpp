// Reads the catalog from the files of an assets folder, as the game would, and writes its image as
// a C++ source file that defines BuiltCatalogImage(). A catalog that cannot be read fails the
// build, with the game's own message.
//
//   zidu-catalog-image ASSETS_FOLDER OUTPUT.cpp

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "economy/catalog/catalog_files.h"
#include "platform/economy/catalog_image.h"
#include "platform/economy/catalog_reader.h"

namespace {

namespace fs = std::filesystem;

// The catalog's files in the bundle are its JSON.
std::vector<std::string> List(const fs::path& assets, std::string_view prefix) {
    std::vector<std::string> names;
    for (const auto& file : fs::recursive_directory_iterator(assets / prefix)) {
        if (file.is_regular_file() && file.path().extension() == ".json") {
            names.push_back(file.path().lexically_relative(assets).generic_string());
        }
    }
    std::ranges::sort(names);
    return names;
}

// Octal escapes, as a hexadecimal one would run on into a digit that follows it.
std::string Literal(std::string_view bytes) {
    constexpr size_t kBytesALine = 64;
    std::string literal;
    for (size_t start = 0; start < bytes.size(); start += kBytesALine) {
        literal += "\n    \"";
        for (const char byte : bytes.substr(start, kBytesALine)) {
            const auto value = static_cast<unsigned char>(byte);
            literal +=
                {'\\', static_cast<char>('0' + (value >> 6)),
                 static_cast<char>('0' + ((value >> 3) & 7)), static_cast<char>('0' + (value & 7))};
        }
        literal += '"';
    }
    return literal;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: zidu-catalog-image ASSETS_FOLDER OUTPUT.cpp\n";
        return 2;
    }
    const fs::path assets = argv[1];
    zidu::economy::Catalog catalog;
    for (const std::string& file :
         zidu::CatalogFiles([&](std::string_view prefix) { return List(assets, prefix); })) {
        std::ostringstream text;
        text << std::ifstream(assets / file).rdbuf();
        try {
            zidu::economy::ReadCatalogFile(text.str(), catalog);
        } catch (const std::exception& error) {
            std::cerr << file << ": " << error.what() << '\n';
            return 1;
        }
    }
    const std::string image = zidu::economy::WriteCatalogImage(catalog);
    std::ofstream(argv[2]) << "// Written by zidu-catalog-image from assets/catalog/.\n"
                           << "#include \"economy/catalog/built_catalog.h\"\n\n"
                           << "std::string_view zidu::BuiltCatalogImage() {\n"
                           << "    static constexpr char kImage[] =" << Literal(image) << ";\n"
                           << "    return {kImage, sizeof kImage - 1};\n}\n";
    return 0;
}
