#pragma once

#include <QGuiApplication>
#include <QImage>
#include <QPointingDevice>
#include <QQuickRenderControl>
#include <QQuickWindow>
#include <memory>

namespace zidu {

// Makes the process's Qt application, with no display. Call it once, first thing in main().
std::unique_ptr<QGuiApplication> StartHeadlessQt(int& argc, char** argv);

// A window that is never shown and renders only when asked, with a mouse of its own.
class HeadlessWindow {
public:
    explicit HeadlessWindow(QSize size);
    ~HeadlessWindow();

    QQuickWindow& window() { return window_; }

    void Layout() { control_.polishItems(); }
    const QImage& Render();

    // `milliseconds` is the event's time, from which Qt tells double clicks and flicks.
    void SendMouse(QEvent::Type type, QPointF position, quint64 milliseconds);
    void SendKey(int key, const QString& text);

private:
    QPointingDevice mouse_;
    QImage image_;
    QQuickRenderControl control_;
    QQuickWindow window_{&control_};
};

}  // namespace zidu
