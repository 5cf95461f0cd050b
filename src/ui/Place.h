#pragma once
// Place: names a control and puts it where the layout has it, in device-independent pixels
// within its parent's client area.

#include "ui/ControlPlaces.h"

#include <QLatin1String>
#include <QRect>
#include <QString>

#include <string_view>

namespace pellox {

template <class Control>
Control* Place(Control* control, std::string_view name, QRect geometry)
{
    control->setObjectName(QLatin1String(name.data(), static_cast<qsizetype>(name.size())));
    control->setGeometry(geometry);
    return control;
}

// A caption or name of the layout tables, which hold UTF-8.
inline QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QRect RectOf(const ControlPlace& place) { return {place.Left, place.Top, place.Width, place.Height}; }

// Where the layout table has the control.
template <class Control>
Control* Place(Control* control, const ControlPlace& place)
{
    return Place(control, place.Name, RectOf(place));
}

// A radio button or check box of the layout table, with its row's caption, in its first-run state.
template <class Box>
Box* PlaceBox(QWidget* parent, const ControlPlace& place)
{
    auto* box = Place(new Box(Utf8(place.Caption), parent), place);
    box->setChecked(OnAtFirstRun(place));
    return box;
}

} // namespace pellox
