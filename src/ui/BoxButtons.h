#pragma once
// TCheckBox and TRadioButton: Qt's check box and radio button, toggled by a click anywhere in
// their rectangle as the platform's standard ones are, not only on the indicator and caption.

#include <QCheckBox>
#include <QRadioButton>

namespace pellox {

class TCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint& pos) const override;
};

class TRadioButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override;
};

} // namespace pellox
