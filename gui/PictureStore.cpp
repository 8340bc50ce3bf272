#include "gui/PictureStore.h"

#include <QImage>
#include <QString>

PictureStore::PictureStore(qreal devicePixelRatio) : doubleSize_(devicePixelRatio >= 2.0) {}

const QPixmap& PictureStore::Get(PictureId id, bool transparent) {
    Entry& entry = entries_[static_cast<int>(id)];
    if (!entry.loaded) {
        entry.loaded = true;
        const PictureInfo& info = Info(id);
        const QString base =
            QStringLiteral(":/pictures/") + QString::fromUtf8(info.name.data(), info.name.size());
        QImage image(base + (doubleSize_ ? QStringLiteral("@2x.png") : QStringLiteral(".png")));
        if (doubleSize_) image.setDevicePixelRatio(2.0);
        entry.opaque = QPixmap::fromImage(image);
    }
    if (!transparent) return entry.opaque;
    // The see-through copy is made only for pictures some control shows transparently.
    if (!entry.keyed && !entry.opaque.isNull()) {
        entry.keyed = true;
        QImage keyed = entry.opaque.toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < keyed.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
            for (int x = 0; x < keyed.width(); ++x)
                if ((line[x] & 0xFFFFFF) == 0xFFFFFF) line[x] = 0;
        }
        entry.transparent = QPixmap::fromImage(keyed);
    }
    return entry.transparent;
}

const QPixmap& PictureStore::Stretched(PictureId id, bool transparent, QSize size) {
    const QPixmap& original = Get(id, transparent);
    if (original.isNull() || original.deviceIndependentSize().toSize() == size) return original;
    for (const Scaled& scaled : scaled_)
        if (scaled.id == id && scaled.transparent == transparent && scaled.size == size)
            return scaled.pixmap;
    const qreal ratio = original.devicePixelRatio();
    QPixmap pixmap = original.scaled(size * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    pixmap.setDevicePixelRatio(ratio);
    scaled_.push_back({id, transparent, size, pixmap});
    return scaled_.back().pixmap;
}
