/*
 * Drives one simulated device: it starts and ends the application in a headless window, finds
 * visible items by walking the canvas, and feeds mouse and key events to the window. Time belongs
 * to the shared simulation, so gestures that need it to pass step or wait there, and RunFrame
 * decides whether this device draws at the current moment. Work on the engine happens inside a
 * scope that makes this client's engine current.
 */
#include "support/harness/client.h"

#include <stdexcept>

#include "platform/ui/stage.h"
#include "shell/services/loading.h"
#include "shell/zidu_app.h"

namespace zidu {
namespace {

constexpr Seconds kTransition = 0.3s;

// Searches depth first, an item before its children, and returns the first match. A hidden item
// ends the search of its whole subtree.
template <class Predicate>
QQuickItem* FindVisible(QQuickItem& item, const Predicate& matches) {
    if (!item.isVisible()) {
        return nullptr;
    }
    if (matches(item)) {
        return &item;
    }
    for (QQuickItem* child : item.childItems()) {
        if (QQuickItem* found = FindVisible(*child, matches)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

Client::Client(Simulation& simulation, const std::filesystem::path& dataFolder)
    : simulation_(simulation) {
    // The += adds no separator, so data folder "a/b" gets its overrides from "a/b-assets" beside
    // it, not from within it.
    options.engine = {.dataFolder = dataFolder,
                      .assetOverrides = std::filesystem::path(dataFolder) += "-assets",
                      .durability = Durability::Unsynced,
                      .wallClock = simulation.wallClock};
    options.mixer = mixer;
    // The daily gift would cover the main menu of every test. Its own tests undo this.
    OverrideAsset("config/CardGameDailyGift.json",
                  R"({"MainView": "", "resetHours": 0, "resetMinute": 0})");
}

Client::~Client() { Kill(); }

void Client::Start() {
    // Each start draws a new seed from the simulation's generator, so the order in which clients
    // start affects the seeds they get.
    options.engine.seed = simulation_.random.Bits();
    window_ = std::make_unique<HeadlessWindow>(windowSize);
    application_ = std::make_unique<Application>(window_->window(), options);
    if (Engine::TryCurrent() == nullptr) {
        MakeCurrent();
    }
}

void Client::Launch() {
    Start();
    if (!simulation_.RunUntil([this] { return !IsLoading(); }, 10s)) {
        const QString failure = Item("Loading").property("failure").toString();
        throw std::runtime_error("The loading screen stayed. " + failure.toStdString());
    }
}

// Tells the engine first, then tears down as Kill does. Throws when the game is not running,
// because engine() does.
void Client::Quit() {
    engine().Quit();
    Kill();
}

// The current engine is cleared only when it is this client's, so another device stays current.
// The application goes before the window it was built on. A second call finds nothing left to end,
// so the destructor may follow Quit.
void Client::Kill() {
    if (IsRunning() && Engine::TryCurrent() == &engine()) {
        simulation_.MakeCurrent(nullptr);
    }
    application_.reset();
    window_.reset();
}

void Client::Relaunch() {
    Quit();
    Launch();
}

bool Client::IsLoading() {
    return ServiceRegistry::instance(engine()).IsRegistered<ILoadingSceneController>();
}

void Client::OverrideAsset(std::string_view name, std::string_view content) const {
    const auto file = options.engine.assetOverrides / name;
    // The name may hold folders of its own, as "config/CardGameDailyGift.json" does.
    create_directories(file.parent_path());
    ReplaceFile(file, content, Durability::Unsynced);
}

Engine& Client::engine() {
    if (!IsRunning()) {
        throw std::logic_error("The game is not running");
    }
    return application_->engine();
}

QQuickItem* Client::Find(const QString& name) {
    return FindVisible(Canvas(), [&](const QQuickItem& item) { return item.objectName() == name; });
}

QQuickItem& Client::Item(const QString& name) {
    if (QQuickItem* item = Find(name)) {
        return *item;
    }
    throw std::runtime_error("Nothing visible is named " + name.toStdString());
}

bool Client::ShowsText(const QString& text) {
    return FindVisible(Canvas(), [&](const QQuickItem& item) {
               return item.property(item.inherits("zidu::Lettering") ? "letters" : "text") == text;
           }) != nullptr;
}

QPointF Client::CentreOf(const QQuickItem& item) {
    return item.mapToItem(&Canvas(), item.boundingRect().center());
}

void Client::TapAt(QPointF point) {
    Press(point);
    Release(point);
}

void Client::Tap(const QString& name) {
    TapAt(CentreOf(Item(name)));
    simulation_.Wait(kTransition);
}

// Moves in equal parts, one for each step: with four frames at 1/4, 1/2, 3/4 and the full way, so
// the last move lands on `to`. Even a zero span gets one step and one move.
void Client::Drag(QPointF from, QPointF to, Seconds span) {
    const int frames = std::max(1, static_cast<int>(span / Simulation::kFrame));
    Press(from);
    for (int frame = 1; frame <= frames; ++frame) {
        simulation_.Step();
        Move(from + (to - from) * frame / frames);
    }
    Release(to);
    simulation_.Wait(kTransition);
}

void Client::Drag(const QString& name, QPointF by) {
    const QPointF from = CentreOf(Item(name));
    Drag(from, from + by);
}

void Client::PressBack() {
    window_->SendKey(Qt::Key_Escape, {});
    simulation_.Wait(kTransition);
}

// The whole text goes out as one key event. The inner scope ends before the step, since RunFrame
// opens its own.
void Client::Type(const QString& text) {
    {
        const Engine::Scope scope(engine());
        window_->SendKey(Qt::Key_unknown, text);
    }
    simulation_.Step();
}

void Client::Retype(const QString& name, const QString& text) {
    Tap(name);
    {
        const Engine::Scope scope(engine());
        // The tap may leave the cursor anywhere, and Backspace removes only what stands before it.
        window_->SendKey(Qt::Key_End, {});
        // The length is read once, before the text starts to shrink.
        for (qsizetype left = Item(name).property("text").toString().size(); left > 0; --left) {
            window_->SendKey(Qt::Key_Backspace, {});
        }
    }
    Type(text);
}

void Client::Screenshot(const std::filesystem::path& file) {
    const Engine::Scope scope(engine());
    // A bare file name has an empty parent path, hence the absolute path.
    create_directories(absolute(file).parent_path());
    if (!window_->Render().save(QString::fromStdString(file.string()))) {
        throw std::runtime_error("Cannot write " + file.string());
    }
}

void Client::RunFrame() {
    // With a frame length of three steps, a frame is due once the gap exceeds two and a half, so
    // the third step counts even if its sum falls slightly short.
    const Seconds now = simulation_.Elapsed();
    // Half a step's margin, against the rounding of a sum of steps.
    const bool isDue = now - lastFrame_ > frameLength_ - Simulation::kFrame / 2;
    // IsRunning comes first because engine() throws without a game. Returning here leaves
    // lastFrame_ and stalled_ untouched, so the gap keeps growing until a frame is drawn.
    if (!IsRunning() || engine().IsPaused() || now < stalledUntil_ || !isDue) {
        return;
    }
    const Engine::Scope scope(engine());
    // A device at full speed draws every step, also after a pause, when it drew none.
    const bool isSlow = std::exchange(stalled_, false) || frameLength_ != Simulation::kFrame;
    // After a stall, or at a longer frame length, the frame lasts the whole gap: last drawn at 2 s
    // and next at 5 s, it gets 3 s. The exchange clears the stall, so later frames at full speed
    // last one step again.
    const Seconds delta = isSlow ? now - lastFrame_ : Simulation::kFrame;
    lastFrame_ = now;
    engine().RunFrame(delta);
    window_->Layout();
    // Here, so that what this client posted is delivered while it is current.
    QCoreApplication::sendPostedEvents();
    // Qt can hold deleteLater() back from the general call above, so these deletions are asked for
    // by type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Points are mapped from the canvas to the scene because the window has a size of its own. The
// timestamp is simulated time, so the gap between two clicks does not depend on how fast the test
// runs.
void Client::SendMouse(QEvent::Type type, QPointF point) {
    const Engine::Scope scope(engine());
    const auto now = std::chrono::round<std::chrono::milliseconds>(simulation_.Elapsed());
    window_->SendMouse(type, Canvas().mapToScene(point), now.count());
}

QQuickItem& Client::Canvas() { return Stage::instance(engine()).canvas(); }

}  // namespace zidu
