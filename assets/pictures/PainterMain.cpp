// Draws every picture of the game at its own size and at twice the size, and the application
// icon at each of its sizes, and writes them as PNG files with the resource list that compiles
// them into the program; the application icon also as a scalable SVG for the icon theme.
#include "assets/pictures/ApplicationIconSizes.h"
#include "assets/pictures/PicturePainters.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output directory>\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    QString list;
    QTextStream qrc(&list);
    qrc << "<RCC>\n  <qresource prefix=\"/pictures\">\n";
    for (const PictureInfo& info : PictureCatalogue) {
        if (info.id == PictureId::None) continue;
        const QString name = QString::fromUtf8(info.name.data(), info.name.size());
        for (int scale : {1, 2}) {
            const QImage picture = PaintPicture(info.id, scale);
            const QString file =
                name + (scale == 2 ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
            if (picture.isNull() || !picture.save(out.filePath(file), "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(out.filePath(file)));
                return 1;
            }
            qrc << "    <file>" << file << "</file>\n";
        }
    }
    for (int pixels : ApplicationIconSizes) {
        const QString file = QStringLiteral("icon-%1.png").arg(pixels);
        if (!PaintApplicationIcon(pixels).save(out.filePath(file), "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(out.filePath(file)));
            return 1;
        }
        qrc << "    <file>" << file << "</file>\n";
    }
    const QByteArray svg = ApplicationIconSvg();
    QFile svgFile(out.filePath(QStringLiteral("icon-scalable.svg")));
    if (!svgFile.open(QIODevice::WriteOnly) || svgFile.write(svg) != svg.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(svgFile.fileName()));
        return 1;
    }
    qrc << "  </qresource>\n</RCC>\n";
    qrc.flush();
    QFile qrcFile(out.filePath(QStringLiteral("pictures.qrc")));
    if (!qrcFile.open(QIODevice::WriteOnly) ||
        qrcFile.write(list.toUtf8()) != list.toUtf8().size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(qrcFile.fileName()));
        return 1;
    }
    return 0;
}
