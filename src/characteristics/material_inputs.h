#pragma once
// The material boxes of the characteristics window: the semiconductor, the
// temperature, the intrinsic density (filled from the two, and the user's to
// change, so that a student can use the value of their own textbook), and for
// a Schottky contact the metal and its work function (filled from the metal,
// and the user's to type). The boxes hold texts as typed; read() turns them
// into the material of the physics, or names the box that cannot be read.

#include <optional>
#include <string>

#include "physics/band_diagram.h"
#include "physics/material.h"
#include "physics/metals.h"
#include "texts/catalogue.h"

namespace characteristics {

// The metal combo box: the table's metals by index, then the work function
// typed by hand.
inline constexpr int kTypedMetal = static_cast<int>(physics::kMetals.size());

// The material as the physics takes it, SI.
struct Material {
    const physics::Semiconductor* semiconductor = nullptr;
    double kelvin = 300;
    double intrinsic = 0;     // ni, m⁻³
    double workFunction = 0;  // φm, V
    friend bool operator==(const Material&, const Material&) = default;
    physics::BandMaterial bands() const;
};

// Why the boxes give no material: the box and what is wrong with it.
struct MaterialProblem {
    enum Kind { NotANumber, TooLarge, NotPositive, TemperatureRange, WorkFunctionRange } kind;
    texts::TextId box;
};

class MaterialInputs {
public:
    MaterialInputs();

    // Choosing a semiconductor or a temperature fills ni anew (the typed one is
    // for the material and temperature it was typed for).
    void setSemiconductor(physics::SemiconductorId id, std::string_view separator);
    void setTemperatureText(std::string text, std::string_view separator);
    void setIntrinsicText(std::string text) { intrinsicText_ = std::move(text); }
    // A metal of the table fills φm; kTypedMetal keeps the box as it is.
    void setMetal(int index, std::string_view separator);
    // Typing φm makes the metal "typed by hand".
    void setWorkFunctionText(std::string text);
    // A new decimal separator: the filled boxes are written with it.
    void setSeparator(std::string_view separator);

    physics::SemiconductorId semiconductorId() const { return semiconductor_; }
    const std::string& temperatureText() const { return temperatureText_; }
    const std::string& intrinsicText() const { return intrinsicText_; }
    int metal() const { return metal_; }
    const std::string& workFunctionText() const { return workFunctionText_; }

    // The boxes read with the user's decimal separator; the work function only
    // when the device is a Schottky contact (`withMetal`).
    std::optional<MaterialProblem> read(std::string_view separator, bool withMetal, Material& out) const;

private:
    void fillIntrinsic(std::string_view separator);

    physics::SemiconductorId semiconductor_ = physics::SemiconductorId::Si;
    std::string temperatureText_ = "300";
    std::string intrinsicText_;
    int metal_ = 5;  // Au
    std::string workFunctionText_;
};

// x rounded to `digits` significant digits, in the plain number text: "0.713"
// where numbers::significantText writes "0.7130".
std::string roundedText(double x, int digits, std::string_view separator);
// A density in cm⁻³ as the ni box shows it: three significant digits.
std::string densityText(double perCubicMetre, std::string_view separator);

}  // namespace characteristics
