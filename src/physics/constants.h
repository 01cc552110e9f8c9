#pragma once
// The two physical constants of every formula, as the course states them.

namespace junction {

inline constexpr double kVacuumPermittivity = 8.855e-12;  // F/m, ε0 as the course uses it
inline constexpr double kElementaryCharge = 1.60219e-19;  // C, q with six digits on purpose

}  // namespace junction
