#include "platform/ui/widgets/art.h"

#include <QSvgRenderer>

#include "platform/engine/engine.h"

namespace zidu {

Art::Art() {
    connect(this, &Art::keyChanged, this, [this] {
        if (!key().isEmpty() && !Assets::HasPicture(key().toStdString())) {
            Log::Error("There is no picture \"{}\"", key().toStdString());
        }
    });
}

void Art::Draw(QPainter& painter, const QString& key, const QRectF& area, Fit fit) {
    const auto svg = Engine::Current().assets.Read(Assets::PictureName(key.toStdString()));
    if (!svg) {
        return;
    }
    QSvgRenderer renderer(QByteArray::fromStdString(*svg));
    const auto aspect = fit == Contain ? Qt::KeepAspectRatio
                        : fit == Cover ? Qt::KeepAspectRatioByExpanding
                                       : Qt::IgnoreAspectRatio;
    QRectF target({}, renderer.viewBoxF().size().scaled(area.size(), aspect));
    target.moveCenter(area.center());
    renderer.render(&painter, target);
}

void Art::Paint(QPainter& painter) const {
    Draw(painter, key(), boundingRect(), fit());
    if (tint().alpha() > 0) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter.fillRect(boundingRect(), tint());
    }
}

}  // namespace zidu
