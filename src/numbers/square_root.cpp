#include "numbers/square_root.h"

#include <cmath>
#include <limits>

namespace numbers {
namespace {

double rootOrDomainError(Real x, DomainErrorReporter& reporter, std::string_view name)
{
    const double argument = toDouble(x);
    if (argument < 0) {
        reporter.reportDomainError(name);
        return std::numeric_limits<double>::quiet_NaN();
    }
    return std::sqrt(argument);
}

}  // namespace

double sqrtOf(Real x, DomainErrorReporter& reporter)
{
    return rootOrDomainError(x, reporter, "sqrt");
}

double powHalfOf(Real x, DomainErrorReporter& reporter)
{
    return rootOrDomainError(x, reporter, "pow");
}

}  // namespace numbers
