#include "ui/FocusRing.h"

#include <QApplication>
#include <QFocusFrame>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace pellox {

namespace {

// The ring covers the control's own edge and stands two pixels out from it, so that it shows
// in full where the edge already has the ring's colour, as a high-contrast frame has.
constexpr int RingOutside = 2;
constexpr int RingWidth = 3;

double Luminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double Contrast(const QColor& first, const QColor& second)
{
    const double one = Luminance(first);
    const double other = Luminance(second);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

// Of the palette's highlight and window text, the one that stands out more from every
// background that a control's edge lies on.
QColor RingColour(const QPalette& palette)
{
    const auto worst = [&palette](QPalette::ColorRole role) {
        double least = 21;
        for (const auto background : {QPalette::Window, QPalette::Base, QPalette::Button}) {
            least = std::min(least, Contrast(palette.color(role), palette.color(background)));
        }
        return least;
    };
    return palette.color(worst(QPalette::Highlight) >= worst(QPalette::WindowText) ? QPalette::Highlight
                                                                                   : QPalette::WindowText);
}

// A focus frame, so that the accessible tree leaves it out as it leaves Qt's own out, but placed
// and painted here: Qt's frame reads at its construction, before any style of its own could
// answer, whether it may stand above the control, and otherwise slips under the control's
// neighbours in a group box.
class TFocusRing final : public QFocusFrame {
public:
    explicit TFocusRing(QWidget* window) : QFocusFrame(window) { hide(); }

    void Follow(QWidget* control)
    {
        if (control == nullptr) {
            hide();
            return;
        }
        const QRect place(control->mapTo(parentWidget(), QPoint(0, 0)), control->size());
        setGeometry(place.adjusted(-RingOutside, -RingOutside, RingOutside, RingOutside));
        raise();
        show();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QColor colour = RingColour(palette());
        const int w = width();
        const int h = height();
        painter.fillRect(0, 0, w, RingWidth, colour);
        painter.fillRect(0, h - RingWidth, w, RingWidth, colour);
        painter.fillRect(0, 0, RingWidth, h, colour);
        painter.fillRect(w - RingWidth, 0, RingWidth, h, colour);
    }
};

} // namespace

void ShowFocusRing(QWidget* window)
{
    auto* ring = new TFocusRing(window);
    QObject::connect(qApp, &QApplication::focusChanged, ring, [window, ring](QWidget*, QWidget* now) {
        ring->Follow(now != nullptr && now != window && now->window() == window ? now : nullptr);
    });
}

} // namespace pellox
