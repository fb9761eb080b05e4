#include "platform/ui/baked_item.h"

#include <QDataStream>
#include <QMetaProperty>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QThreadPool>
#include <algorithm>
#include <chrono>
#include <exception>
#include <future>
#include <latch>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/engine/program_file.h"
#include "platform/ui/guard.h"
#include "platform/ui/paintings.h"
#include "platform/ui/picture_store.h"
#include "platform/ui/stage.h"

namespace zidu {
namespace {

// Beyond it the paintings go, shown or not, the least recently used first.
constexpr qsizetype kCacheBytes = 24 << 20;
// A large picture is painted in bands of rows at once on several threads, as the menu's ground
// alone took 130 ms on one. Each band repeats the painting's set-up, which small ones would not
// repay.
constexpr qsizetype kPixelsPerBand = 128 * 128;
constexpr qsizetype kMostBands = 8;
constexpr int kPainterIdleMs = 1000;

Paintings& KnownPaintings() {
    static Paintings paintings;
    return paintings;
}

// Paintings under way on Painters(). They are touched on the GUI thread only, which moves
// each into KnownPaintings() once it is done.
std::unordered_map<QByteArray, std::shared_future<Painted>>& PaintingsAhead() {
    static std::unordered_map<QByteArray, std::shared_future<Painted>> ahead;
    return ahead;
}

// The threads that paint. Each keeps caches of its own, which leave only with the thread: on Qt's
// shared pool, whose threads stay, they held 3 MB more at the table.
QThreadPool& Painters() {
    struct Pool : QThreadPool {
        Pool() { setExpiryTimeout(kPainterIdleMs); }
    };
    static Pool painters;
    return painters;
}

// How many items await each look painted ahead, or being painted. On the GUI thread alone.
std::unordered_map<QByteArray, int>& ItemsAwaiting() {
    static std::unordered_map<QByteArray, int> awaiting;
    return awaiting;
}

void Keep(const QByteArray& look, const Painted& painted, bool awaitsItem = false) {
    KnownPaintings().Keep(look, painted, awaitsItem);
}

void KeepPaintedAhead() {
    std::erase_if(PaintingsAhead(), [](const auto& entry) {
        const auto& [look, painting] = entry;
        if (painting.wait_for(std::chrono::seconds::zero()) != std::future_status::ready) {
            return false;
        }
        // One that failed is painted again when shown, where its failure is told.
        if (!painting.get().image.isNull()) {
            Keep(look, painting.get(), /*awaitsItem=*/ItemsAwaiting().contains(look));
        }
        return true;
    });
}

QImage Blank(QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The painting that the store keeps as `kept`, or a new one that `paint` paints on a blank image
// and the store then keeps. With an empty `kept` the store has no part in it.
Painted ReadOrPaint(const PictureStore* store, const QByteArray& kept, QSize pixels,
                    const std::function<void(QImage&)>& paint) {
    if (!kept.isEmpty()) {
        if (QImage image = store->Find(kept); !image.isNull()) {
            return {image, true};
        }
    }
    QImage image = Blank(pixels);
    paint(image);
    return {image, !kept.isEmpty() && store->Keep(kept, image)};
}

// What the store knows a painting by: its look and the digest of the text it is drawn from, or for
// one that code draws the build of the program that draws it. Empty for one that nothing more
// decides, which is not kept.
QByteArray KeptLook(const QByteArray& look, const QByteArray& sourceDigest) {
    static const QByteArray build = ProgramBuild();
    const QByteArray& decides = sourceDigest.isEmpty() ? build : sourceDigest;
    return decides.isEmpty() ? QByteArray() : look + decides;
}

const QMetaObject& PaintingClass(const QMetaObject& type) {
    return type.superClass() == &BakedItem::staticMetaObject ? type
                                                             : PaintingClass(*type.superClass());
}

}  // namespace

BakedItem::BakedItem() { setFlag(ItemHasContents); }

BakedItem::~BakedItem() { StopAwaiting(); }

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
        // One that is not stored only helps to paint, as Art's upcoming key.
        if (type.property(index).isStored()) {
            visit(type.property(index));
        }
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
    // A hidden item lets go of its picture, which the cache or the store hands back when it shows
    // again, so that the screens that were left hold none of theirs.
    if (change == ItemVisibleHasChanged && (awaitsShowing_ || !isVisible())) {
        update();
    }
}

std::pair<QSize, QRectF> BakedItem::Extent() const {
    const QRectF area = boundingRect() + QMarginsF(Bleed(), Bleed(), Bleed(), Bleed());
    return {
        (area.size() * Stage::Of(*this).PixelScale() * oversample()).toSize().expandedTo({1, 1}),
        area};
}

QSGNode* BakedItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
    delete old;
    // Qt asks hidden items too, which would paint every screen before the first frame.
    awaitsShowing_ = !isVisible();
    if (awaitsShowing_ || size().isEmpty()) {
        if (old != nullptr) {
            TrimPaintings();
        }
        return nullptr;
    }
    QSize pixels;
    QRectF area;
    std::tie(pixels, area) = Extent();
    const QImage image =
        Guard(Stage::Of(*this).engine(), *this, [&] { return Bake(pixels, area); });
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

QByteArray BakedItem::Look(QSize pixels, const QRectF& area, const char* name,
                           const QVariant& value) const {
    QByteArray look = PaintingClass(*metaObject()).className();
    QDataStream description(&look, QIODevice::Append);
    description << pixels << area;
    ForEachLookProperty([&](const QMetaProperty& property) {
        description << (name != nullptr && qstrcmp(property.name(), name) == 0
                            ? value
                            : property.read(this));
    });
    return look;
}

QImage BakedItem::Bake(QSize pixels, const QRectF& area) const {
    KeepPaintedAhead();
    const QByteArray look = Look(pixels, area);
    if (look == awaited_) {
        StopAwaiting();
    }
    if (const QImage* known = KnownPaintings().Find(look)) {
        return *known;
    }
    if (const auto ahead = PaintingsAhead().find(look); ahead != PaintingsAhead().end()) {
        const Painted painted = ahead->second.get();
        PaintingsAhead().erase(ahead);
        if (!painted.image.isNull()) {
            Keep(look, painted);
            return painted.image;
        }
    }
    const PictureStore* store = Stage::Of(*this).pictures().get();
    const Painted painted =
        ReadOrPaint(store, store != nullptr ? KeptLook(look, SourceDigest()) : QByteArray(), pixels,
                    [&](QImage& image) {
                        PaintInBands(
                            image, area, [this](QPainter& painter) { Paint(painter); }, true);
                    });
    Keep(look, painted);
    TrimPaintings();
    return painted.image;
}

void BakedItem::TrimPaintings() const {
    const QSizeF window = Stage::kSize * Stage::Of(*this).PixelScale();
    const auto windowBytes = static_cast<qsizetype>(window.width() * window.height()) * 4;
    KnownPaintings().Trim(kCacheBytes, windowBytes);
}

void BakedItem::Await(const QByteArray& look) const {
    if (look != awaited_) {
        StopAwaiting();
        awaited_ = look;
        ++ItemsAwaiting()[look];
    }
}

void BakedItem::StopAwaiting() const {
    if (awaited_.isEmpty()) {
        return;
    }
    const auto awaiting = ItemsAwaiting().find(awaited_);
    if (--awaiting->second == 0) {
        ItemsAwaiting().erase(awaiting);
        KnownPaintings().StopAwaiting(awaited_);
    }
    awaited_.clear();
}

bool BakedItem::IsKnown(const QByteArray& look) {
    return KnownPaintings().Contains(look) || PaintingsAhead().contains(look);
}

void BakedItem::PaintAhead(const QByteArray& look, QSize pixels, const QRectF& area, Painting paint,
                           const QByteArray& sourceDigest) const {
    KeepPaintedAhead();
    if (IsKnown(look)) {
        return;
    }
    std::shared_ptr<const PictureStore> store = Stage::Of(*this).pictures();
    QByteArray kept = store != nullptr ? KeptLook(look, sourceDigest) : QByteArray();
    auto painted = std::make_shared<std::promise<Painted>>();
    PaintingsAhead().emplace(look, painted->get_future().share());
    Painters().start([painted, pixels, area, paint = std::move(paint), store = std::move(store),
                      kept = std::move(kept)] {
        try {
            painted->set_value(ReadOrPaint(store.get(), kept, pixels, [&](QImage& image) {
                PaintInBands(image, area, paint, false);
            }));
        } catch (...) {
            painted->set_value({});
        }
    });
}

void BakedItem::PaintInBands(QImage& image, const QRectF& area, const Painting& paint,
                             bool parallel) {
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
        paint(painter);
    };
    const int bands = static_cast<int>(
        std::clamp<qsizetype>(image.width() * image.height() / kPixelsPerBand, 1, kMostBands));
    const auto edge = [&](int band) { return image.height() * band / bands; };
    if (!parallel || bands == 1) {
        for (int band = 0; band < bands; ++band) {
            paintRows(edge(band), edge(band + 1));
        }
        return;
    }
    std::vector<std::exception_ptr> failures(bands);
    std::latch done(bands - 1);
    for (int band = 1; band < bands; ++band) {
        Painters().start([&, band] {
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
