#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "economy/save/persistence.h"
#include "platform/economy/economy.h"
#include "platform/engine/singleton.h"
#include "shell/services/loading.h"

namespace zidu {

// The start-up's settings, as config/EconomyConfig.json gives them.
struct EconomyConfig {
    // "Memory", "LocalPersistence", or the two kinds of save file: alone, or with a copy on the
    // backend.
    std::string DataLayerType = "ES3Persistence";
    std::string LocalPersistenceFilename = "ES3GameFoundationSave";
    // For trying the server copy's start by hand: each forces one of its outcomes.
    bool serverNotReachable = false;
    bool serverNotHasFile = false;
    bool serverIsHigher = false;
    bool serverIsLower = false;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(EconomyConfig, DataLayerType,
                                                LocalPersistenceFilename, serverNotReachable,
                                                serverNotHasFile, serverIsHigher, serverIsLower)
};

// Builds the data layer that keeps a server copy, which lives in a layer above this one.
using ServerCopyMaker = std::function<std::unique_ptr<Persistence>(const EconomyConfig&)>;

// Starts the economy library on the catalog and the player's record, and owns it. Its store is the
// one registered as the economy's store when it starts, if any.
class ZiduEconomyInit : public Singleton<ZiduEconomyInit> {
public:
    // On the shipped settings.
    explicit ZiduEconomyInit(const ServerCopyMaker& makeServerCopy = {});
    explicit ZiduEconomyInit(const EconomyConfig& config,
                             const ServerCopyMaker& makeServerCopy = {});

    // Lets the data layer settle where the record is to be read from; Initialize goes after it.
    Task Reconcile();

    // Throws when the catalog is wrong or the disk fails.
    void Initialize();
    bool IsInitialized() const { return library_ != nullptr; }

    // Throws until it is initialised.
    economy::Economy& library() const;

    // Hands the record to the data layer. False when there is nothing to save, or nowhere to.
    bool SaveRecord();
    // Whether the data layer's save also writes the save file.
    bool SavesFileItself() const { return persistence_ && persistence_->WritesSaveFile(); }
    // Whether the record is saved to a file other than the save file.
    bool SavesRecordApart() const { return persistence_ && !persistence_->InSaveFile(); }

    Event<> onEconomyInitialized;

private:
    std::optional<economy::Record> LoadRecord();

    // None for the Memory data layer.
    std::unique_ptr<Persistence> persistence_;
    std::unique_ptr<economy::Economy> library_;
};

inline economy::Economy& EconomyLibrary() { return ZiduEconomyInit::instance().library(); }

// Holds the loading screen until the economy is ready, or shows there why it cannot be.
class AsyncInitFoundation final : public BaseAsyncTask {
public:
    Task LoadAction() override;
};

}  // namespace zidu
