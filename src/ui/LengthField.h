#pragma once
// The set-up of the window's length fields: whole numbers with as many digits as the longest
// password has, no sign, zero shown as "0", and Enter passing the focus on.

namespace pellox {

class TNValEdit;

// Sets the properties of a length field, gives it value and ends its loading, so that it is
// drawn from that value.
void LoadLengthField(TNValEdit& field, long double value);

} // namespace pellox
