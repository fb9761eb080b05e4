#pragma once

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/singleton.h"

namespace zidu {

class PictureStore;

// The portrait frame in which scenes are laid out, scaled to fit its window.
class Stage : public QObject, public Singleton<Stage>, private Owner {
    Q_OBJECT

public:
    static constexpr QSizeF kSize{1080, 1920};

    explicit Stage(QQuickWindow& window);
    ~Stage() override;

    // The stage of an object that QML made.
    static Stage& Of(const QObject& object);

    Engine& engine() const { return engine_; }
    QQuickWindow& window() const { return window_; }
    QQuickItem& canvas() const { return *canvas_; }

    // Where the art's paintings are kept between starts; none unless the engine keeps them.
    const std::shared_ptr<const PictureStore>& pictures() const { return pictures_; }

    // Device pixels to one unit of the frame.
    double PixelScale() const;

    // `file` lies in a QML module, as in "Zidu/App/MainScene.qml". Every object's creation step
    // runs, then every start step. Throws when the scene cannot be made.
    QQuickItem& LoadScene(const QString& file, const QVariantMap& properties = {});
    static void UnloadScene(QQuickItem& scene);
    // A part of a scene made after it, as a scene is made: every creation step, then every start
    // step. One that was not made in QML looks its names up in `context`, or else in the engine's
    // root. Throws when it cannot be made.
    QQuickItem& AddToScene(QQmlComponent& part, QQuickItem& parent, QQmlContext* context = nullptr,
                           const QVariantMap& properties = {});
    // A part made beside `place`, a host that stands in a scene for what it builds: the part looks
    // its names up in the place's context, as a part written there would, and is drawn in the
    // place's order among its siblings. Throws when the place is in no scene, or the part cannot be
    // made.
    QQuickItem& AddBeside(QQmlComponent& part, QQuickItem& place,
                          const QVariantMap& properties = {});
    // Such a part from a file in a QML module, loaded now; `owner` keeps it. Throws when it cannot
    // be loaded.
    QQmlComponent& LoadPart(const QString& file, QObject& owner);
    // Starts compiling a scene on the QML engine's loading thread, so that the main thread,
    // meanwhile free for other work, later finds it ready to load. It creates nothing.
    void PrepareScene(const QString& file);

    void ScheduleStart(const Lifetime& owner, std::function<void()> step);

    // As a popup darkens the frame.
    void DimBackdrop(bool dimmed) { backdrop_->setProperty("dimmed", dimmed); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitToWindow();
    void RunStartSteps();

    Engine& engine_ = Engine::Current();
    QQuickWindow& window_;
    std::shared_ptr<const PictureStore> pictures_;
    std::vector<std::pair<Lifetime::Token, std::function<void()>>> startSteps_;
    QQmlEngine qml_{this};
    // Scenes under way on the loading thread; after qml_, which must outlive them.
    std::vector<std::unique_ptr<QQmlComponent>> prepared_;
    std::unique_ptr<QQuickItem> canvas_;
    std::unique_ptr<QQuickItem> backdrop_;
};

}  // namespace zidu
