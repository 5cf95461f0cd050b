#include "ui/BoundaryStyle.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOption>

namespace pellox {

namespace {

class TBoundaryStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        const bool outlined = element == PE_IndicatorCheckBox || element == PE_IndicatorRadioButton ||
                              element == PE_PanelLineEdit;
        // Disabled fields often take the window's background, and stay outlined by the style.
        const QPalette& palette = option->palette;
        if (!outlined || palette.color(QPalette::Active, QPalette::Window) !=
                             palette.color(QPalette::Active, QPalette::Base)) {
            return;
        }
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, element == PE_IndicatorRadioButton);
        painter->setPen(QPen(palette.color(QPalette::WindowText), 1));
        painter->setBrush(Qt::NoBrush);
        const QRectF edge = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
        if (element == PE_IndicatorRadioButton) {
            painter->drawEllipse(edge);
        } else {
            painter->drawRect(edge);
        }
        painter->restore();
    }
};

// One for the program, over a style of the user's kind of its own, which it owns.
QStyle* BoundaryStyle()
{
    static QStyle* const style = [] {
        auto* made = new TBoundaryStyle(QStyleFactory::create(QApplication::style()->name()));
        made->setParent(qApp);
        return made;
    }();
    return style;
}

} // namespace

void OutlineWhereBackgroundsMeet(QWidget* window)
{
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (qobject_cast<QCheckBox*>(control) != nullptr || qobject_cast<QRadioButton*>(control) != nullptr ||
            qobject_cast<QLineEdit*>(control) != nullptr) {
            control->setStyle(BoundaryStyle());
        }
    }
}

} // namespace pellox
