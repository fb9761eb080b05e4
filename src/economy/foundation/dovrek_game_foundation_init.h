#pragma once

#include <memory>

#include "economy/save/persistence.h"
#include "platform/economy/economy.h"
#include "platform/engine/singleton.h"
#include "shell/services/loading.h"

namespace zidu {

// Starts the economy library on the catalog and the player's record, and owns it.
class DovrekGameFoundationInit : public Singleton<DovrekGameFoundationInit> {
public:
    DovrekGameFoundationInit();

    // Throws when the catalog is wrong or the disk fails.
    void Initialize();
    bool IsInitialized() const { return library_ != nullptr; }

    // Throws until it is initialised.
    economy::Economy& library() const;

    // Hands the record to the data layer. False when there is nothing to save, or nowhere to.
    bool SaveRecord();

    Event<> onGameFoundationInitialized;

private:
    std::optional<economy::Record> LoadRecord();

    // None for the Memory data layer.
    std::unique_ptr<Persistence> persistence_;
    std::unique_ptr<economy::Economy> library_;
};

inline economy::Economy& EconomyLibrary() { return DovrekGameFoundationInit::instance().library(); }

// Holds the loading screen until the economy is ready, or shows there why it cannot be.
class AsyncInitFoundation final : public BaseAsyncTask {
public:
    Task LoadAction() override;
};

}  // namespace zidu
