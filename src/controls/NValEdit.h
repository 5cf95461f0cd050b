#pragma once
// TNValEdit: the numeric entry field as a QLineEdit. It only translates Qt events into
// NumberEntry calls and applies what the entry says; all editing rules live in NumberEntry.

#include "NumberEntry.h"

#include <QColor>
#include <QLineEdit>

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
    QColor MinusColor() const;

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

    // Ends the loading of the stored properties: draws the field from Value.
    void EndLoading();

    // Text written from outside (a spinner, a program): parsed back into Value.
    void SetText(const QString& text);

    const NumberEntry& Entry() const;

signals:
    // The focus has arrived at the field, after the field's own focus handling.
    void Entered();
};

} // namespace pellox
