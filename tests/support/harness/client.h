#pragma once

#include <QQuickItem>
#include <filesystem>
#include <memory>
#include <string_view>

#include "app/application.h"
#include "shell/contexts.h"
#include "support/harness/headless.h"
#include "support/harness/recording_mixer.h"
#include "support/harness/simulation.h"

namespace zidu {

// One player's device: a data folder and, while the game runs, the real application in a headless
// window. What cannot be done throws.
class Client {
public:
    Client(Simulation& simulation, const std::filesystem::path& dataFolder);
    ~Client();

    // Starts the game on its loading screen, and makes it current when no other is.
    void Start();
    // Starts the game and runs until the loading screen has gone.
    void Launch();
    void Quit();
    // Ends the game without a word, as the operating system may.
    void Kill();
    void Relaunch();
    void Pause() { engine().SetPaused(true); }
    void Resume() { engine().SetPaused(false); }
    bool IsRunning() const { return application_ != nullptr; }
    bool IsLoading();

    // Takes the place of a compiled-in asset from the next start on.
    void OverrideAsset(std::string_view name, std::string_view content) const;

    void MakeCurrent() { simulation_.MakeCurrent(&engine()); }
    Engine& engine();
    Contexts& contexts() { return Contexts::instance(engine()); }
    HeadlessWindow& window() { return *window_; }

    // The visible item with that objectName, or none.
    QQuickItem* Find(const QString& name);
    QQuickItem& Item(const QString& name);
    bool Shows(const QString& name) { return Find(name) != nullptr; }
    // Whether a visible label or heading has exactly this text.
    bool ShowsText(const QString& text);

    // These send real mouse events, which reach whatever lies on top, and let no time pass. Points
    // are in the 1080 × 1920 frame.
    QPointF CentreOf(const QQuickItem& item);
    void Press(QPointF point) { SendMouse(QEvent::MouseButtonPress, point); }
    void Move(QPointF point) { SendMouse(QEvent::MouseMove, point); }
    void Release(QPointF point) { SendMouse(QEvent::MouseButtonRelease, point); }
    void TapAt(QPointF point);

    // These run frames as well: long enough for a view to show or hide.
    void Tap(const QString& name);
    void Drag(QPointF from, QPointF to, Seconds span = 0.2s);
    void Drag(const QString& name, QPointF by);
    void PressBack();
    void Type(const QString& text);
    // Taps the text field, empties it as a player would, with Backspace, and types the text.
    void Retype(const QString& name, const QString& text);

    void Screenshot(const std::filesystem::path& file);

    // A slow device draws a frame only once this much time has passed, and a stalled one draws
    // none until the stall is over. Either frame then lasts as long as the gap before it.
    void SetFrameLength(Seconds length) { frameLength_ = length; }
    void Stall(Seconds span) {
        stalledUntil_ = simulation_.Elapsed() + span;
        stalled_ = true;
    }

    // Read at each start.
    ApplicationOptions options;
    QSize windowSize{540, 960};
    const std::shared_ptr<RecordingMixer> mixer = std::make_shared<RecordingMixer>();

private:
    friend class Simulation;

    void RunFrame();
    void SendMouse(QEvent::Type type, QPointF point);
    QQuickItem& Canvas();

    Simulation& simulation_;
    Seconds frameLength_ = Simulation::kFrame;
    Seconds stalledUntil_{};
    Seconds lastFrame_{};
    bool stalled_ = false;
    std::unique_ptr<HeadlessWindow> window_;
    std::unique_ptr<Application> application_;
};

}  // namespace zidu
