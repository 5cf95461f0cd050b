#include "ui/AccessibleWindow.h"

#include "controls/AccessibleLineText.h"
#include "ui/Main.h"
#include "ui/PasswordField.h"

#include <QAccessibleWidget>

namespace pellox {

namespace {

bool Names(const QString& className, const QMetaObject& type)
{
    return className == QLatin1String(type.className());
}

QAccessibleInterface* MakeAccessibleWindow(const QString& className, QObject* object)
{
    if (Names(className, TfrmMain::staticMetaObject)) {
        // A plain widget would be a filler, which a screen reader does not name as a window.
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    if (Names(className, TPasswordField::staticMetaObject)) {
        // Read-only text: every write of an assistive program is refused, as typing is.
        return new AccessibleLineText(static_cast<TPasswordField*>(object), QAccessible::EditableText);
    }
    return nullptr;
}

} // namespace

void InstallAccessibleWindow()
{
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(&MakeAccessibleWindow);
}

} // namespace pellox
