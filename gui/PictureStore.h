#pragma once

#include "form/PictureCatalogue.h"

#include <QPixmap>
#include <QSize>
#include <array>
#include <deque>

// The pictures compiled into the program, loaded once. A transparent control shows a
// sprite without its white pixels; the same bitmap stays opaque where a control wants it.
// Wherever a layout pixel covers more than one pixel of the screen (the window's zoom
// times the screen's device pixel ratio above 1), the twice-size drawings are used.
class PictureStore {
public:
    explicit PictureStore(qreal devicePixelRatio, double zoom = 1);
    // Drops every picture made for another zoom or screen.
    void SetScale(qreal devicePixelRatio, double zoom);
    // The drawing at its own size in layout pixels.
    const QPixmap& Get(PictureId id, bool transparent);
    // The drawing shown on the given number of the window's pixels: as many device pixels
    // as the screen has there, scaled smoothly once and kept.
    const QPixmap& Sized(PictureId id, bool transparent, QSize size);

private:
    struct Entry {
        bool loaded = false;
        bool keyed = false;
        QPixmap opaque;
        QPixmap transparent;
    };
    struct Scaled {
        PictureId id;
        bool transparent;
        QSize size;
        QPixmap pixmap;
    };
    std::array<Entry, static_cast<int>(PictureId::Count)> entries_;
    std::deque<Scaled> scaled_; // references stay valid as it grows
    qreal devicePixelRatio_;
    double zoom_;
};
