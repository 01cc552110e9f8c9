#include "physics/junction_io.h"

#include "numbers/number_text.h"
#include "numbers/real.h"

namespace physics {

using numbers::numberText;
using numbers::Real;
using numbers::toDouble;

void writeResult(JunctionIo& io, ResultBox box, double value, double scale)
{
    const double shown = toDouble(Real(value) * scale);
    io.setResultText(box, numberText(shown, io.decimalSeparator()));
}

}  // namespace physics
