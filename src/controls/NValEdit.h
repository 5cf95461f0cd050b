#pragma once
// TNValEdit: the numeric entry field as a QLineEdit. It only translates Qt events into
// NumberEntry calls; all editing rules live in NumberEntry, which works on the line edit
// through a private adapter in the entry's own terms (text, caret, selection, beep, colour).
// QLineEdit's own editing never changes the text on its own: the field writes it from Value,
// and lets QLineEdit cut, clear or undo only where the entry asks for it before a new value.

#include "controls/NumberEntry.h"

#include <QColor>
#include <QLineEdit>

#include <memory>

class QMenu;

namespace pellox {

class TNValEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TNValEdit(QWidget* parent = nullptr);
    ~TNValEdit() override;

    // Properties (the entry machine's), read and written through the field.
    int MaxDigits() const;
    bool PrmtNegative() const;
    int FixDecimal() const;
    bool DelAllClear() const;
    char LeadingChar() const;
    bool ZeroDisplay() const;
    long double Value() const;
    bool PutAComma() const;
    bool EnterNext() const;
    bool ArrowNext() const;
    // An invalid QColor stands for the platform's window-text colour (the default).
    QColor MinusColor() const;
    // A focus that does not come from a click selects the whole text; on by default.
    bool AutoSelect() const;

    void SetMaxDigits(int n);
    void SetPrmtNegative(bool b);
    void SetFixDecimal(int n);
    void SetDelAllClear(bool b);
    void SetLeadingChar(char ch);
    void SetZeroDisplay(bool b);
    void SetValue(long double x);
    void SetPutAComma(bool b);
    void SetEnterNext(bool b);
    void SetArrowNext(bool b);
    void SetMinusColor(const QColor& c);
    void SetAutoSelect(bool b);

    // Ends the loading of the stored properties: draws the field from Value. Until then
    // Changed stays silent.
    void EndLoading();

    // A text written from outside (a spinner, a program) is parsed back into Value, which the
    // text then follows. It hides QLineEdit::setText, which would leave Value behind; a call
    // through a plain QLineEdit bypasses the field.
    void setText(const QString& text);

    const NumberEntry& Entry() const;

    // An edit that an assistive program asks for, made as the keyboard makes it: the characters
    // typed one by one over the text from start to end, or Delete pressed on it when there are
    // none. The caret cannot stand inside the number, so an insertion anywhere but at the end
    // is refused, as is any edit of a disabled or read-only field; a refusal beeps.
    void EditAsTyped(int start, int end, const QString& characters);

    // The input method stays closed: the field takes plain keys, never composed text.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    // The focus has arrived at the field, after the field's own focus handling.
    void Entered();
    // The text has changed; silent until EndLoading.
    void Changed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // The field's QLineEdit as the entry's edit window; in NValEdit.cpp.
    class Window;

    // Runs a character that the entry passed on: the edit window's copy, or a request.
    void RunPassedOnChar(char32_t ch);
    QMenu* CreateEditMenu();

    bool autoSelect_ = true;
    std::unique_ptr<Window> window_;
    NumberEntry entry_;
};

} // namespace pellox
