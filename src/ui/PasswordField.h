#pragma once
// TPasswordField: the read-only field that shows the password. It keeps the input method
// closed and takes none of its text: the password is the generator's alone, and the field's
// monospace face has no glyphs for the full-width text that a Japanese input method commits.

#include <QLineEdit>

namespace pellox {

class TPasswordField : public QLineEdit {
    Q_OBJECT
public:
    explicit TPasswordField(QWidget* parent = nullptr);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};

} // namespace pellox
