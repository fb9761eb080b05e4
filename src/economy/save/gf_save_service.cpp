#include "economy/save/gf_save_service.h"

#include "economy/foundation/dovrek_game_foundation_init.h"
#include "shell/saturate.h"

namespace zidu {

void SetAsideDamagedSave(std::string_view fileName, std::string_view reason) {
    const auto keptAs = SetAside(Engine::Current().dataFolder.Path(fileName));
    Log::Error("The save is damaged and is kept as {}: {}", keptAs.filename().string(), reason);
    Contexts::sharedInstance().core.Raise<SaveFileDamaged>();
}

GFSaveService::GFSaveService() {
    const auto flush = [this] { LogFailure("Saving", [this] { PerformSave(); }); };
    engine.onPauseChanged.Subscribe(*this, [flush](bool isPaused) {
        if (isPaused) {
            flush();
        }
    });
    engine.onQuit.Subscribe(*this, flush);
}

void GFSaveService::Initialize() {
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
        Log::Warning("[GFSaveService] Failed to repair save file: {}", error.what());
        SetAsideDamagedSave(kFileName, error.what());
        store_.emplace();
    }
}

// A file without compression needs no repair of its own: the next flush replaces it.
save::Store GFSaveService::ReadStore() const {
    const auto path = engine.dataFolder.Path(kFileName);
    if (exists(path) && file_size(path) > save::kMaxSize) {
        throw save::FormatError("the file is too large");
    }
    const auto file = ReadFile(path);
    return file ? save::Decode(*file) : save::Store{};
}

save::Store& GFSaveService::store() {
    if (!store_) {
        Initialize();
    }
    return *store_;
}

const save::Value& GFSaveService::Load(SaveKey key) {
    const auto found = store().find(key.text());
    if (found == store().end()) {
        throw std::out_of_range(fmt::format("the save file has no key \"{}\"", key.text()));
    }
    return found->second;
}

void GFSaveService::Save(SaveKey key, save::Value value) {
    store().insert_or_assign(key.str(), std::move(value));
    RequestSave();
}

void GFSaveService::DeleteKey(SaveKey key) {
    store().erase(key.str());
    RequestSave();
}

void GFSaveService::DeleteAllKey() {
    store().clear();
    RequestSave();
}

void GFSaveService::SaveGameFoundation() {
    if (auto& init = DovrekGameFoundationInit::instance();
        init.SaveRecord() && !init.SavesFileItself()) {
        SaveCache();
    }
}

void GFSaveService::SaveCache() {
    const std::int64_t previous = fileVersion_ ? *fileVersion_ : GetInt(kFileVersion, 0);
    fileVersion_ = SaturateToInt(previous + 1);
    store().insert_or_assign(kFileVersion.str(), *fileVersion_);
    engine.dataFolder.Replace(kFileName, save::Gzip(save::Encode(store())));
}

void GFSaveService::PerformSave() {
    // A change asks for its save a frame later, and at a pause or a quit that frame may never come.
    if (auto& init = DovrekGameFoundationInit::instance();
        init.IsInitialized() && init.library().hasUnsavedChanges && init.SaveRecord() &&
        init.SavesFileItself()) {
        return;
    }
    pendingFlush_.CancelAll();
    SaveCache();
    OnCacheSaved.Raise();
}

void GFSaveService::RequestSave() {
    pendingFlush_.CancelAll();
    pendingFlush_.After(kSaveDelay, [this] { PerformSave(); });
}

}  // namespace zidu
