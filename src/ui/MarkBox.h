#pragma once
// TMarkBox: the check box of one symbol. A caption whose ink lies wholly below the baseline
// ("_") is drawn lifted onto the baseline, so that it reads as its own row's symbol and not
// as an overline of the caption in the row below.

#include "BoxButtons.h"

class QFontMetrics;

namespace pellox {

class TMarkBox : public TCheckBox {
public:
    using TCheckBox::TCheckBox;

    // How many pixels a caption in these metrics is lifted; 0 for almost every caption.
    static int CaptionLift(const QFontMetrics& metrics, const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace pellox
