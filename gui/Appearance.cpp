#include "gui/Appearance.h"

QFont ToQFont(const Font& font) {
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
    f.setPixelSize(font.pixelHeight);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    // Hinting keeps small text crisp at 11 px.
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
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
    return QColor(0, 0, 0);
}
