#include "controls/NValEdit.h"

#include "controls/AccessibleNValEdit.h"
#include "controls/Beep.h"
#include "controls/EntryWindow.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPalette>

#include <memory>
#include <optional>
#include <string>

namespace pellox {
namespace {

// Other sends a key on to the later branches of keyPressEvent, which handle Insert, Right and End
// themselves and treat the rest as typed characters.
EntryKey KeyOf(int key)
{
    switch (key) {
    case Qt::Key_Backspace:
        return EntryKey::Back;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return EntryKey::Return;
    case Qt::Key_Escape:
        return EntryKey::Escape;
    case Qt::Key_Home:
        return EntryKey::Home;
    case Qt::Key_Left:
        return EntryKey::Left;
    case Qt::Key_Up:
        return EntryKey::Up;
    case Qt::Key_Down:
        return EntryKey::Down;
    case Qt::Key_Delete:
        return EntryKey::Delete;
    default:
        return EntryKey::Other;
    }
}

// The characters a key press types, as the platform's character messages would carry them:
// Ctrl with a letter types its control character, Ctrl or Alt with anything else types
// nothing, and a plain key types its text.
std::u32string CharactersOf(const QKeyEvent& event)
{
    // Shift and the keypad flag are masked out, so capitals and keypad digits count as plain keys.
    const Qt::KeyboardModifiers held =
        event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Ctrl+C gives 3 and Ctrl+Z gives 26. Holding Alt or Meta as well fails this test and types
    // nothing.
    if (held == Qt::ControlModifier && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) {
        return std::u32string(1, static_cast<char32_t>(event.key() - Qt::Key_A + 1));
    }
    if (held != Qt::NoModifier) {
        return {};
    }
    return event.text().toStdU32String();
}

// Only for RGB values, so callers test IsWindowText first: the window-text value 0x80000008 would
// come out as red 0, green 0, blue 8.
QColor ToQColor(Color c) { return QColor(c.Red(), c.Green(), c.Blue()); }

// Color has no place for alpha, so a translucent colour comes back opaque.
Color FromQColor(const QColor& c)
{
    return Color::Rgb(static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                      static_cast<std::uint8_t>(c.blue()));
}

// The clipboard's text, or nothing when it holds none.
std::optional<std::string> ClipboardText()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasText()) {
        return std::nullopt;
    }
    return data->text().toStdString();
}

QString MenuText(const char* caption, QKeySequence::StandardKey key)
{
    // In the QLineEdit context an installed Qt translation supplies the caption; without one the
    // English text stays.
    QString text = QCoreApplication::translate("QLineEdit", caption);
    if (key != QKeySequence::UnknownKey) {
        // A menu shows what follows the tab as the shortcut column. It is only text: no shortcut
        // is bound to the action, and the keys themselves arrive through keyPressEvent.
        text += u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
    }
    return text;
}

} // namespace

// The field's QLineEdit in the terms of the entry. Positions count characters; with nothing
// selected the selection starts at the caret, where Qt's selectionStart() gives -1.
class TNValEdit::Window final : public EntryWindow {
public:
    explicit Window(TNValEdit& field) : field_(field) {}

    std::string WindowText() const override { return field_.text().toStdString(); }
    void StoreWindowText(const std::string& text) override
    {
        // The qualified call matters: TNValEdit::setText would hand the text to the entry again
        // instead of storing it.
        field_.QLineEdit::setText(QString::fromStdString(text));
    }
    int SelectionStart() const override
    {
        return field_.hasSelectedText() ? field_.selectionStart() : field_.cursorPosition();
    }
    int SelectionLength() const override { return field_.selectionLength(); }
    void PlaceCaret(int position) override
    {
        field_.deselect();
        field_.setCursorPosition(position);
    }
    void SelectWholeText() override { field_.selectAll(); }
    void Beep() override { MessageBeep(); }
    Color FontColor() const override;
    void SetFontColor(Color color) override;
    // Qt's argument is true for the next control, hence the negation.
    void RequestNavigation(bool previous) override { field_.focusNextPrevChild(!previous); }
    std::optional<std::string> ClipboardText() const override { return pellox::ClipboardText(); }
    void CutSelection() override { field_.cut(); }
    void ClearSelection() override
    {
        // With nothing selected, del() would delete the character to the right of the caret.
        if (field_.hasSelectedText()) {
            field_.del();
        }
    }
    void UndoEdit() override { field_.undo(); }
    bool HasParentControl() const override { return field_.parentWidget() != nullptr; }
    bool IsReadOnly() const override { return field_.isReadOnly(); }
    bool IsAutoSelect() const override { return field_.AutoSelect(); }
    void CloseInputMethod() override { field_.setAttribute(Qt::WA_InputMethodEnabled, false); }

private:
    TNValEdit& field_;
};

