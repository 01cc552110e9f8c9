#include "junction/junction_io.h"

#include "junction/number_text.h"
#include "junction/real.h"

namespace junction {

void writeResult(JunctionIo& io, ResultBox box, double value, double scale)
{
    const double shown = toDouble(Real(value) * scale);
    io.setResultText(box, numberText(shown, io.decimalSeparator()));
}

}  // namespace junction
