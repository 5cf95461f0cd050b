#include "ui/PasswordField.h"

#include <QInputMethodEvent>

namespace pellox {

TPasswordField::TPasswordField(QWidget* parent) : QLineEdit(parent) { setReadOnly(true); }

QVariant TPasswordField::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // QLineEdit answers true even while read-only, and an input method that is on then
    // composes text for it.
    if (query == Qt::ImEnabled) {
        return false;
    }
    return QLineEdit::inputMethodQuery(query);
}

void TPasswordField::inputMethodEvent(QInputMethodEvent* event) { event->ignore(); }

} // namespace pellox
