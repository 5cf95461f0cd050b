// Qt's own announcement, from Qt 6.8 on.

#include "ui/Announce.h"

#include <QAccessible>
#include <QWidget>

namespace pellox {

void Announce(QWidget* window, const QString& message)
{
    QAccessibleAnnouncementEvent event(window, message);
    QAccessible::updateAccessibility(&event);
}

} // namespace pellox
