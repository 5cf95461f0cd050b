#pragma once
// What a screen reader meets in a numeric field: a spin button whose value is the field's
// number, within the limits that the field keeps it in. Every write of an assistive program,
// to the text or to the value, reaches the number as typed keys do, or is refused.

#include "controls/AccessibleLineText.h"

namespace pellox {

class TNValEdit;

class AccessibleNValEdit final : public AccessibleLineText,
                                 public QAccessibleEditableTextInterface,
                                 public QAccessibleValueInterface {
public:
    explicit AccessibleNValEdit(TNValEdit* field);

    void* interface_cast(QAccessible::InterfaceType type) override;
    void setText(QAccessible::Text t, const QString& text) override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

    QVariant currentValue() const override;
    // A whole number within the limits is typed over the text; any other value is refused.
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    TNValEdit* NumberField() const;
};

// Makes every numeric field answer a screen reader with AccessibleNValEdit.
void InstallAccessibleNValEdit();

} // namespace pellox
