// Every caption of the window drawn in full within its control, at the display scale and in the
// style that the suite runs it under (QT_SCALE_FACTOR and QT_STYLE_OVERRIDE: ctest runs this at
// 1x, 1.5x and 2x, in the default style and in the Adwaita, Adwaita-Dark and Windows styles).
// The caption is drawn as the style places it, at the window's device pixel ratio, and its ink
// is measured.

#include "FakeSettingsBackend.h"
#include "LayoutKinds.h"
#include "generation/SystemRandomSource.h"
#include "ui/Fonts.h"
#include "ui/Main.h"
#include "ui/MarkBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace pellox {
namespace {

// Where the style draws a control's caption, and with which alignment.
struct CaptionPlace {
    QRect Line;
    int Flags = 0;
    // The indicator of a check box or radio button; empty for the others.
    QRect Indicator;
};

CaptionPlace PlaceOf(const QWidget* control, const QString& caption)
{
    const QStyle* style = control->style();
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        const int flags = static_cast<int>(label->alignment());
        return {style->itemTextRect(label->fontMetrics(), label->contentsRect(), flags, true, caption),
                flags,
                {}};
    }
    QStyleOptionButton option;
    option.initFrom(control);
    option.text = caption;
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    QStyle::SubElement indicator = QStyle::SE_PushButtonContents;
    int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (qobject_cast<const QCheckBox*>(control) != nullptr) {
        contents = QStyle::SE_CheckBoxContents;
        indicator = QStyle::SE_CheckBoxIndicator;
        flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
    } else if (qobject_cast<const QRadioButton*>(control) != nullptr) {
        contents = QStyle::SE_RadioButtonContents;
        indicator = QStyle::SE_RadioButtonIndicator;
        flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
    }
    CaptionPlace place;
    place.Flags = flags;
    place.Line = style->itemTextRect(control->fontMetrics(),
                                     style->subElementRect(contents, &option, control), flags, true, caption);
    if (indicator != contents) {
        place.Indicator = style->subElementRect(indicator, &option, control);
    }
    return place;
}

// The caption's ink in the control's coordinates, drawn unclipped at the device pixel ratio.
QRectF InkOf(const QWidget* control, const QString& caption, const CaptionPlace& place, qreal ratio)
{
    constexpr int Border = 32;
    QImage image(((control->size() + QSize(2 * Border, 2 * Border)) * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(control->font());
    painter.setPen(Qt::black);
    painter.drawText(place.Line.translated(Border, Border), place.Flags, caption);
    painter.end();
    int left = image.width();
    int right = -1;
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 160) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return {};
    }
    return QRectF(left / ratio - Border, top / ratio - Border, (right + 1 - left) / ratio,
                  (bottom + 1 - top) / ratio);
}

class CaptionFit : public testing::Test {
protected:
    CaptionFit()
    {
        RegisterFontSubstitutions();
        window = std::make_unique<TfrmMain>(std::make_unique<FakeSettingsBackend>(),
                                            std::make_unique<SystemRandomSource>());
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    std::unique_ptr<TfrmMain> window;
};

TEST_F(CaptionFit, RunsAtTheScaleItWasGiven)
{
    const char* given = std::getenv("QT_SCALE_FACTOR");
    EXPECT_DOUBLE_EQ(window->devicePixelRatioF(), given != nullptr ? std::atof(given) : 1.0);
}

// A style that is not installed would leave the default one in its place.
TEST_F(CaptionFit, RunsInTheStyleItWasGiven)
{
    const QString given = qEnvironmentVariable("QT_STYLE_OVERRIDE");
    if (!given.isEmpty()) {
        EXPECT_EQ(window->style()->name().toLower().toStdString(), given.toLower().toStdString());
    }
}

TEST_F(CaptionFit, EveryCaptionIsDrawnWhollyInsideItsControl)
{
    const qreal ratio = window->devicePixelRatioF();
    int measured = 0;
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        QString caption;
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            caption = label->text();
        } else if (qobject_cast<const QCheckBox*>(control) != nullptr ||
                   qobject_cast<const QRadioButton*>(control) != nullptr ||
                   qobject_cast<const QPushButton*>(control) != nullptr) {
            caption = static_cast<const QAbstractButton*>(control)->text();
        }
        if (caption.isEmpty()) {
            continue;
        }
        SCOPED_TRACE(control->objectName().toStdString() + " «" + caption.toStdString() + "»");
        CaptionPlace place = PlaceOf(control, caption);
        if (const auto* mark = dynamic_cast<const TMarkBox*>(control)) {
            place.Line.translate(0, -mark->CaptionLift());
        }
        const QRectF ink = InkOf(control, caption, place, ratio);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_TRUE(QRectF(control->rect()).contains(ink))
            << "ink " << ink.left() << "," << ink.top() << " to " << ink.right() << "," << ink.bottom()
            << " in " << control->width() << "x" << control->height();
        if (!place.Indicator.isNull()) {
            EXPECT_TRUE(control->rect().contains(place.Indicator));
            EXPECT_GE(ink.left(), place.Indicator.right() + 1);
        }
        if (const auto* button = qobject_cast<const QPushButton*>(control)) {
            // The style's button margin between the frame and the caption, on both sides.
            QStyleOptionButton option;
            option.initFrom(button);
            const QRect contents =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
            EXPECT_GE(ink.left(), contents.left() + margin);
            EXPECT_LE(ink.right(), contents.right() + 1 - margin);
        }
        ++measured;
    }
    // The labels, radio buttons, check boxes and buttons of the layout.
    EXPECT_EQ(measured, CountOfKinds({"lbl", "Label", "opt", "chk", "cmd"}));
}

