/*
 * Loads pictures on first request and keeps them, along with a see-through copy and copies scaled
 * to the sizes asked for. Sized builds on Get, so loading and keying come before scaling. Both
 * caches hold only for the current zoom and device pixel ratio, and SetScale empties them when
 * either changes.
 */
#include "gui/PictureStore.h"

#include <QImage>
#include <QString>
#include <cmath>

PictureStore::PictureStore(qreal devicePixelRatio, double zoom)
    : devicePixelRatio_(devicePixelRatio), zoom_(zoom) {}

void PictureStore::SetScale(qreal devicePixelRatio, double zoom) {
    if (devicePixelRatio == devicePixelRatio_ && zoom == zoom_) return;
    devicePixelRatio_ = devicePixelRatio;
    zoom_ = zoom;
    // References that Sized returned from the scaled copies end here, so callers fetch again after
    // a change of scale.
    entries_ = {};
    scaled_.clear();
}

const QPixmap& PictureStore::Get(PictureId id, bool transparent) {
    Entry& entry = entries_[static_cast<int>(id)];
    if (!entry.loaded) {
        // Set before loading, so a picture that fails to load stays null and is not tried again.
        entry.loaded = true;
        const PictureInfo& info = Info(id);
        const QString base =
            QStringLiteral(":/pictures/") + QString::fromUtf8(info.name.data(), info.name.size());
        // Zoom 0.75 on a screen of ratio 2 gives 1.5, so the twice-size file is used.
        const bool doubleSize = zoom_ * devicePixelRatio_ > 1;
        QImage image(base + (doubleSize ? QStringLiteral("@2x.png") : QStringLiteral(".png")));
        if (doubleSize) image.setDevicePixelRatio(2.0);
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

const QPixmap& PictureStore::Sized(PictureId id, bool transparent, QSize size) {
    const QPixmap& original = Get(id, transparent);
    // Rounded to whole device pixels: 101 at ratio 1.5 is 151.5, giving 152.
    const QSize pixels(static_cast<int>(std::lround(size.width() * devicePixelRatio_)),
                       static_cast<int>(std::lround(size.height() * devicePixelRatio_)));
    if (original.isNull() || original.size() == pixels) return original;
    // The key needs no zoom or ratio, since SetScale clears the list.
    for (const Scaled& scaled : scaled_)
        if (scaled.id == id && scaled.transparent == transparent && scaled.size == size)
            return scaled.pixmap;
    // A see-through sprite is keyed before it is scaled, so that its edges blend smoothly.
    QPixmap pixmap = original.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    pixmap.setDevicePixelRatio(devicePixelRatio_);
    scaled_.push_back({id, transparent, size, pixmap});
    return scaled_.back().pixmap;
}