Color TNValEdit::Window::FontColor() const
{
    const QPalette& own = field_.palette();
    // Without a text colour of its own the field shows its surroundings' window text.
    if (!own.isBrushSet(QPalette::Active, QPalette::Text)) {
        return Color::WindowText();
    }
    return FromQColor(own.color(QPalette::Active, QPalette::Text));
}

// Works on the field's own palette entries. Both early returns leave an unchanged colour alone, so
// no palette change event, and no HandleFontChanged, follows from them. A real change reaches the
// entry through changeEvent before setPalette returns.
void TNValEdit::Window::SetFontColor(Color color)
{
    const QPalette own = field_.palette();
    if (color.IsWindowText()) {
        if (!own.isBrushSet(QPalette::Active, QPalette::Text) &&
            !own.isBrushSet(QPalette::Inactive, QPalette::Text)) {
            return;
        }
        // The window text is inherited, not copied, so that a change of the surroundings'
        // text colour shows in the field at once. Every other colour of its own stays.
        QPalette inherited;
        // A default-made palette has no brush set, and whatever stays unset is resolved from the
        // surroundings. Copying each brush the field has set, except the active and inactive text,
        // therefore gives up just those two.
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const auto colorRole = static_cast<QPalette::ColorRole>(role);
                const bool ownText = colorRole == QPalette::Text && group != QPalette::Disabled;
                if (own.isBrushSet(group, colorRole) && !ownText) {
                    inherited.setBrush(group, colorRole, own.brush(group, colorRole));
                }
            }
        }
        field_.setPalette(inherited);
        return;
    }
    const QColor shown = ToQColor(color);
    // Equal colours are not enough to stop here: an inherited colour may happen to match, and it
    // must still be set as the field's own or it would change with the surroundings.
    if (own.color(QPalette::Active, QPalette::Text) == shown &&
        own.color(QPalette::Inactive, QPalette::Text) == shown &&
        own.isBrushSet(QPalette::Active, QPalette::Text)) {
        return;
    }
    // The disabled colours stay the style's, so a disabled field still looks disabled.
    QPalette p = own;
    p.setColor(QPalette::Active, QPalette::Text, shown);
    p.setColor(QPalette::Inactive, QPalette::Text, shown);
    field_.setPalette(p);
}

TNValEdit::TNValEdit(QWidget* parent)
    : QLineEdit(parent), window_(std::make_unique<Window>(*this)), entry_(*window_)
{
    InstallAccessibleNValEdit();
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // Dropped text would be QLineEdit's own editing.
    setAcceptDrops(false);
    connect(this, &QLineEdit::textChanged, this, [this] {
        // A screen reader says the new number, as after a step of the spinner.
        if (QAccessible::isActive()) {
            QAccessibleValueChangeEvent changed(this, static_cast<double>(Value()));
            QAccessible::updateAccessibility(&changed);
        }
        if (!entry_.Loading()) {
            emit Changed();
        }
    });
}

// Defined here, where Window is a complete type, because the unique_ptr needs that to delete it.
TNValEdit::~TNValEdit() = default;

int TNValEdit::MaxDigits() const { return entry_.MaxDigits(); }
bool TNValEdit::PrmtNegative() const { return entry_.PrmtNegative(); }
int TNValEdit::FixDecimal() const { return entry_.FixDecimal(); }
bool TNValEdit::DelAllClear() const { return entry_.DelAllClear(); }
char TNValEdit::LeadingChar() const { return entry_.LeadingChar(); }
bool TNValEdit::ZeroDisplay() const { return entry_.ZeroDisplay(); }
long double TNValEdit::Value() const { return entry_.Value(); }
bool TNValEdit::PutAComma() const { return entry_.PutAComma(); }
bool TNValEdit::EnterNext() const { return entry_.EnterNext(); }
bool TNValEdit::ArrowNext() const { return entry_.ArrowNext(); }
bool TNValEdit::AutoSelect() const { return autoSelect_; }

// An invalid QColor stands for the platform's window-text colour; SetMinusColor reads it the same
// way, so the value survives a round trip.
QColor TNValEdit::MinusColor() const
{
    const Color c = entry_.MinusColor();
    return c.IsWindowText() ? QColor() : ToQColor(c);
}

