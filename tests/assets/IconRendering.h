#pragma once

#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <cstdlib>

// Runs a tool to its end; its exit code, or -1 when it did not start or crashed.
inline int RunTool(const QString& program, const QStringList& arguments,
                   QString* errors = nullptr) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted() || !process.waitForFinished(120000)) return -1;
    if (errors) *errors = QString::fromLocal8Bit(process.readAllStandardError());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// The SVG file rendered by librsvg at `pixels` square; a null image when it fails.
inline QImage RenderSvg(const QString& svgFile, const QString& pngFile, int pixels) {
    const QString size = QString::number(pixels);
    if (RunTool(QStringLiteral(DRAVMOOR_RSVG_CONVERT),
                {QStringLiteral("-w"), size, QStringLiteral("-h"), size, QStringLiteral("-o"),
                 pngFile, svgFile}) != 0)
        return {};
    return QImage(pngFile);
}

// Mean difference per pixel and channel, in levels of 0..255, of the two pictures laid over
// any background: alpha and the premultiplied colours are compared.
// Both must be the same size.
inline double MeanDifference(const QImage& a, const QImage& b) {
    const QImage pa = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage pb = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double sum = 0;
    for (int y = 0; y < pa.height(); ++y) {
        // The raw words, which hold the premultiplied colours.
        const auto* rowA = reinterpret_cast<const QRgb*>(pa.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(pb.constScanLine(y));
        for (int x = 0; x < pa.width(); ++x) {
            const QRgb p = rowA[x];
            const QRgb q = rowB[x];
            sum += std::abs(qAlpha(p) - qAlpha(q)) + std::abs(qRed(p) - qRed(q)) +
                   std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (4.0 * pa.width() * pa.height());
}
