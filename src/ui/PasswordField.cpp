#include "ui/PasswordField.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QTimer>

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

// A keyboard focus selects the whole password, as QLineEdit's own does, but only once the
// focus has been told: a screen reader then says the field first and then the whole password
// selected, where the selection coming first left it the field's name and part of its text.
void TPasswordField::focusInEvent(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    const bool selects =
        reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
    QFocusEvent plain(event->type(), selects ? Qt::OtherFocusReason : reason);
    QLineEdit::focusInEvent(&plain);
    if (selects) {
        QTimer::singleShot(0, this, [this] {
            if (hasFocus()) {
                selectAll();
            }
        });
    }
}

} // namespace pellox
