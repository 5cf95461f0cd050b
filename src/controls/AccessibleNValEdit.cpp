/*
 * Adds writing and a numeric value to the accessible line text. Text edits and the value setter
 * end in the field's EditAsTyped, with a range to replace and the new text, so nothing here sets
 * the number directly. The limits and the step are read from the field on each call.
 */
#include "controls/AccessibleNValEdit.h"

#include "controls/Beep.h"
#include "controls/NValEdit.h"

#include <cmath>

namespace pellox {

namespace {

// Qt tries an object's own class name and then those of its base classes, so a subclass of the
// field is matched too. Null leaves the object to other factories.
QAccessibleInterface* MakeAccessibleNValEdit(const QString& className, QObject* object)
{
    if (className == QLatin1String(TNValEdit::staticMetaObject.className())) {
        return new AccessibleNValEdit(static_cast<TNValEdit*>(object));
    }
    return nullptr;
}

} // namespace

AccessibleNValEdit::AccessibleNValEdit(TNValEdit* field) : AccessibleLineText(field, QAccessible::SpinBox) {}

TNValEdit* AccessibleNValEdit::NumberField() const { return static_cast<TNValEdit*>(widget()); }

void* AccessibleNValEdit::interface_cast(QAccessible::InterfaceType type)
{
    switch (type) {
    case QAccessible::EditableTextInterface:
        return static_cast<QAccessibleEditableTextInterface*>(this);
    case QAccessible::ValueInterface:
        return static_cast<QAccessibleValueInterface*>(this);
    default:
        return AccessibleLineText::interface_cast(type);
    }
}

void AccessibleNValEdit::setText(QAccessible::Text t, const QString& text)
{
    if (t == QAccessible::Value) {
        NumberField()->EditAsTyped(0, characterCount(), text);
    }
}

void AccessibleNValEdit::deleteText(int startOffset, int endOffset)
{
    NumberField()->EditAsTyped(startOffset, endOffset, QString());
}

void AccessibleNValEdit::insertText(int offset, const QString& text)
{
    // An empty range at the offset replaces nothing, which makes the edit an insertion.
    NumberField()->EditAsTyped(offset, offset, text);
}

void AccessibleNValEdit::replaceText(int startOffset, int endOffset, const QString& text)
{
    NumberField()->EditAsTyped(startOffset, endOffset, text);
}

QVariant AccessibleNValEdit::currentValue() const { return static_cast<double>(NumberField()->Value()); }

void AccessibleNValEdit::setCurrentValue(const QVariant& value)
{
    bool number = false;
    const double wanted = value.toDouble(&number);
    // 12.5 truncates to 12 and is refused. Infinity equals its own truncation, so it needs the
    // separate finite test.
    const bool whole = number && std::isfinite(wanted) && std::trunc(wanted) == wanted;
    if (!whole || wanted < minimumValue().toDouble() || wanted > maximumValue().toDouble()) {
        MessageBeep();
        return;
    }
    // Format 'f' without decimals writes a million as 1000000; the default format would give
    // 1e+06.
    NumberField()->EditAsTyped(0, characterCount(), QString::number(wanted, 'f', 0));
}

QVariant AccessibleNValEdit::maximumValue() const
{
    return static_cast<double>(NumberField()->Entry().LargestValue());
}

QVariant AccessibleNValEdit::minimumValue() const
{
    // A largest value of 999 gives -999 where negative numbers are permitted, else 0.
    return NumberField()->PrmtNegative() ? -maximumValue().toDouble() : 0.0;
}

QVariant AccessibleNValEdit::minimumStepSize() const
{
    // The last place that a typed number can have: the fixed decimals, or any of the digits.
    const int decimals = NumberField()->FixDecimal();
    // Two fixed decimals give a step of 0.01, none a step of 1; a negative count means that the
    // decimals are not fixed.
    return decimals >= 0 ? std::pow(10.0, -decimals)
                         : static_cast<double>(NumberField()->Entry().SmallestStep());
}

// Qt caches the interface made for an object, so this belongs before the first query about a
// field.
void InstallAccessibleNValEdit()
{
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(&MakeAccessibleNValEdit);
}

} // namespace pellox
