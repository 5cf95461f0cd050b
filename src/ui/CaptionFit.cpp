#include "ui/CaptionFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace pellox {

namespace {

// The closest rows of the window stand 24 pixels apart; no box grows taller than that.
constexpr int RowPitch = 24;

bool IsBox(const QWidget* control)
{
    return qobject_cast<const QCheckBox*>(control) != nullptr ||
           qobject_cast<const QRadioButton*>(control) != nullptr;
}

int IndicatorHeight(const QAbstractButton* box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    const QStyle::PixelMetric metric = qobject_cast<const QRadioButton*>(box) != nullptr
                                           ? QStyle::PM_ExclusiveIndicatorHeight
                                           : QStyle::PM_IndicatorHeight;
    return box->style()->pixelMetric(metric, &option, box);
}

// A box grows around its row's centre to hold its indicator and its caption's line with a
// pixel each side, so that no descender ("_", ",") and no indicator loses its edge.
void FitHeight(QAbstractButton* box)
{
    QRect place = box->geometry();
    const int height = std::min(std::max(IndicatorHeight(box), box->fontMetrics().height() + 2), RowPitch);
    if (height > place.height()) {
        const int extra = height - place.height();
        place.adjust(0, -(extra / 2), 0, extra - extra / 2);
        box->setGeometry(place);
    }
}

bool SameRow(const QRect& a, const QRect& b) { return a.top() <= b.bottom() && b.top() <= a.bottom(); }

// Where the room of a control ends: at the next control on its right in its row, or at the limit.
int RoomEnd(const QWidget* control, const std::vector<QWidget*>& siblings, int rightLimit)
{
    int end = rightLimit;
    for (const QWidget* other : siblings) {
        if (other != control && other->x() > control->x() &&
            SameRow(other->geometry(), control->geometry())) {
            end = std::min(end, other->x());
        }
    }
    return end;
}

// The width that the style asks for the box's indicator, spacing and caption.
int NeededWidth(const QWidget* box) { return box->sizeHint().width(); }

// Where the box's caption ends as the style places it, glyphs that stand out of their advance
// counted: the width below which the caption is cut.
int CaptionEnd(const QWidget* control)
{
    const auto* box = static_cast<const QAbstractButton*>(control);
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    const QStyle::SubElement contents = qobject_cast<const QRadioButton*>(box) != nullptr
                                            ? QStyle::SE_RadioButtonContents
                                            : QStyle::SE_CheckBoxContents;
    const QFontMetrics metrics = box->fontMetrics();
    return box->style()->subElementRect(contents, &option, box).left() +
           std::max(metrics.horizontalAdvance(box->text()),
                    metrics.tightBoundingRect(box->text()).right() + 1);
}

// A box at the end of its row that still lacks room takes it on its left: its whole column (with
// a button that stands in it) reaches further left, as far as the boxes beside the column keep
// their own captions whole, and those end where the column now begins.
void MakeRoomOnTheLeft(QWidget* box, const std::vector<QWidget*>& siblings, int rightLimit)
{
    const int shortfall = CaptionEnd(box) - (rightLimit - box->x());
    if (shortfall <= 0) {
        return;
    }
    std::vector<QWidget*> column;
    std::vector<QWidget*> beside;
    for (QWidget* other : siblings) {
        if (other->x() == box->x()) {
            column.push_back(other);
        }
    }
    int shift = shortfall;
    for (const QWidget* member : column) {
        for (QWidget* other : siblings) {
            if (other->x() < member->x() && SameRow(other->geometry(), member->geometry())) {
                if (!IsBox(other)) {
                    return;
                }
                shift = std::min(shift, member->x() - (other->x() + CaptionEnd(other)));
                beside.push_back(other);
            }
        }
    }
    if (shift <= 0) {
        return;
    }
    const int left = box->x() - shift;
    for (QWidget* member : column) {
        member->setGeometry(member->geometry().adjusted(-shift, 0, 0, 0));
    }
    for (QWidget* other : beside) {
        if (other->geometry().right() >= left) {
            other->setGeometry(other->x(), other->y(), left - other->x(), other->height());
        }
    }
    box->setGeometry(left, box->y(), rightLimit - left, box->height());
}

} // namespace

void FitBoxes(QWidget* parent, int rightLimit)
{
    const QList<QWidget*> children = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const std::vector<QWidget*> siblings(children.begin(), children.end());
    std::vector<QWidget*> boxes;
    for (QWidget* control : siblings) {
        if (IsBox(control)) {
            boxes.push_back(control);
            FitHeight(static_cast<QAbstractButton*>(control));
        }
    }
    for (QWidget* box : boxes) {
        const int room = RoomEnd(box, siblings, rightLimit) - box->x();
        const int width = std::min(NeededWidth(box), room);
        if (width > box->width()) {
            box->resize(width, box->height());
        }
    }
    for (QWidget* box : boxes) {
        if (RoomEnd(box, siblings, rightLimit) == rightLimit) {
            MakeRoomOnTheLeft(box, siblings, rightLimit);
        }
    }
}

} // namespace pellox
