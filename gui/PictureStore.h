#pragma once

#include "window/PictureCatalogue.h"

#include <QPixmap>
#include <array>

// The pictures compiled into the program, loaded once. A transparent control shows a
// sprite without its white pixels; the same bitmap stays opaque where a control wants it.
class PictureStore {
public:
    // Uses the twice-size drawings on screens of device pixel ratio 2 or more.
    explicit PictureStore(qreal devicePixelRatio);
    const QPixmap& Get(PictureId id, bool transparent);

private:
    struct Entry {
        bool loaded = false;
        QPixmap opaque;
        QPixmap transparent;
    };
    std::array<Entry, static_cast<int>(PictureId::Count)> entries_;
    bool doubleSize_;
};
