#pragma once
// Place: names a control and puts it where the layout has it, in device-independent pixels
// within its parent's client area.

#include "ui/ControlPlaces.h"

#include <QLatin1String>
#include <QRect>

namespace pellox {

template <class Control>
Control* Place(Control* control, const char* name, QRect geometry)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    return control;
}

inline QRect RectOf(const ControlPlace& place) { return {place.Left, place.Top, place.Width, place.Height}; }

// Where the layout table has the control.
template <class Control>
Control* Place(Control* control, const ControlPlace& place)
{
    control->setObjectName(QLatin1String(place.Name.data(), static_cast<qsizetype>(place.Name.size())));
    control->setGeometry(RectOf(place));
    return control;
}

} // namespace pellox