void TNValEdit::SetMaxDigits(int n) { entry_.SetMaxDigits(n); }
void TNValEdit::SetPrmtNegative(bool b) { entry_.SetPrmtNegative(b); }
void TNValEdit::SetFixDecimal(int n) { entry_.SetFixDecimal(n); }
void TNValEdit::SetDelAllClear(bool b) { entry_.SetDelAllClear(b); }
void TNValEdit::SetLeadingChar(char ch) { entry_.SetLeadingChar(ch); }
void TNValEdit::SetZeroDisplay(bool b) { entry_.SetZeroDisplay(b); }
void TNValEdit::SetValue(long double x) { entry_.SetValue(x); }
void TNValEdit::SetPutAComma(bool b) { entry_.SetPutAComma(b); }
void TNValEdit::SetEnterNext(bool b) { entry_.SetEnterNext(b); }
void TNValEdit::SetArrowNext(bool b) { entry_.SetArrowNext(b); }
void TNValEdit::SetAutoSelect(bool b) { autoSelect_ = b; }

void TNValEdit::SetMinusColor(const QColor& c)
{
    entry_.SetMinusColor(c.isValid() ? FromQColor(c) : Color::WindowText());
}

void TNValEdit::EndLoading() { entry_.EndLoading(); }

// Hides QLineEdit's non-virtual setText so that a set text passes through the entry. A call
// through a QLineEdit pointer goes past it.
void TNValEdit::setText(const QString& text) { entry_.HandleSetText(text.toStdString()); }

const NumberEntry& TNValEdit::Entry() const { return entry_; }

void TNValEdit::EditAsTyped(int start, int end, const QString& characters)
{
    const int length = static_cast<int>(text().size());
    const bool insertion = start == end;
    if (!isEnabled() || isReadOnly() || start < 0 || end > length || start > end ||
        (insertion && start != length)) {
        MessageBeep();
        return;
    }
    if (insertion) {
        window_->PlaceCaret(length);
    } else {
        setSelection(start, end - start);
    }
    if (characters.isEmpty()) {
        entry_.HandleKeyDown(EntryKey::Delete);
        return;
    }
    for (const char32_t ch : characters.toStdU32String()) {
        // A control character would be a key chord (Ctrl+V pastes), which no typed text holds.
        if (ch >= U' ' && ch != U'\x7f') {
            entry_.HandleChar(ch);
        }
    }
}

// Events.

void TNValEdit::keyPressEvent(QKeyEvent* event)
{
    // The entry sees its keys first, and a true result from HandleKeyDown means that it leaves the
    // key to others. On false QLineEdit never sees the key, so Backspace or Delete cannot edit the
    // text a second time.
    const EntryKey key = KeyOf(event->key());
    if (key != EntryKey::Other) {
        const bool passedOn = entry_.HandleKeyDown(key);
        if (passedOn && (key == EntryKey::Up || key == EntryKey::Down)) {
            // Left to the window (a spinner takes them); QLineEdit could move the caret.
            event->ignore();
            return;
        }
        if (passedOn) {
            // Enter: QLineEdit only signals it.
            QLineEdit::keyPressEvent(event);
        }
        // Enter and Escape stay with the field, away from the window's default buttons.
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Insert) {
        // The two tests want exactly one of the modifiers: with both or neither held, Insert does
        // nothing, yet it is still accepted.
        const Qt::KeyboardModifiers held = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
        if (held == Qt::ShiftModifier) {
            entry_.HandlePaste();
        } else if (held == Qt::ControlModifier) {
            copy();
        }
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Right || event->key() == Qt::Key_End) {
        // They can only take the caret to the end of the number.
        QLineEdit::keyPressEvent(event);
        return;
    }
    const std::u32string characters = CharactersOf(*event);
    // A lone modifier or an Alt combination types nothing; ignoring the event lets the parent have
    // it.
    if (characters.empty()) {
        event->ignore();
        return;
    }
    // One key event can carry several characters, and each goes through the entry by itself, in
    // order.
    for (const char32_t ch : characters) {
        if (entry_.HandleChar(ch)) {
            RunPassedOnChar(ch);
        }
    }
    event->accept();
}

// Carries out the editing commands among the characters that HandleChar passes on. Any other such
// character is dropped here rather than given to QLineEdit, which would insert it unchecked. Copy
// needs no entry call, since it changes nothing.
void TNValEdit::RunPassedOnChar(char32_t ch)
{
    switch (ch) {
    case CopyChar:
        copy();
        break;
    case PasteChar:
        entry_.HandlePaste();
        break;
    case CutChar:
        entry_.HandleCut();
        break;
    case UndoChar:
        entry_.HandleUndo();
        break;
    default:
        break;
    }
}

