#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

// An invisible notification that a screen reader speaks when it appears: how the window
// tells what an event did without moving the keyboard focus. Qt 6.4 has no announcement
// event; Orca speaks a notification each time it becomes showing.
class SpokenNotice : public QWidget {
public:
    explicit SpokenNotice(QWidget* parent);
    void Say(const QString& text);
    const QString& Said() const { return said_; }
    // The text being spoken, or the one waiting to be.
    const QString& Latest() const { return pending_.isEmpty() ? said_ : pending_; }

private:
    void Show();

    QString said_;
    QString pending_;
    QTimer settle_;
};

class QAccessibleInterface;
// The accessible interface of a SpokenNotice, for Qt's factory; null for other objects.
QAccessibleInterface* SpokenNoticeInterface(const QString& className, QObject* object);
