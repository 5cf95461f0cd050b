/*
 * Builds a window of stock Qt widgets by walking a layout table once, in order. The constructor
 * hands each row to a placing function that picks the widget by the row's kind, and keeps the
 * results so that later rows can find their parent among them. A parent's row must therefore come
 * before the rows of its children. Showing the window also activates it.
 */
#include "StockWindow.h"

#include "generation/GenerationSettings.h"
#include "generation/Pools.h"
#include "ui/ControlPlaces.h"
#include "ui/Fonts.h"
#include "ui/Main.h"
#include "ui/Place.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <vector>

namespace pellox {

namespace {

// A spinner: a plain widget holding the two arrows.
QWidget* PlaceSpinner(QWidget* parent, const ControlPlace& place)
{
    auto* arrows = Place(new QWidget(parent), place);
    // Halving rounds down and the lower arrow takes the rest, so no pixel row is lost: a height of
    // 25 gives 12 and 13.
    const int upper = arrows->height() / 2;
    for (const auto& [name, arrow, rect] :
         {std::tuple{"up", Qt::UpArrow, QRect(0, 0, 15, upper)},
          std::tuple{"down", Qt::DownArrow, QRect(0, upper, 15, arrows->height() - upper)}}) {
        Place(new QToolButton(arrows), name, rect)->setArrowType(arrow);
    }
    return arrows;
}

// The stock widget of a layout row, in its first-run state.
QWidget* PlaceControl(QWidget* parent, const ControlPlace& place)
{
    switch (place.Kind) {
    case ControlKind::Label:
        return Place(new QLabel(Utf8(place.Caption), parent), place);
    case ControlKind::PasswordField: {
        auto* password = Place(new QLineEdit(parent), place);
        password->setReadOnly(true);
        // Set on the field itself, so it wins over the window's font that child widgets inherit.
        password->setFont(TerminalFont());
        return password;
    }
    case ControlKind::Button:
        return Place(new QPushButton(Utf8(place.Caption), parent), place);
    case ControlKind::Group:
        return Place(new QGroupBox(Utf8(place.Caption), parent), place);
    case ControlKind::Radio:
        return PlaceBox<QRadioButton>(parent, place);
    case ControlKind::Check:
        return PlaceBox<QCheckBox>(parent, place);
    case ControlKind::LengthField:
        // Choice.Number is a pointer to member, which picks the field of the first-run settings to
        // show.
        return Place(new QLineEdit(QString::number(FirstRunSettings.*place.Choice.Number), parent), place);
    case ControlKind::Spinner:
        return PlaceSpinner(parent, place);
    }
    return nullptr;
}

} // namespace

StockWindow::StockWindow()
{
    setObjectName(Utf8(WindowName));
    setWindowTitle(QStringLiteral("Pellox"));
    setFixedSize(TfrmMain::ClientWidth, TfrmMain::ClientHeight);
    setFont(WindowFont());

    // Holds one entry per row, at the row's own index; the widgets belong to their Qt parents, not
    // to this vector.
    std::vector<QWidget*> controls;
    for (const ControlPlace& place : ControlPlaces) {
        // An index not yet filled makes the window itself the parent.
        const std::size_t parent = IndexOf(place.Parent);
        controls.push_back(PlaceControl(parent < controls.size() ? controls[parent] : this, place));
        if (place.Name != SymbolBoxParent) {
            continue;
        }
        // These boxes go into the control just added but not into the vector, which would shift
        // the indexes of later rows.
        for (const SymbolBoxEntry& entry : SymbolBoxTable) {
            auto* box = Place(new QCheckBox(Utf8(SymbolTable[entry.Index].Caption), controls.back()),
                              SymbolBoxPlace(entry));
            box->setChecked(FirstRunSettings.SymbolMask[entry.Index]);
            box->setFont(TerminalFont());
        }
    }
}

void StockWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // As Pellox does: take the focus without a window manager to hand it out.
    activateWindow();
}

} // namespace pellox
