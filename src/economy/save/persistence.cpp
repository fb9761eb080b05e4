/*
 * Implements two homes for the economy record: a text value inside the shared save file, reached
 * through the save service, and a separate file in the data folder. Both report a missing record
 * as nothing and set damaged data aside by way of SetAsideDamagedSave.
 */
#include "economy/save/persistence.h"

#include "economy/save/save_service.h"
#include "platform/economy/record.h"
#include "shell/services/economy_services.h"

namespace zidu {

std::optional<std::string> SaveFilePersistence::Load() {
    ISaveService& saves = EconomyServices::Saves();
    // The service's Load throws for a missing key, so a new player has to be told apart first.
    if (!saves.HasKey(SaveKey(key))) {
        return std::nullopt;
    }
    if (const auto* record = std::get_if<std::string>(&saves.Load(SaveKey(key)))) {
        return *record;
    }
    throw economy::RecordError("the economy record is not a text");
}

void SaveFilePersistence::Save(std::string_view record) {
    EconomyServices::Saves().SetString(SaveKey(key), record);
}

void SaveFilePersistence::SetAside(std::string_view reason) {
    SetAsideDamagedSave(EconomySaveService::kFileName, reason);
    // The whole file has been moved away, so the service reads again; otherwise its store in
    // memory would still hold the bad record.
    EconomyServices::Saves().Initialize();
}

std::optional<std::string> LocalPersistence::Load() {
    return Engine::Current().dataFolder.Read(key);
}

void LocalPersistence::Save(std::string_view record) {
    Engine::Current().dataFolder.Replace(key, record);
}

void LocalPersistence::SetAside(std::string_view reason) { SetAsideDamagedSave(key, reason); }

}  // namespace zidu
