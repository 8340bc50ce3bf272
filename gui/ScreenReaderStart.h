#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>

// Turns accessibility on when a screen reader starts after the game. Qt 6.4 reads the
// desktop's accessibility status once, when its bridge to AT-SPI is made, and stays silent
// for good when no screen reader ran then; this watches the status and, when it turns on,
// connects a bridge of its own that takes over Qt's announcements. Without a screen reader
// it costs one D-Bus match rule and nothing per event.
class ScreenReaderStart : public QObject {
    Q_OBJECT
public:
    explicit ScreenReaderStart(QObject* parent);

private slots:
    void StatusChanged(const QString& interface, const QVariantMap& changed,
                       const QStringList& invalidated);

private:
    bool started_ = false;
};
