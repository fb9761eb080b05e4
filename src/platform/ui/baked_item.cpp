#include "platform/ui/baked_item.h"

#include <QCache>
#include <QDataStream>
#include <QMetaProperty>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QThreadPool>
#include <algorithm>
#include <exception>
#include <latch>
#include <vector>

#include "platform/ui/guard.h"
#include "platform/ui/stage.h"

namespace zidu {
namespace {

constexpr qsizetype kCacheBytes = 24 << 20;
// A large picture is painted in bands of rows at once on the pool's threads, as the menu's ground
// alone took 130 ms on one. Each band repeats the painting's set-up, which small ones would not
// repay.
constexpr qsizetype kPixelsPerBand = 128 * 128;
constexpr qsizetype kMostBands = 8;

QCache<QByteArray, QImage>& Paintings() {
    static QCache<QByteArray, QImage> cache(kCacheBytes);
    return cache;
}

const QMetaObject& PaintingClass(const QMetaObject& type) {
    return type.superClass() == &BakedItem::staticMetaObject ? type
                                                             : PaintingClass(*type.superClass());
}

}  // namespace

BakedItem::BakedItem() { setFlag(ItemHasContents); }

void BakedItem::RepaintAllUnder(const QQuickItem& root) {
    for (QQuickItem* child : root.childItems()) {
        if (qobject_cast<BakedItem*>(child) != nullptr) {
            child->update();
        }
        RepaintAllUnder(*child);
    }
}

template <class Visit>
void BakedItem::ForEachLookProperty(Visit visit) const {
    const QMetaObject& type = PaintingClass(*metaObject());
    for (int index = staticMetaObject.propertyOffset(); index < type.propertyCount(); ++index) {
        visit(type.property(index));
    }
}

void BakedItem::componentComplete() {
    QQuickItem::componentComplete();
    static const int repaint = staticMetaObject.indexOfSlot("update()");
    ForEachLookProperty([this](const QMetaProperty& property) {
        QMetaObject::connect(this, property.notifySignalIndex(), this, repaint);
    });
}

void BakedItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) {
        update();
    }
}

void BakedItem::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged && awaitsShowing_) {
        update();
    }
}

QSGNode* BakedItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
    delete old;
    // Qt asks hidden items too, which would paint every screen before the first frame.
    awaitsShowing_ = !isVisible();
    if (awaitsShowing_ || size().isEmpty()) {
        return nullptr;
    }
    const Stage& stage = Stage::Of(*this);
    const QRectF area = boundingRect() + QMarginsF(Bleed(), Bleed(), Bleed(), Bleed());
    const QSize pixels =
        (area.size() * stage.PixelScale() * oversample()).toSize().expandedTo({1, 1});
    const QImage image = Guard(stage.engine(), *this, [&] { return Bake(pixels, area); });
    if (image.isNull()) {
        return nullptr;
    }
    QSGImageNode* node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(image.rect());
    node->setRect(area);
    return node;
}

QImage BakedItem::Bake(QSize pixels, const QRectF& area) const {
    QByteArray look = PaintingClass(*metaObject()).className();
    QDataStream description(&look, QIODevice::Append);
    description << pixels << area;
    ForEachLookProperty([&](const QMetaProperty& property) { description << property.read(this); });
    if (const QImage* known = Paintings().object(look)) {
        return *known;
    }

    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    PaintInBands(image, area);
    Paintings().insert(look, new QImage(image), image.sizeInBytes());
    return image;
}

void BakedItem::PaintInBands(QImage& image, const QRectF& area) const {
    // Rows [top, bottom) of the picture, painted into its memory through an image of their own, as
    // an image takes one painter at a time. A gradient may come out a level or two apart from a
    // painting in one piece, where the band's edge moves its rounding.
    const auto paintRows = [&](int top, int bottom) {
        QImage rows(image.scanLine(top), image.width(), bottom - top, image.bytesPerLine(),
                    image.format());
        QPainter painter(&rows);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(0, -top);
        painter.scale(image.width() / area.width(), image.height() / area.height());
        painter.translate(-area.topLeft());
        Paint(painter);
    };
    const int bands = static_cast<int>(
        std::clamp<qsizetype>(image.width() * image.height() / kPixelsPerBand, 1, kMostBands));
    if (bands == 1) {
        paintRows(0, image.height());
        return;
    }
    const auto edge = [&](int band) { return image.height() * band / bands; };
    std::vector<std::exception_ptr> failures(bands);
    std::latch done(bands - 1);
    for (int band = 1; band < bands; ++band) {
        QThreadPool::globalInstance()->start([&, band] {
            try {
                paintRows(edge(band), edge(band + 1));
            } catch (...) {
                failures[band] = std::current_exception();
            }
            done.count_down();
        });
    }
    try {
        paintRows(0, edge(1));
    } catch (...) {
        failures[0] = std::current_exception();
    }
    done.wait();
    for (const std::exception_ptr& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
}

QBrush BakedItem::Downward(const QVariantList& colors, const QRectF& area) {
    if (colors.size() < 2) {
        return colors.isEmpty() ? QBrush() : QBrush(colors.front().value<QColor>());
    }
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    for (int stop = 0; stop < colors.size(); ++stop) {
        gradient.setColorAt(stop / static_cast<double>(colors.size() - 1),
                            colors[stop].value<QColor>());
    }
    return gradient;
}

}  // namespace zidu
