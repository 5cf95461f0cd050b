#pragma once
// Place: names a control and puts it where the layout has it, in device-independent pixels
// within its parent's client area.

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

} // namespace pellox
