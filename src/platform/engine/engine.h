#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/engine/assets.h"
#include "platform/engine/clock.h"
#include "platform/engine/data_folder.h"
#include "platform/engine/event.h"
#include "platform/engine/owner.h"
#include "platform/engine/preferences.h"
#include "platform/engine/random.h"
#include "platform/engine/scheduler.h"

namespace zidu {

struct EngineOptions {
    std::filesystem::path dataFolder;
    std::filesystem::path assetOverrides;
    Durability durability = Durability::Synced;
    std::shared_ptr<const WallClock> wallClock = std::make_shared<SystemWallClock>();
    std::uint64_t seed = 0;
    // The art's paintings are kept in the data folder from one start to the next. Off where every
    // start has a new folder, as in tests and simulations.
    bool keepsPaintings = false;
};

// Everything about one running game that would otherwise be global: time, chance, files, the frame
// loop and the single instances. Several can live in a process; one at a time is current.
class Engine {
    const std::shared_ptr<const WallClock> wallClock_;

public:
    // Makes an engine the current one until the end of the block.
    class Scope {
    public:
        explicit Scope(Engine& engine) : previous_(std::exchange(current_, &engine)) {}
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { current_ = previous_; }

    private:
        Engine* previous_;
    };

    explicit Engine(const EngineOptions& options);
    ~Engine();

    static Engine& Current() { return current_ ? *current_ : ThrowNoEngine(); }
    static Engine* TryCurrent() { return current_; }

    // Does nothing while paused.
    void RunFrame(Seconds delta);

    // Brings a result from any thread to the start of the next frame.
    void Post(Lifetime::Token owner, std::function<void()> callback);

    // What the window and the operating system report.
    void SetPaused(bool paused);
    void Quit();
    bool IsPaused() const { return paused_; }
    bool IsQuitting() const { return quitting_; }

    // The place of the single instance numbered `slot`; see Singleton.
    void*& Instance(size_t slot);

    const Assets assets;
    const DataFolder dataFolder;
    const bool keepsPaintings;
    Preferences preferences;
    Clock clock;
    Random random;
    Scheduler scheduler;

    // The owner of steps that must outlive their caller.
    Owner detached;
    int targetFrameRate = 60;

    // The phases of a frame in their order. Tasks and tweens run between the first two.
    Event<> onReceive;
    Event<> onUpdate;
    Event<> onLateUpdate;
    Event<> onFlush;

    Event<bool> onPauseChanged;
    Event<> onQuitting;  // the last chance to record the game's state
    Event<> onQuit;      // the last chance to write it to disk

    // Asks whoever runs the frames to end the application.
    Event<> onQuitRequested;

private:
    struct Letter {
        Lifetime::Token owner;
        std::function<void()> callback;
    };

    [[noreturn]] static Engine& ThrowNoEngine();
    void DeliverMail();

    static inline Engine* current_ = nullptr;

    std::vector<void*> instances_;
    std::mutex mailMutex_;
    std::vector<Letter> mail_;
    bool paused_ = false;
    bool quitting_ = false;
};

}  // namespace zidu
