#include "economy/save/persistence.h"

#include "economy/save/gf_save_service.h"
#include "platform/economy/record.h"
#include "shell/services/gf_service.h"

namespace zidu {

std::optional<std::string> ES3Persistence::Load() {
    IGFSaveService& saves = GFService::PlayerPrefs();
    if (!saves.HasKey(SaveKey(key))) {
        return std::nullopt;
    }
    if (const auto* record = std::get_if<std::string>(&saves.Load(SaveKey(key)))) {
        return *record;
    }
    throw economy::RecordError("the economy record is not a text");
}

void ES3Persistence::Save(std::string_view record) {
    GFService::PlayerPrefs().SetString(SaveKey(key), record);
}

void ES3Persistence::SetAside(std::string_view reason) {
    SetAsideDamagedSave(GFSaveService::kFileName, reason);
    GFService::PlayerPrefs().Initialize();
}

std::optional<std::string> LocalPersistence::Load() {
    return Engine::Current().dataFolder.Read(key);
}

void LocalPersistence::Save(std::string_view record) {
    Engine::Current().dataFolder.Replace(key, record);
}

void LocalPersistence::SetAside(std::string_view reason) { SetAsideDamagedSave(key, reason); }

}  // namespace zidu
