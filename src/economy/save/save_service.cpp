#include "economy/save/save_service.h"

#include "economy/foundation/zidu_economy_init.h"
#include "shell/saturate.h"

namespace zidu {

void SetAsideDamagedSave(std::string_view fileName, std::string_view reason) {
    const auto keptAs = SetAside(Engine::Current().dataFolder.Path(fileName));
    Log::Error("The save is damaged and is kept as {}: {}", keptAs.filename().string(), reason);
    Contexts::SharedInstance().core.Raise<SaveFileDamaged>();
}

EconomySaveService::EconomySaveService() {
    const auto flush = [this] { LogFailure("Saving", [this] { PerformSave(); }); };
    engine.onPauseChanged.Subscribe(*this, [flush](bool isPaused) {
        if (isPaused) {
            flush();
        }
    });
    engine.onQuit.Subscribe(*this, flush);
}

void EconomySaveService::Initialize() {
    try {
        store_ = ReadStore();
        // A file put in place of ours may hold a counter above the one that we count on from, and
        // a lower count would make the next file look older than that one.
        if (const auto found = store_->find(kFileVersion.text());
            fileVersion_ && found != store_->end()) {
            if (const auto* copied = std::get_if<int>(&found->second)) {
                fileVersion_ = std::max(*fileVersion_, *copied);
            }
        }
    } catch (const save::FormatError& error) {
        Log::Warning("[EconomySaveService] Failed to repair save file: {}", error.what());
        SetAsideDamagedSave(kFileName, error.what());
        store_.emplace();
    }
}

// A file without compression needs no repair of its own: the next flush replaces it.
save::Store EconomySaveService::ReadStore() const {
    const auto path = engine.dataFolder.Path(kFileName);
    if (exists(path) && file_size(path) > save::kMaxSize) {
        throw save::FormatError("the file is too large");
    }
    const auto file = ReadFile(path);
    return file ? save::Decode(*file) : save::Store{};
}

save::Store& EconomySaveService::store() {
    if (!store_) {
        Initialize();
    }
    return *store_;
}

const save::Value& EconomySaveService::Load(SaveKey key) {
    const auto found = store().find(key.text());
    if (found == store().end()) {
        throw std::out_of_range(fmt::format("the save file has no key \"{}\"", key.text()));
    }
    return found->second;
}

void EconomySaveService::Save(SaveKey key, save::Value value) {
    store().insert_or_assign(key.str(), std::move(value));
    RequestSave();
}

void EconomySaveService::DeleteKey(SaveKey key) {
    store().erase(key.str());
    RequestSave();
}

void EconomySaveService::DeleteAllKey() {
    store().clear();
    RequestSave();
}

void EconomySaveService::SaveEconomy() {
    if (auto& init = ZiduEconomyInit::instance(); init.SaveRecord() && !init.SavesFileItself()) {
        SaveCache();
    }
}

void EconomySaveService::SaveCache() {
    const std::int64_t previous = fileVersion_ ? *fileVersion_ : GetInt(kFileVersion, 0);
    fileVersion_ = SaturateToInt(previous + 1);
    store().insert_or_assign(kFileVersion.str(), *fileVersion_);
    engine.dataFolder.Replace(kFileName, save::Gzip(save::Encode(store())));
}

void EconomySaveService::PerformSave() {
    // A change asks for its save a frame later, and at a pause or a quit that frame may never come.
    if (auto& init = ZiduEconomyInit::instance(); init.IsInitialized() &&
                                                  init.library().hasUnsavedChanges &&
                                                  init.SaveRecord() && init.SavesFileItself()) {
        return;
    }
    pendingFlush_.CancelAll();
    SaveCache();
    onCacheSaved.Raise();
}

void EconomySaveService::RequestSave() {
    pendingFlush_.CancelAll();
    pendingFlush_.After(kSaveDelay, [this] { PerformSave(); });
}

}  // namespace zidu
