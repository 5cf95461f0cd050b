// Before Qt 6.8: the message is the name of a notification that the window holds, shown anew
// for each message. It takes no room and no focus; a screen reader speaks a notification
// when it shows.

#include "ui/Announce.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace pellox {

namespace {

class TNotification final : public QWidget {
    Q_OBJECT
public:
    explicit TNotification(QWidget* window) : QWidget(window)
    {
        setObjectName(QStringLiteral("notification"));
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
    }
};

QAccessibleInterface* MakeAccessibleNotification(const QString& className, QObject* object)
{
    if (className == QLatin1String(TNotification::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    }
    return nullptr;
}

} // namespace

void Announce(QWidget* window, const QString& message)
{
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(&MakeAccessibleNotification);
    auto* notification = window->findChild<TNotification*>(QString(), Qt::FindDirectChildrenOnly);
    if (notification == nullptr) {
        notification = new TNotification(window);
    }
    notification->hide();
    notification->setAccessibleName(message);
    notification->show();
}

} // namespace pellox

#include "Announce_notification.moc"
