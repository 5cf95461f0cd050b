/*
 * Keeps a bounded position and the number in a text field in step. Arrow clicks and the field's Up
 * and Down keys both go through Step, which works out the next position and has WritePosition put
 * it into the field. The keys arrive through an event filter, so they count once SetBuddy has
 * attached a field; without one the position still moves and nothing is written.
 */
#include "ui/UpDown.h"

#include "controls/NValEdit.h"

#include <QKeyEvent>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace pellox {

namespace {

QToolButton* MakeArrow(Qt::ArrowType arrow, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    // Held down, the button keeps stepping, one at a time.
    button->setAutoRepeat(true);
    return button;
}

} // namespace

TUpDown::TUpDown(int position, QWidget* parent)
    : QWidget(parent), up_(MakeArrow(Qt::UpArrow, this)), down_(MakeArrow(Qt::DownArrow, this)),
      position_(std::clamp(position, Min, Max))
{
    setFocusPolicy(Qt::NoFocus);
    up_->setObjectName(QStringLiteral("up"));
    down_->setObjectName(QStringLiteral("down"));
    connect(up_, &QToolButton::clicked, this, [this] { Step(+1); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
}

void TUpDown::SetBuddy(TNValEdit* field)
{
    if (buddy_ != nullptr) {
        buddy_->removeEventFilter(this);
    }
    buddy_ = field;
    if (buddy_ != nullptr) {
        buddy_->installEventFilter(this);
        WritePosition();
    }
}

void TUpDown::SetAccessibleRowName(const QString& row)
{
    setAccessibleName(row);
    up_->setAccessibleName(row + QStringLiteral(" 増やす"));
    down_->setAccessibleName(row + QStringLiteral(" 減らす"));
}

int TUpDown::Position() const { return position_; }

void TUpDown::SetPosition(int position)
{
    if (position == position_) {
        return;
    }
    position_ = std::clamp(position, Min, Max);
    WritePosition();
}

void TUpDown::Step(int delta)
{
    // The value is cut to a whole number first: from 7.5 a step up gives 8 and a step down gives
    // 6.
    const long double start = buddy_ != nullptr ? std::trunc(buddy_->Value()) : position_;
    // The clamp comes before the conversion, so a number too large for an int ends at Max instead
    // of overflowing.
    const int next = static_cast<int>(std::clamp<long double>(start + delta, Min, Max));
    // With 500 typed and position_ already at Max, the position alone would not change and the
    // field would keep its 500.
    const bool fieldDiffers = buddy_ != nullptr && buddy_->Value() != next;
    if (next == position_ && !fieldDiffers) {
        return;
    }
    position_ = next;
    WritePosition();
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == buddy_ && event->type() == QEvent::KeyPress && isEnabled()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? +1 : -1);
            // The key ends here and does not reach the field.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TUpDown::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int upper = height() / 2;
    up_->setGeometry(0, 0, width(), upper);
    // The lower arrow takes the odd pixel: a height of 21 splits into 10 and 11.
    down_->setGeometry(0, upper, width(), height() - upper);
}

void TUpDown::WritePosition()
{
    if (buddy_ != nullptr) {
        buddy_->setText(QString::number(position_));
    }
}

} // namespace pellox
