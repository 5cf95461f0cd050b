#pragma once
// TNValEdit: the numeric entry field as a QLineEdit. It only translates Qt events into
// NumberEntry calls and applies what the entry says; all editing rules live in NumberEntry.
// QLineEdit's own editing never changes the text on its own: the field writes it from Value,
// and lets QLineEdit cut, clear or undo only where the entry asks for it before a new value.

#include "controls/EntryWindow.h"
#include "controls/NumberEntry.h"

#include <QColor>
#include <QLineEdit>

class QMenu;

namespace pellox {

class TNValEdit : public QLineEdit, private EntryWindow {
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

    // Text written from outside (a spinner, a program): parsed back into Value.
    void SetText(const QString& text);
    // The text is read-only to code: it follows Value, or goes through SetText.
    void setText(const QString&) = delete;

    const NumberEntry& Entry() const;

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
    // EntryWindow: the QLineEdit under the entry.
    std::string WindowText() const override;
    void StoreWindowText(const std::string& text) override;
    int SelectionStart() const override;
    int SelectionLength() const override;
    void PlaceCaret(int position) override;
    void SelectWholeText() override;
    void Beep() override;
    Color FontColor() const override;
    void SetFontColor(Color color) override;
    void RequestNavigation(bool previous) override;
    std::optional<std::string> ClipboardText() const override;
    void CutSelection() override;
    void ClearSelection() override;
    void UndoEdit() override;
    bool HasParentControl() const override;
    bool IsReadOnly() const override;
    bool IsAutoSelect() const override;
    void CloseInputMethod() override;

    // Runs a character that the entry passed on: the edit window's copy, or a request.
    void RunPassedOnChar(char32_t ch);
    QMenu* CreateEditMenu();

    bool autoSelect_ = true;
    NumberEntry entry_;
};

} // namespace pellox
