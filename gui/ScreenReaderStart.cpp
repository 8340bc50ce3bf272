#include "gui/ScreenReaderStart.h"

#include <QAccessible>
#include <QDBusConnection>
#include <private/qguiapplication_p.h>
#include <private/qspiaccessiblebridge_p.h>
#include <qpa/qplatformintegration.h>

namespace {

QSpiAccessibleBridge* lateBridge = nullptr;

void ToLateBridge(QAccessibleEvent* event) {
    lateBridge->notifyAccessibilityUpdate(event);
}

// The bridge that Qt made at start-up, on platforms that speak AT-SPI.
QSpiAccessibleBridge* PlatformBridge() {
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    return integration ? dynamic_cast<QSpiAccessibleBridge*>(integration->accessibility())
                       : nullptr;
}

} // namespace

ScreenReaderStart::ScreenReaderStart(QObject* parent) : QObject(parent) {
    if (QAccessible::isActive() || !PlatformBridge()) return;
    QDBusConnection::sessionBus().connect(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"),
        this, SLOT(StatusChanged(QString, QVariantMap, QStringList)));
}

void ScreenReaderStart::StatusChanged(const QString& interface, const QVariantMap& changed,
                                      const QStringList&) {
    if (started_ || interface != QStringLiteral("org.a11y.Status")) return;
    const bool on = changed.value(QStringLiteral("ScreenReaderEnabled")).toBool() ||
                    changed.value(QStringLiteral("IsEnabled")).toBool();
    QSpiAccessibleBridge* platform = PlatformBridge();
    if (!on || QAccessible::isActive() || !platform) return;
    started_ = true;
    // A new bridge reads the status afresh and connects to the accessibility bus; Qt's own
    // stays unconnected, and is only switched on so that Qt sends its events, and so that its
    // table of roles, which the new bridge reads too, is filled.
    lateBridge = new QSpiAccessibleBridge();
    QAccessible::installUpdateHandler(&ToLateBridge);
    platform->enabledChanged(true);
}
