/*
 * Drives Qt Quick without a display. The application starts first, then each window gets its input
 * as events sent straight to it, and draws through a render control into an image in memory.
 * Events are handled before the send returns, but their effects reach the image only at the next
 * Render().
 */
#include "support/harness/headless.h"

#include <QQuickItem>
#include <QQuickRenderTarget>

#include "app/qt_setup.h"

namespace zidu {
namespace {

// Counts up from 1000, so two windows' mice never share an id.
qint64 NewDeviceId() {
    static qint64 next = 1000;
    return next++;
}

}  // namespace

std::unique_ptr<QGuiApplication> StartHeadlessQt(int& argc, char** argv) {
    // Qt reads its platform when the application is constructed, so these settings come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("QT_NO_GLIB", "1");
    PrepareQt();
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return std::make_unique<QGuiApplication>(argc, argv);
}

HeadlessWindow::HeadlessWindow(QSize size)
    : mouse_("mouse", NewDeviceId(), QInputDevice::DeviceType::Mouse,
             QPointingDevice::PointerType::Generic, QInputDevice::Capability::Position, 1, 3) {
    window_.resize(size);
    window_.contentItem()->setSize(size);
    // A window that is never shown gets no focus from the platform, and keys go to the item with
    // active focus.
    QFocusEvent focus(QEvent::FocusIn);
    QCoreApplication::sendEvent(&window_, &focus);
}

HeadlessWindow::~HeadlessWindow() {
    // Without one more sync, the textures of a window that has rendered leak.
    if (!image_.isNull()) {
        window_.releaseResources();
        control_.sync();
    }
}

const QImage& HeadlessWindow::Render() {
    if (image_.size() != window_.size()) {
        image_ = QImage(window_.size(), QImage::Format_RGB32);
        // The target points at image_, so a new image needs a new target. Callers hold a reference
        // to that same image, which the next Render() draws over.
        window_.setRenderTarget(QQuickRenderTarget::fromPaintDevice(&image_));
    }
    control_.polishItems();
    control_.sync();
    control_.render();
    return image_;
}

void HeadlessWindow::SendMouse(QEvent::Type type, QPointF position, quint64 milliseconds) {
    // Qt wants the button that changed and those held afterwards: left and left for a press, none
    // and left for a move, left and none for a release. A move is therefore a drag.
    const auto button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const auto held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, position, position, position, button, held, Qt::NoModifier, &mouse_);
    event.setTimestamp(milliseconds);
    QCoreApplication::sendEvent(&window_, &event);
}

void HeadlessWindow::SendKey(int key, const QString& text) {
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&window_, &event);
    }
}

}  // namespace zidu
