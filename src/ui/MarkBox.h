#pragma once
// TMarkBox: the check box of one symbol. A caption whose ink lies wholly below the baseline
// ("_") is drawn lifted onto the baseline, and further up where its ink would still end
// below its indicator, so that it reads as its own row's symbol and not as an overline of
// the caption in the row below.

#include "ui/BoxButtons.h"

namespace pellox {

class TMarkBox : public TCheckBox {
public:
    using TCheckBox::TCheckBox;

    // How many pixels this box's caption is lifted; 0 for almost every caption.
    int CaptionLift() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Where the caption's ink ends, in the box's coordinates, drawn in `line` as the style
    // draws it and at the screen's scale.
    qreal DrawnInkBottom(const QRect& line) const;
};

} // namespace pellox
