#pragma once

#include "form/PictureCatalogue.h"

#include <QPixmap>
#include <array>
#include <deque>

// The pictures compiled into the program, loaded once. A transparent control shows a
// sprite without its white pixels; the same bitmap stays opaque where a control wants it.
class PictureStore {
public:
    // Uses the twice-size drawings on screens of device pixel ratio 2 or more.
    explicit PictureStore(qreal devicePixelRatio);
    const QPixmap& Get(PictureId id, bool transparent);
    // The picture stretched to a control's size (in logical pixels), scaled once and kept.
    const QPixmap& Stretched(PictureId id, bool transparent, QSize size);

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
    bool doubleSize_;
};
