/*
 * Turns the form's fonts and colours into Qt's and sets the style and palette of the whole
 * application. ToQFont() looks for a font already made at the zoomed height and calls MakeFont()
 * only when there is none. The fonts it keeps are shared by all callers without a lock, so it
 * belongs on the GUI thread.
 */
#include "gui/Appearance.h"

#include "gui/ZoomedStyle.h"

#include <QApplication>
#include <QStyleFactory>
#include <algorithm>
#include <cmath>
#include <deque>

namespace {

QFont MakeFont(const Font& font, int pixelHeight) {
    QFont f;
    switch (font.face) {
    case FontFace::MsSansSerif:
        f.setFamily(QStringLiteral("Liberation Sans"));
        break;
    case FontFace::Arial:
        f.setFamily(QStringLiteral("Liberation Sans"));
        break;
    case FontFace::CourierNew:
        f.setFamily(QStringLiteral("Liberation Mono"));
        f.setFixedPitch(true);
        f.setStyleHint(QFont::Monospace);
        break;
    }
    // A size in pixels, not points, keeps text in step with the pixel layout whatever the screen's
    // density.
    f.setPixelSize(pixelHeight);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    // Hinting keeps small text crisp at 11 px.
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

} // namespace

const QFont& ToQFont(const Font& font, double zoom) {
    // The window uses a dozen fonts at a zoom; each is made once.
    struct Made {
        Font font;
        int pixelHeight;
        QFont made;
    };
    static std::deque<Made> made; // references stay valid as it grows
    // 11 pixels at zoom 1.5 are 16.5, rounded to 17. The lower limit of 1 is there because Qt
    // refuses a pixel size of 0.
    const int pixelHeight = std::max(1, static_cast<int>(std::lround(font.pixelHeight * zoom)));
    // The key is the rounded height, not the zoom, so zooms that round alike share a font. Nothing
    // is ever removed, which is why callers may hold on to the reference.
    for (const Made& m : made)
        if (m.font == font && m.pixelHeight == pixelHeight) return m.made;
    made.push_back({font, pixelHeight, MakeFont(font, pixelHeight)});
    return made.back().made;
}

QColor ToQColor(Colour colour) {
    switch (colour) {
    case Colour::WindowText:
        return QColor(0, 0, 0);
    case Colour::ButtonFace:
        return QColor(212, 208, 200);
    case Colour::Black:
        return QColor(0, 0, 0);
    case Colour::White:
        return QColor(255, 255, 255);
    case Colour::Olive:
        return QColor(128, 128, 0);
    case Colour::Red:
        return QColor(255, 0, 0);
    }
    // Reached only by a value outside the cases; with no default case, the compiler can warn when
    // a new colour is not handled.
    return QColor(0, 0, 0);
}

void ApplyClassicLook() {
    // The window tells the style its zoom, so that the standard widgets grow with their text.
    QApplication::setStyle(new ZoomedStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    QPalette palette;
    const QColor face = ToQColor(Colour::ButtonFace);
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    // Setting a role without a group sets it for all groups, so the disabled greys must come after
    // the blacks above.
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    QApplication::setPalette(palette);
}
