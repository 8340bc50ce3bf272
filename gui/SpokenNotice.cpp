#include "gui/SpokenNotice.h"

#include <QAccessibleWidget>

namespace {

class AccessibleNotice : public QAccessibleWidget {
public:
    explicit AccessibleNotice(SpokenNotice& notice)
        : QAccessibleWidget(&notice, QAccessible::Notification), notice_(notice) {}
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? notice_.Said() : QString();
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = false;
        return state;
    }

private:
    SpokenNotice& notice_;
};

} // namespace

SpokenNotice::SpokenNotice(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
    // Orca drops the queued events of other objects when a focus change comes while more
    // than fifty wait (a step changes the names and states of thirty cities, and Orca reads
    // them at about a hundred a second), so the notice waits until such a flood has passed.
    settle_.setSingleShot(true);
    settle_.setInterval(800);
    connect(&settle_, &QTimer::timeout, this, [this] { Show(); });
}

void SpokenNotice::Say(const QString& text) {
    // Hidden now and shown when things are quiet, so that the same text twice is spoken twice,
    // after the focus that the event moved; news that comes meanwhile is said with it.
    hide();
    pending_ = pending_.isEmpty() ? text : pending_ + QLatin1Char(' ') + text;
    settle_.start();
}

void SpokenNotice::Show() {
    said_ = pending_;
    pending_.clear();
    show();
}

QAccessibleInterface* SpokenNoticeInterface(const QString&, QObject* object) {
    auto* notice = dynamic_cast<SpokenNotice*>(object);
    return notice ? new AccessibleNotice(*notice) : nullptr;
}
