/*
 * Chooses a data layer from the package config, then builds the economy library from the game
 * catalog and the saved record. The layer is chosen in the constructor, so a bad config throws
 * there, before Initialize can run. Initialize must come before library() or a successful
 * SaveRecord.
 */
#include "economy/foundation/dovrek_game_foundation_init.h"

#include "economy/catalog/game_catalog.h"
#include "shell/config/package_config.h"

namespace zidu {

struct GameFoundationConfig {
    std::string DataLayerType;
    std::string LocalPersistenceFilename;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(GameFoundationConfig, DataLayerType, LocalPersistenceFilename)
};

namespace {

std::unique_ptr<Persistence> MakePersistence(const GameFoundationConfig& config) {
    const auto& [type, name] = config;
    // Tested before the filename, because the Memory layer needs none. Callers must expect the
    // null it gives.
    if (type == "Memory") {
        return nullptr;
    }
    if (name.empty()) {
        throw std::invalid_argument("Local Persistence filename is not defined.");
    }
    if (type == "LocalPersistence") {
        return std::make_unique<LocalPersistence>(name);
    }
    if (type == "ES3Persistence") {
        return std::make_unique<ES3Persistence>(name);
    }
    throw std::invalid_argument(fmt::format("there is no data layer \"{}\"", type));
}

}  // namespace

DovrekGameFoundationInit::DovrekGameFoundationInit()
    : persistence_(
          MakePersistence(PackageConfigSO::Load<GameFoundationConfig>("GameFoundationConfig"))) {}

void DovrekGameFoundationInit::Initialize() {
    if (IsInitialized()) {
        Log::Warning("Game Foundation is already initialized.");
        return;
    }
    economy::Catalog catalog = LoadGameCatalog(Engine::Current().assets);
    // The library is in place before the event is raised, so subscribers can already call
    // library(). If the catalog fails to load, library_ stays null and Initialize can be called
    // again.
    library_ = std::make_unique<economy::Economy>(std::move(catalog), LoadRecord());
    onGameFoundationInitialized.Raise();
}

economy::Economy& DovrekGameFoundationInit::library() const {
    if (!IsInitialized()) {
        throw std::logic_error("Game Foundation is not initialized.");
    }
    return *library_;
}

bool DovrekGameFoundationInit::SaveRecord() {
    if (!IsInitialized() || !persistence_) {
        return false;
    }
    persistence_->Save(library_->ToRecord().ToJson());
    // Cleared only after Save returns; if Save throws, the changes still count as unsaved.
    library_->hasUnsavedChanges = false;
    return true;
}

std::optional<economy::Record> DovrekGameFoundationInit::LoadRecord() {
    try {
        if (const auto text = persistence_ ? persistence_->Load() : std::nullopt) {
            return economy::Record::FromJson(*text);
        }
    } catch (const economy::RecordError& error) {
        // A record that cannot be parsed is set aside and the library starts without one. Only
        // RecordError is handled so; other exceptions pass on to the caller of Initialize.
        persistence_->SetAside(error.what());
    }
    return std::nullopt;
}

Task AsyncInitFoundation::LoadAction() {
    DovrekGameFoundationInit::instance().Initialize();
    IncreaseValue(1);
    co_return;
}

}  // namespace zidu
