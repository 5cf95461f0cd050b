#include "ui/MarkBox.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <algorithm>

namespace pellox {

int TMarkBox::CaptionLift() const
{
    // The ink's top, counted downwards from the baseline.
    const int inkTop = fontMetrics().tightBoundingRect(text()).top();
    if (inkTop <= 0) {
        return 0;
    }
    // Lifted onto the baseline, a caption may still end below the indicator: where the style's
    // indicator is smaller, or the font engine draws the glyph lower or thicker. It then
    // rises until it ends at most a pixel below the indicator, level with it.
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect line = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    const QRect indicator = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    const int lowest = indicator.y() + indicator.height() + 1;
    int lift = inkTop;
    while (lift < height() && DrawnInkBottom(line.translated(0, -lift)) > lowest) {
        ++lift;
    }
    return lift;
}

qreal TMarkBox::DrawnInkBottom(const QRect& line) const
{
    // The font's metrics round the ink out to whole pixels, and at a fractional scale the
    // glyph's rows fall on the screen's pixels one way or another with each lift; only the
    // drawn glyph tells where it ends.
    const qreal ratio = devicePixelRatioF();
    // Room below the box for ink that is yet to be lifted into it.
    QImage image(QSize(width(), 2 * height()) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font());
    painter.setPen(Qt::black);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, text());
    painter.end();
    // A row counts as ink where it is darker than the faint fringe of the glyph's smoothing.
    for (int y = image.height() - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (std::any_of(row, row + image.width(), [](QRgb pixel) { return qGray(pixel) < 160; })) {
            return (y + 1) / ratio;
        }
    }
    return 0;
}

void TMarkBox::paintEvent(QPaintEvent* event)
{
    const int lift = CaptionLift();
    if (lift == 0) {
        TCheckBox::paintEvent(event);
        return;
    }
    // The parts of a check box as the style lays them out, the caption and its focus frame
    // lifted. The indicator is drawn once, where it stands, with no clip or shift: Qt's Windows
    // style draws a themed part through a buffer of its own when the box is rendered into a
    // picture, and that way honours neither.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    QStyleOptionButton part = option;
    part.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, part);
    part.rect = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this).translated(0, -lift);
    painter.drawControl(QStyle::CE_CheckBoxLabel, part);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect =
            style()->subElementRect(QStyle::SE_CheckBoxFocusRect, &option, this).translated(0, -lift);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace pellox
