/*
 * Picks the economy's data layer, lets it reconcile, and builds the library from the catalog, the
 * saved record and the registered device store. LoadAction shows the required order: Reconcile,
 * then Initialize, which reads the record. Afterwards SaveRecord passes the library's state back
 * to the same data layer.
 */
#include "economy/foundation/zidu_economy_init.h"

#include "economy/catalog/game_catalog.h"
#include "shell/config/package_config.h"
#include "shell/zidu_app.h"

namespace zidu {

namespace {

std::unique_ptr<Persistence> MakePersistence(const EconomyConfig& config,
                                             const ServerCopyMaker& makeServerCopy) {
    const std::string& type = config.DataLayerType;
    const std::string& name = config.LocalPersistenceFilename;
    if (type == "Memory") {
        return nullptr;
    }
    // Without a maker this kind is not available and falls through to the throws below. With one,
    // the whole config is handed over, and the filename is not checked here.
    if (type == "NakamaES3Persistence" && makeServerCopy) {
        return makeServerCopy(config);
    }
    if (name.empty()) {
        throw std::invalid_argument("Local Persistence filename is not defined.");
    }
    if (type == "LocalPersistence") {
        return std::make_unique<LocalPersistence>(name);
    }
    if (type == "ES3Persistence") {
        return std::make_unique<SaveFilePersistence>(name);
    }
    throw std::invalid_argument(fmt::format("there is no data layer \"{}\"", type));
}

}  // namespace

ZiduEconomyInit::ZiduEconomyInit(const ServerCopyMaker& makeServerCopy)
    : ZiduEconomyInit(ConfigAssets::Load<EconomyConfig>("GameFoundationConfig"), makeServerCopy) {}

ZiduEconomyInit::ZiduEconomyInit(const EconomyConfig& config, const ServerCopyMaker& makeServerCopy)
    : persistence_(MakePersistence(config, makeServerCopy)) {}

Task ZiduEconomyInit::Reconcile() {
    // Once the library exists it has already read its record, so reconciling then would come too
    // late to affect it. The Memory layer has nothing to reconcile.
    if (persistence_ && !IsInitialized()) {
        co_await persistence_->Reconcile();
    }
}

void ZiduEconomyInit::Initialize() {
    if (IsInitialized()) {
        Log::Warning("Game Foundation is already initialized.");
        return;
    }
    economy::Catalog catalog = LoadGameCatalog(Engine::Current().assets);
    // Assigned before the event, whose subscribers may call library() straight away. An exception
    // up to this point leaves the economy uninitialised.
    library_ = std::make_unique<economy::Economy>(std::move(catalog), LoadRecord(),
                                                  ZiduApp::Services().Get<economy::DeviceStore>());
    onEconomyInitialized.Raise();
}

economy::Economy& ZiduEconomyInit::library() const {
    if (!IsInitialized()) {
        throw std::logic_error("Game Foundation is not initialized.");
    }
    return *library_;
}

bool ZiduEconomyInit::SaveRecord() {
    if (!IsInitialized() || !persistence_) {
        return false;
    }
    // Before the save, which may flush the file, and a flush saves what is unsaved.
    library_->hasUnsavedChanges = false;
    try {
        persistence_->Save(library_->ToRecord().ToJson());
    } catch (...) {
        // The record was not saved, so the flag goes back up before the error is passed on;
        // otherwise the changes would look saved.
        library_->hasUnsavedChanges = true;
        throw;
    }
    return true;
}

std::optional<economy::Record> ZiduEconomyInit::LoadRecord() {
    try {
        // Null persistence and an empty Load both end in nullopt, and the library then starts
        // without a record.
        if (const auto text = persistence_ ? persistence_->Load() : std::nullopt) {
            return economy::Record::FromJson(*text);
        }
    } catch (const economy::RecordError& error) {
        persistence_->SetAside(error.what());
    }
    return std::nullopt;
}

Task AsyncInitFoundation::LoadAction() {
    co_await ZiduEconomyInit::instance().Reconcile();
    ZiduEconomyInit::instance().Initialize();
    // Reached only when both steps succeed; an exception from either leaves the task's progress
    // where it was.
    IncreaseValue(1);
    co_return;
}

}  // namespace zidu
