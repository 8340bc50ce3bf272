/*
 * Colour arithmetic in doubles on a 0 to 255 scale. Mix and Scaled may leave that range, and
 * ToQRgb rounds and clamps only at the end, so chained steps lose nothing to rounding.
 */
#pragma once

#include <QColor>
#include <algorithm>
#include <cmath>

// Small colour and ramp helpers for the painted pictures.
inline double Clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

// The two edges must differ, or this divides by zero; edge0 above edge1 gives a falling ramp.
inline double SmoothStep(double edge0, double edge1, double v) {
    const double t = Clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3.0 - 2.0 * t);
}

struct Rgb {
    double r, g, b;
};

inline Rgb ToRgb(const QColor& c) {
    return {double(c.red()), double(c.green()), double(c.blue())};
}

inline Rgb Mix(const Rgb& a, const Rgb& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

inline Rgb Scaled(const Rgb& c, double f) {
    return {c.r * f, c.g * f, c.b * f};
}

inline QRgb ToQRgb(const Rgb& c) {
    const auto channel = [](double v) {
        return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
    };
    return qRgb(channel(c.r), channel(c.g), channel(c.b));
}

inline Rgb FromQRgb(QRgb c) {
    return {double(qRed(c)), double(qGreen(c)), double(qBlue(c))};
}

inline QColor ToColor(const Rgb& c) {
    return QColor::fromRgb(ToQRgb(c));
}
