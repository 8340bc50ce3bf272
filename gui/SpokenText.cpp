#include "gui/SpokenText.h"

#include <QRegularExpression>

namespace spoken {

QString Grouped(long long n) {
    QString digits = QString::number(n < 0 ? -n : n);
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, QLatin1Char(','));
    return n < 0 ? QLatin1Char('-') + digits : digits;
}

namespace {

// Replaces every match of pattern by what make returns for the number it captured.
template <class Make>
QString ReplaceNumbers(const QString& text, const QRegularExpression& pattern, Make make) {
    QString result;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
        result += text.mid(from, match.capturedStart() - from);
        result += make(match.captured(1).remove(QLatin1Char('.')).toLongLong());
        from = match.capturedEnd();
    }
    return result + text.mid(from);
}

} // namespace

QString Text(const QString& shown) {
    // "3250 th." on the map labels counts thousands.
    static const QRegularExpression thousands(QStringLiteral("\\b(\\d+) th\\."));
    // "33.000" in the messages and "3.250.000" on the help page: points between thousands.
    static const QRegularExpression dotted(QStringLiteral("\\b(\\d+(?:\\.\\d{3})+)\\b"));
    // "1000 000" in the city panel: the number of thousands, a blank and three zeros.
    static const QRegularExpression spaced(QStringLiteral("\\b(\\d+) 000\\b"));
    static const QRegularExpression inhabitants(QStringLiteral("\\b[Ii]nhab\\.(?=\\s|$)"));
    QString text = ReplaceNumbers(shown, thousands, [](long long n) {
        return Grouped(n) + QStringLiteral(" thousand inhabitants");
    });
    text = ReplaceNumbers(text, spaced, [](long long n) { return Grouped(n * 1000); });
    text = ReplaceNumbers(text, dotted, [](long long n) { return Grouped(n); });
    text.replace(inhabitants, QStringLiteral("inhabitants"));
    // The wipe-out message's dots and the fire message's accent are read aloud otherwise.
    text.replace(QStringLiteral("..."), QStringLiteral(" "));
    text.replace(QChar(0xB4), QLatin1Char('\''));
    return text.simplified();
}

} // namespace spoken
