#pragma once

#include <optional>

#include "platform/save/save_file.h"
#include "shell/contexts.h"
#include "shell/services/save_service.h"
#include "shell/zidu_app.h"

namespace zidu {

// A save of this run's start could not be read, and was set aside.
struct SaveFileDamaged : CoreComponent<Unique> {};

// Renames the file, so that nothing overwrites it, and has the player told.
void SetAsideDamagedSave(std::string_view fileName, std::string_view reason);

class EconomySaveService final : public Registered<ISaveService>,
                                 private WorldAccess,
                                 private Owner {
public:
    static constexpr std::string_view kFileName = "SaveFile.es3";
    static constexpr SaveKey kFileVersion{"file-version"};
    static constexpr Seconds kSaveDelay = 5s;

    EconomySaveService();

    // Throws when the disk fails; a file whose content is bad is set aside instead.
    void Initialize() override;

    bool HasKey(SaveKey key) override { return store().contains(key.text()); }
    const save::Value& Load(SaveKey key) override;
    void Save(SaveKey key, save::Value value) override;
    void DeleteKey(SaveKey key) override;
    void DeleteAllKey() override;

    void SaveEconomy() override;
    void SaveCache() override;
    void PerformSave() override;
    void RequestSave() override;

private:
    save::Store& store();
    save::Store ReadStore() const;

    // Nothing until the file has been read: what could not be read must never be overwritten.
    std::optional<save::Store> store_;
    std::optional<int> fileVersion_;
    Owner pendingFlush_;
};

}  // namespace zidu
