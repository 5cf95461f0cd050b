#include "MarkBox.h"

#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace pellox {

int TMarkBox::CaptionLift(const QFontMetrics& metrics, const QString& caption)
{
    // The ink's top, counted downwards from the baseline.
    const int inkTop = metrics.tightBoundingRect(caption).top();
    return inkTop > 0 ? inkTop : 0;
}

void TMarkBox::paintEvent(QPaintEvent* event)
{
    const int lift = CaptionLift(fontMetrics(), text());
    if (lift == 0) {
        TCheckBox::paintEvent(event);
        return;
    }
    // The style draws the box twice: once for the indicator where it stands, once lifted for
    // the caption and its focus frame, each clipped to its own part.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const int captionLeft = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this).left();
    painter.setClipRect(QRect(0, 0, captionLeft, height()));
    painter.drawControl(QStyle::CE_CheckBox, option);
    painter.setClipRect(QRect(captionLeft, 0, width() - captionLeft, height()));
    painter.translate(0, -lift);
    painter.drawControl(QStyle::CE_CheckBox, option);
}

} // namespace pellox