void TNValEdit::focusInEvent(QFocusEvent* event)
{
    // A popup menu borrows the focus and gives it back: no focus change for the field.
    if (event->reason() == Qt::PopupFocusReason) {
        QLineEdit::focusInEvent(event);
        return;
    }
    const bool click = event->reason() == Qt::MouseFocusReason;
    if (click) {
        // The entry hears of the click before the focus gain below, so it can tell a click from
        // other ways in.
        entry_.HandleMouseActivate();
    }
    // QLineEdit selects everything on a Tab focus; the entry decides that instead.
    QFocusEvent plain(event->type(), click ? Qt::MouseFocusReason : Qt::OtherFocusReason);
    // QLineEdit finishes its focus work first, so the caret or selection that the entry then sets
    // is not overwritten. Entered comes last, when the entry has taken the focus.
    QLineEdit::focusInEvent(&plain);
    entry_.HandleFocusGain();
    emit Entered();
}

void TNValEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Mirrors the test in focusInEvent, so that opening a menu gives the entry neither a loss nor
    // a gain.
    if (event->reason() != Qt::PopupFocusReason) {
        entry_.HandleFocusLoss();
    }
}

void TNValEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    // QLineEdit makes its word selection first; the entry then has the last say.
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) {
        entry_.HandleDoubleClick();
    }
}

void TNValEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button would paste the selection through QLineEdit's own editing.
    if (event->button() == Qt::MiddleButton) {
        QWidget::mouseReleaseEvent(event);
    } else {
        QLineEdit::mouseReleaseEvent(event);
    }
    // Runs for every button, after the base class has dealt with the release.
    entry_.HandleMouseUp();
}

void TNValEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = CreateEditMenu();
    // popup() returns at once, so the menu must outlive this function; closing it frees it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

// Builds the menu without showing it. The field is its parent and frees it at the latest. What is
// enabled is settled here once, from the present selection, clipboard and read-only state, so a
// menu is made afresh for each use. Actions that change the text go through the entry; Copy and
// Select All act on QLineEdit directly.
QMenu* TNValEdit::CreateEditMenu()
{
    auto* menu = new QMenu(this);
    const bool editable = !isReadOnly();
    const bool selection = hasSelectedText();
    const auto add = [this, menu](const char* caption, QKeySequence::StandardKey key, const char* name,
                                  bool enabled, auto run) {
        QAction* action = menu->addAction(MenuText(caption, key));
        action->setObjectName(QString::fromLatin1(name));
        action->setEnabled(enabled);
        // With the field as context, the connection ends when the field is destroyed.
        connect(action, &QAction::triggered, this, run);
    };
    add("&Undo", QKeySequence::Undo, "edit-undo", editable && isUndoAvailable(),
        [this] { entry_.HandleUndo(); });
    menu->addSeparator();
    add("Cu&t", QKeySequence::Cut, "edit-cut", editable && selection, [this] { entry_.HandleCut(); });
    add("&Copy", QKeySequence::Copy, "edit-copy", selection, [this] { copy(); });
    add("&Paste", QKeySequence::Paste, "edit-paste", editable && ClipboardText().has_value(),
        [this] { entry_.HandlePaste(); });
    add("Delete", QKeySequence::UnknownKey, "edit-delete", editable && selection,
        [this] { entry_.HandleClear(); });
    menu->addSeparator();
    // Offered only when it would change something: not for an empty field, nor when the whole text
    // is already selected.
    add("Select All", QKeySequence::UnknownKey, "select-all", !text().isEmpty() && selectedText() != text(),
        [this] { selectAll(); });
    return menu;
}

// A palette change may come from SetFontColor or from the surroundings; the entry is told of both
// alike.
void TNValEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        entry_.HandleFontChanged();
    } else if (event->type() == QEvent::ReadOnlyChange) {
        // QLineEdit turns the input method back on for an editable field.
        window_->CloseInputMethod();
    }
}

QVariant TNValEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // Turning Qt::WA_InputMethodEnabled off is not enough: QLineEdit still answers true here,
    // and an input method that is on then composes the digits instead of passing them.
    if (query == Qt::ImEnabled) {
        return false;
    }
    return QLineEdit::inputMethodQuery(query);
}

void TNValEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // A composed text would go into the field past the entry.
    event->ignore();
}

} // namespace pellox
