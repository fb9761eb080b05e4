#include "backend/save_copy/save_copy_rules.h"

#include <QByteArray>

#include "economy/save/save_service.h"

namespace zidu {

CopyChoice ChooseCopy(int serverVersion, int localVersion, const EconomyConfig& switches) {
    if (switches.serverIsHigher) {
        return CopyChoice::TakeServer;
    }
    return switches.serverIsLower || serverVersion < localVersion ? CopyChoice::KeepLocal
                                                                  : CopyChoice::TakeServer;
}

bool MayReplaceServerCopy(std::optional<int> serverVersion, int localVersion) {
    return !serverVersion || *serverVersion < localVersion;
}

int FileVersionOf(std::string_view file) {
    const save::Store store = save::Decode(file);
    const auto found = store.find(EconomySaveService::kFileVersion.text());
    if (found == store.end()) {
        return 0;
    }
    if (const int* version = std::get_if<int>(&found->second)) {
        return *version;
    }
    throw save::FormatError("its counter is not a number");
}

std::string WrapFile(std::string_view bytes) {
    const QByteArray data =
        QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).toBase64();
    return nlohmann::json{{"data", data.toStdString()}}.dump();
}

std::string UnwrapFile(std::string_view value) {
    const auto wrapper = nlohmann::json::parse(value, nullptr, false);
    const auto data = wrapper.is_object() ? wrapper.find("data") : wrapper.end();
    if (!wrapper.is_object() || data == wrapper.end() || !data->is_string()) {
        throw std::invalid_argument("the stored copy is not a file");
    }
    const std::string& text = data->get_ref<const std::string&>();
    const auto decoded =
        QByteArray::fromBase64Encoding(QByteArray(text.data(), static_cast<qsizetype>(text.size())),
                                       QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        throw std::invalid_argument("the stored copy is not base64");
    }
    return decoded.decoded.toStdString();
}

}  // namespace zidu
