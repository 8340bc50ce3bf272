/*
 * Finds a font by its exact family name, ending the process if it is absent, and turns text into a
 * path with its baseline starting at the origin.
 */
#include "assets/pictures/Lettering.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <cstdio>
#include <cstdlib>

QFont NamedFont(const QString& family, int pixelSize, bool bold) {
    if (!QFontDatabase::families().contains(family)) {
        std::fprintf(stderr, "font \"%s\" is not installed\n", family.toUtf8().constData());
        std::exit(EXIT_FAILURE);
    }
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    // Without NoFontMerging, Qt could take missing glyphs from another family.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

QPainterPath TextOutline(const QString& text, const QFont& font) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path;
}
