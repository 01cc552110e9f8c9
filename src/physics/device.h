#pragma once
// The device kinds, work-function relations and biases the program knows.

namespace physics {

enum class Device {
    Pn,         // pn-junction diode
    SchottkyP,  // Schottky diode: metal on p-type semiconductor
    SchottkyN,  // Schottky diode: metal on n-type semiconductor
};

// Work-function relation of a Schottky diode.
enum class Relation {
    MetalAbove,  // φm>φs
    MetalBelow,  // φm<φs
};

enum class Bias { Forward, Reverse };

}  // namespace physics
