#include "characteristics/summary.h"

#include <array>
#include <utility>

#include "physics/material.h"
#include "physics/metals.h"
#include "physics/prelude.h"

namespace characteristics {

namespace {

using texts::TextId;

std::string text(const texts::Catalogue& catalogue, TextId id)
{
    return std::string(catalogue.text(id));
}

// "1 (mm^2)": the value, then its unit when there is one.
std::string withUnit(const std::string& value, const texts::Catalogue& catalogue, std::optional<TextId> unit)
{
    return unit ? value + " " + text(catalogue, *unit) : value;
}

std::string deviceText(physics::Device device, const texts::Catalogue& catalogue)
{
    switch (device) {
        case physics::Device::Pn:
            return text(catalogue, TextId::MenuPn);
        case physics::Device::SchottkyP:
            return text(catalogue, TextId::MenuSchottky) + " (" + text(catalogue, TextId::MenuSchottkyP) +
                   ")";
        case physics::Device::SchottkyN:
            return text(catalogue, TextId::MenuSchottky) + " (" + text(catalogue, TextId::MenuSchottkyN) +
                   ")";
    }
    return {};
}

}  // namespace

std::vector<SummaryRow> summaryRows(const CharacteristicsModel& model, const texts::Catalogue& catalogue)
{
    const Inputs& in = model.inputs();
    const auto name = [&](TextId caption) { return texts::boxName(catalogue.text(caption)); };
    std::vector<SummaryRow> rows;
    if (in.device)
        rows.push_back({text(catalogue, TextId::SummaryDevice), deviceText(*in.device, catalogue), true});
    const bool schottky = in.device && *in.device != physics::Device::Pn;
    if (schottky && in.relation)
        rows.push_back({text(catalogue, TextId::SummaryRelation),
                        text(catalogue, *in.relation == physics::Relation::MetalAbove ? TextId::MetalAbove
                                                                                      : TextId::MetalBelow),
                        true});
    if (in.bias)
        rows.push_back(
            {text(catalogue, TextId::BiasGroup),
             text(catalogue, *in.bias == physics::Bias::Forward ? TextId::ForwardBias : TextId::ReverseBias),
             true});

    // The six boxes of the main window in their order, each with its unit.
    const std::array<std::pair<TextId, std::optional<TextId>>, 6> boxes{{
        {TextId::AreaLabel, TextId::AreaUnit},
        {TextId::PermittivityLabel, std::nullopt},
        {TextId::DiffusionLabel, TextId::VoltUnit},
        {TextId::DonorLabel, TextId::DensityUnit},
        {TextId::AcceptorLabel, TextId::DensityUnit},
        {TextId::VoltageLabel, TextId::VoltUnit},
    }};
    for (std::size_t i = 0; i < boxes.size(); ++i)
        rows.push_back({name(boxes[i].first), withUnit(in.parameterTexts[i], catalogue, boxes[i].second)});

    const MaterialInputs& material = model.material();
    rows.push_back({name(TextId::SemiconductorLabel),
                    std::string(physics::semiconductor(material.semiconductorId()).symbol)});
    rows.push_back({name(TextId::TemperatureLabel),
                    withUnit(material.temperatureText(), catalogue, TextId::KelvinUnit)});
    rows.push_back(
        {name(TextId::IntrinsicLabel), withUnit(material.intrinsicText(), catalogue, TextId::DensityUnit)});
    if (schottky) {
        const int metal = material.metal();
        rows.push_back({name(TextId::MetalLabel),
                        metal >= 0 && metal < kTypedMetal
                            ? std::string(physics::kMetals[static_cast<std::size_t>(metal)].symbol)
                            : text(catalogue, TextId::MetalTyped)});
        rows.push_back({name(TextId::WorkFunctionLabel),
                        withUnit(material.workFunctionText(), catalogue, TextId::ElectronVoltUnit)});
    }

    rows.push_back({text(catalogue, TextId::SummaryOperating),
                    withUnit(model.voltageText(), catalogue, TextId::VoltUnit)});
    rows.push_back({text(catalogue, TextId::SummaryRange),
                    texts::substitute(catalogue.text(TextId::SummaryRangeValue),
                                      {model.rangeText(RangeEnd::Lower), model.rangeText(RangeEnd::Upper)})});
    return rows;
}

namespace {

// A choice reads alone; a box reads "name＝value".
std::string captionItem(const SummaryRow& row, const texts::Catalogue& catalogue)
{
    return row.choice ? row.value
                      : texts::substitute(catalogue.text(TextId::SummaryItem), {row.label, row.value});
}

std::vector<std::string> captionItems(const std::vector<SummaryRow>& rows, const texts::Catalogue& catalogue)
{
    std::vector<std::string> items;
    for (const SummaryRow& row : rows) items.push_back(captionItem(row, catalogue));
    return items;
}

}  // namespace

std::string summaryCaption(const std::vector<SummaryRow>& rows, const texts::Catalogue& catalogue)
{
    std::string line;
    for (const std::string& item : captionItems(rows, catalogue)) {
        if (!line.empty()) line += ", ";
        line += item;
    }
    return line;
}

std::vector<std::string> summaryLines(const std::vector<SummaryRow>& rows, const texts::Catalogue& catalogue,
                                      int width, const std::function<int(const std::string&)>& measure)
{
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& item : captionItems(rows, catalogue)) {
        const std::string longer = line.empty() ? item : line + ", " + item;
        if (!line.empty() && measure(longer) > width) {
            lines.push_back(line + ",");
            line = item;
        } else {
            line = longer;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace characteristics