// Above «Space», a «_» at the bottom of its line would read as Space's overline: it stands
// level with its own indicator instead, and clearly apart from Space's caption.
TEST_F(CaptionFit, TheUnderscoreStandsInItsOwnRow)
{
    const qreal ratio = window->devicePixelRatioF();
    const auto* underscore = dynamic_cast<const TMarkBox*>(window->SymbolBox(32));
    ASSERT_NE(underscore, nullptr);
    ASSERT_EQ(underscore->text(), QStringLiteral("_"));
    CaptionPlace place = PlaceOf(underscore, underscore->text());
    place.Line.translate(0, -underscore->CaptionLift());
    const QRectF ink = InkOf(underscore, underscore->text(), place, ratio).translated(underscore->pos());
    const QRectF indicator = QRectF(place.Indicator).translated(underscore->pos());
    EXPECT_LE(ink.bottom(), indicator.bottom() + 1);

    const QCheckBox* space = window->SymbolBox(33);
    const QRectF spaceInk =
        InkOf(space, space->text(), PlaceOf(space, space->text()), ratio).translated(space->pos());
    // At least a third of the 24 px row pitch between the two.
    EXPECT_GE(spaceInk.top() - ink.bottom(), 24.0 / 3)
        << "«_» ends at " << ink.bottom() << ", «Space» begins at " << spaceInk.top();
}

TEST_F(CaptionFit, NoControlComesCloserThanEightPixelsToItsParentsRightEdge)
{
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        const QWidget* parent = control->parentWidget();
        if (parent != window.get() && qobject_cast<const QGroupBox*>(parent) == nullptr) {
            continue;
        }
        EXPECT_LE(control->geometry().right() + 1, parent->width() - 8)
            << control->objectName().toStdString();
    }
}

// The picture of a check box's indicator, at the box's device pixel ratio.
QImage IndicatorPicture(QCheckBox* box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    const QPixmap picture = box->grab();
    const qreal ratio = picture.devicePixelRatio();
    return picture.toImage().copy(
        QRectF(QPointF(indicator.topLeft()) * ratio, QSizeF(indicator.size()) * ratio).toAlignedRect());
}

// A symbol box whose caption is lifted draws its indicator itself: greyed while the symbols
// are off, as at the first start, and not once they are on, each box's indicator is the one
// a plain check box in its place and state shows.
TEST_F(CaptionFit, EverySymbolBoxShowsItsStateAsAPlainCheckBoxDoes)
{
    QCheckBox plain(window->Control<"grpMark">());
    plain.setChecked(true);
    plain.show();
    std::vector<QImage> plainPictures;
    for (const bool symbolsOn : {false, true}) {
        window->Control<"chkKind3">()->setChecked(symbolsOn);
        plain.setEnabled(symbolsOn);
        for (int index = 1; index <= SymbolSet::Count; ++index) {
            QCheckBox* box = window->SymbolBox(index);
            ASSERT_TRUE(box->isChecked());
            ASSERT_EQ(box->isEnabled(), symbolsOn);
            plain.setGeometry(box->geometry());
            plain.setFont(box->font());
            plain.setText(box->text());
            EXPECT_TRUE(IndicatorPicture(box) == IndicatorPicture(&plain))
                << "chkMark" << index << " «" << box->text().toStdString() << "» with the symbols "
                << (symbolsOn ? "on" : "off");
        }
        plainPictures.push_back(IndicatorPicture(&plain));
    }
    // Else the comparison could not tell a greyed indicator from an enabled one.
    EXPECT_TRUE(plainPictures[0] != plainPictures[1]) << "the style draws a greyed check like an enabled one";
}

} // namespace
} // namespace pellox
