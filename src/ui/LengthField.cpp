/*
 * Configures a length field, taking its digit limit from MaxLength so that the two stay in step.
 */
#include "ui/LengthField.h"

#include "controls/NValEdit.h"
#include "generation/GenerationSettings.h"

#include <cstdint>

namespace pellox {

namespace {

// Counts divisions by ten: 100 goes to 10, then 1, giving 3; anything below 10 gives 1.
constexpr int DecimalDigits(std::int32_t number)
{
    int digits = 1;
    while (number >= 10) {
        number /= 10;
        ++digits;
    }
    return digits;
}

} // namespace

void LoadLengthField(TNValEdit& field, long double value)
{
    field.SetMaxDigits(DecimalDigits(MaxLength));
    field.SetPrmtNegative(false);
    field.SetFixDecimal(0);
    field.SetZeroDisplay(true);
    field.SetEnterNext(true);
    field.SetValue(value);
    field.EndLoading();
}

} // namespace pellox
