/*
 * Hosts the QML engine and the fixed-size canvas in which scenes are made, and scales that canvas
 * to the window whenever the window's size or screen changes. Whatever is made through the stage
 * is created whole before the start steps that were scheduled meanwhile run, so a step can count
 * on its neighbours being there. The stage also filters the window's key presses and turns the
 * back keys into a navigation signal.
 */
#include "platform/ui/stage.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>

#include "platform/ads/ad_overlay_view.h"
#include "platform/ui/baked_item.h"
#include "platform/ui/localization.h"
#include "platform/ui/navigation.h"
#include "platform/ui/picture_store.h"
#include "platform/ui/view.h"

namespace zidu {

Stage::Stage(QQuickWindow& window)
    : window_(window),
      pictures_(engine_.keepsPaintings
                    ? std::make_shared<PictureStore>(engine_.dataFolder.Path("pictures"))
                    : nullptr),
      canvas_(std::make_unique<QQuickItem>(window.contentItem())) {
    qml_.addImportPath("qrc:/qt/qml");
    QQmlComponent margins(&qml_, QUrl("qrc:/qt/qml/Zidu/Platform/ui/Backdrop.qml"));
    backdrop_.reset(&Instantiate<QQuickItem>(margins, *window.contentItem()));
    canvas_->setSize(kSize);
    canvas_->setClip(true);
    // FitToWindow places the canvas by its top left corner; scaling about the centre, the default,
    // would shift it.
    canvas_->setTransformOrigin(QQuickItem::TopLeft);
    window_.setColor(QColor(0x07, 0x0D, 0x2B));
    window_.installEventFilter(this);
    // Needs both the canvas and the backdrop, so it follows their creation.
    FitToWindow();
    connect(&window_, &QWindow::widthChanged, this, &Stage::FitToWindow);
    connect(&window_, &QWindow::heightChanged, this, &Stage::FitToWindow);
    connect(&window_, &QWindow::screenChanged, this, &Stage::FitToWindow);

    // Runs the steps that were scheduled outside the making of a scene or part.
    engine_.onReceive.Subscribe(*this, [this] { RunStartSteps(); });
    Localization::instance().onChanged.Subscribe(*this, [this] { qml_.retranslate(); });
}

Stage::~Stage() = default;

// The QML engine is constructed with its stage as parent, which is what makes the cast valid. The
// object must belong to such an engine: for others qmlEngine returns null.
Stage& Stage::Of(const QObject& object) {
    return *static_cast<Stage*>(qmlEngine(&object)->parent());
}

// In a window of 540 by 960 with a pixel ratio of 2, the scale is 0.5 and the result is 1.
double Stage::PixelScale() const { return canvas_->scale() * window_.effectiveDevicePixelRatio(); }

namespace {

QUrl SceneUrl(const QString& file) { return QUrl("qrc:/qt/qml/" + file); }

}  // namespace

QQuickItem& Stage::LoadScene(const QString& file, const QVariantMap& properties) {
    // The engine's type cache hands over a prepared scene, waiting for it if it is still being
    // compiled.
    QQmlComponent component(&qml_, SceneUrl(file));
    // Let go only now that `component` has been made from the same URL, so the prepared work is
    // not dropped before it is taken over.
    std::erase_if(prepared_,
                  [&](const auto& prepared) { return prepared->url() == component.url(); });
    if (component.isError()) {
        throw std::runtime_error(component.errorString().toStdString());
    }
    auto& scene = Instantiate<QQuickItem>(component, *canvas_, properties);
    scene.setSize(kSize);
    RunStartSteps();
    return scene;
}

QQuickItem& Stage::AddToScene(QQmlComponent& part, QQuickItem& parent, QQmlContext* context,
                              const QVariantMap& properties) {
    auto& item = Instantiate<QQuickItem>(part, parent, properties, context);
    RunStartSteps();
    return item;
}

QQuickItem& Stage::AddBeside(QQmlComponent& part, QQuickItem& place,
                             const QVariantMap& properties) {
    if (place.parentItem() == nullptr) {
        throw std::logic_error(
            fmt::format("The place of {} is in no scene", part.url().toString().toStdString()));
    }
    QQuickItem& item = AddToScene(part, *place.parentItem(), qmlContext(&place), properties);
    item.stackAfter(&place);
    return item;
}

QQmlComponent& Stage::LoadPart(const QString& file, QObject& owner) {
    auto part = std::make_unique<QQmlComponent>(&qml_, SceneUrl(file));
    if (part->isError()) {
        throw std::runtime_error(part->errorString().toStdString());
    }
    // Ownership passes to `owner` only after loading has succeeded; until then the unique_ptr
    // frees the part if an error is thrown.
    part->setParent(&owner);
    return *part.release();
}

void Stage::PrepareScene(const QString& file) {
    prepared_.push_back(
        std::make_unique<QQmlComponent>(&qml_, SceneUrl(file), QQmlComponent::Asynchronous));
}

void Stage::UnloadScene(QQuickItem& scene) {
    scene.setVisible(false);
    // Deletion waits for the event loop, so a handler inside the scene may ask for its own
    // unloading.
    scene.deleteLater();
}

void Stage::ScheduleStart(const Lifetime& owner, std::function<void()> step) {
    startSteps_.emplace_back(owner.token(), std::move(step));
}

void Stage::RunStartSteps() {
    // A step may schedule further steps. The list is swapped out before it is walked, so additions
    // do not disturb the loop, and the rounds go on until none are left. Steps whose owner has
    // gone are skipped.
    while (!startSteps_.empty()) {
        for (const auto& [owner, step] : std::exchange(startSteps_, {})) {
            if (!owner.expired()) {
                LogFailure("Starting a view", step);
            }
        }
    }
}

bool Stage::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (key.key() != Qt::Key_Escape && key.key() != Qt::Key_Back) {
        return false;
    }
    // Holding the key goes back once. Repeats, and presses while an ad covers the game, are still
    // consumed below but send nothing.
    if (!key.isAutoRepeat() && !ads::CoversTheGame(engine_)) {
        Guard(engine_, *this, [] { Navigation::instance().Send(kBackButton); });
    }
    return true;
}

void Stage::FitToWindow() {
    // At least one unit each way, since a window of no size would give a scale of zero and a
    // division by it below.
    const QSizeF room = window_.size().expandedTo({1, 1});
    // The tighter side decides. A window of 600 by 960 gives 0.5, a canvas 540 wide and margins of
    // 30 at the left and right. The backdrop gets 1200 by 1920 units, which at that scale is the
    // whole window.
    const double scale = std::min(room.width() / kSize.width(), room.height() / kSize.height());
    const QSize margins = ((room - kSize * scale) / 2).toSize();
    canvas_->setScale(scale);
    canvas_->setPosition(QPoint(margins.width(), margins.height()));
    backdrop_->setScale(scale);
    backdrop_->setSize(room / scale);
    // Last, so that the repainting finds the new scale in place.
    BakedItem::RepaintAllUnder(*window_.contentItem());
}

}  // namespace zidu
