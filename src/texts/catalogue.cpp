#include "texts/catalogue.h"

#include <array>

// Translation tools find the texts by this marker; the core itself needs only the
// text, so the marker gives it back unchanged.
#define QT_TRANSLATE_NOOP(context, text) text

namespace texts {
namespace {

struct Entry {
    TextId id;
    const char* name;
    const char* japanese;
};

#define DEPLETION_TEXT(id, japanese)                              \
    Entry                                                         \
    {                                                             \
        TextId::id, #id, QT_TRANSLATE_NOOP("Depletion", japanese) \
    }

constexpr std::array<Entry, kTextCount> kEntries{{
    DEPLETION_TEXT(Form1Caption, "Form1"),
    DEPLETION_TEXT(Form2Caption, "Form2"),
    DEPLETION_TEXT(Form3Caption, "Form3"),
    DEPLETION_TEXT(MenuKinds, "種類選択"),
    DEPLETION_TEXT(MenuSchottky, "ショットキー障壁ダイオード"),
    DEPLETION_TEXT(MenuSchottkyP, "ｐ型半導体"),
    DEPLETION_TEXT(MenuSchottkyN, "ｎ型半導体"),
    DEPLETION_TEXT(MenuPn, "ｐｎ接合ダイオード"),
    DEPLETION_TEXT(MenuHelp, "ヘルプ"),
    DEPLETION_TEXT(MenuTutorial, "使い方"),
    DEPLETION_TEXT(MenuAbout, "バージョン情報"),
    DEPLETION_TEXT(
        Title1, "ショットキー障壁ダイオード、またはｐｎ接合ダイオードに印加した電圧と空乏層幅・静電容量の"),
    DEPLETION_TEXT(Title2, "関係を計算し空乏層幅の変化をグラフィカルに表示するアプリケーション"),
    DEPLETION_TEXT(PanelCaption, "グラフィカル表示"),
    DEPLETION_TEXT(BiasGroup, "バイアス"),
    DEPLETION_TEXT(ForwardBias, "順バイアス"),
    DEPLETION_TEXT(ReverseBias, "逆バイアス"),
    DEPLETION_TEXT(WorkFunctionGroup, "仕事関数"),
    DEPLETION_TEXT(MetalAbove, "φm>φs"),
    DEPLETION_TEXT(MetalBelow, "φm<φs"),
    DEPLETION_TEXT(AreaLabel, "接合面積Ｓ＝"),
    DEPLETION_TEXT(PermittivityLabel, "比誘電率εr＝"),
    DEPLETION_TEXT(DiffusionLabel, "拡散電位Ｖｄ＝"),
    DEPLETION_TEXT(DonorLabel, "ドナー密度Ｎｄ＝"),
    DEPLETION_TEXT(AcceptorLabel, "アクセプタ密度Ｎａ＝"),
    DEPLETION_TEXT(VoltageLabel, "印加電圧Ｖ＝"),
    DEPLETION_TEXT(AreaUnit, "(mm^2)"),
    DEPLETION_TEXT(VoltUnit, "(V)"),
    DEPLETION_TEXT(DensityUnit, "(cm^-3)"),
    DEPLETION_TEXT(EquilibriumButton, "熱平衡状態"),
    DEPLETION_TEXT(ApplyButton, "電圧印加"),
    DEPLETION_TEXT(EraseButton, "消去"),
    DEPLETION_TEXT(NSideOf, "ｎ型半導体の"),
    DEPLETION_TEXT(NWidthLabel, "空乏層幅ｄｎ＝"),
    DEPLETION_TEXT(PSideOf, "ｐ型半導体の"),
    DEPLETION_TEXT(PWidthLabel, "空乏層幅ｄa＝"),
    DEPLETION_TEXT(TotalWidthLabel, "全空乏層幅ｄ＝　"),
    DEPLETION_TEXT(CapacitanceLabel, "静電容量Ｃ＝"),
    DEPLETION_TEXT(NanometreUnit, "（ｎｍ）"),
    DEPLETION_TEXT(PicofaradUnit, "（ｐＦ）"),
    DEPLETION_TEXT(HelpHeading, "☆このアプリケーションの使い方☆"),
    DEPLETION_TEXT(
        HelpStep1,
        "１．まず「種類選択」のボタンをクリックして表示したいダイオードの種類を選択してください。"),
    DEPLETION_TEXT(HelpStep2,
                   "２．ショットキーダイオードを選択した場合は金属の仕事関数φｍと半導体の仕事関数φｓの大小関"
                   "係を選択してください。"),
    DEPLETION_TEXT(HelpStep3,
                   "３．「熱平衡状態」のボタンをクリックして熱平衡状態のグラフィックを確認してください。"),
    DEPLETION_TEXT(HelpStep4,
                   "４．加える電圧の正負を「順バイアス」「逆バイアス」のボタンで選択してください。　"),
    DEPLETION_TEXT(
        HelpStep5,
        "５．印加電圧の値を変化させ「電圧印加」ボタンをクリックしてグラフィックを表示してください。"),
    DEPLETION_TEXT(HelpStep6, "６．加える電圧によって変化する空乏層幅や静電容量が下に表示されます。"),
    DEPLETION_TEXT(VersionMaker, ""),
    DEPLETION_TEXT(VersionDate, "更新日：２００１/９/２９"),
    DEPLETION_TEXT(VersionNumber, "バージョン：１．１"),
    DEPLETION_TEXT(LegendRed, "赤い実線は概要図を表しています。"),
    DEPLETION_TEXT(LegendBlack, "黒い実線は熱平衡状態を表しています。"),
    DEPLETION_TEXT(LegendBlue, "青い実線は電圧印加状態を表しています。"),
    DEPLETION_TEXT(PolarityMinus, "（－）"),
    DEPLETION_TEXT(PolarityPlus, "（＋）"),
    DEPLETION_TEXT(BandEc, "Ｅｃ"),
    DEPLETION_TEXT(BandEv, "Ｅｖ"),
    DEPLETION_TEXT(BandEf, "Ｅｆ"),
    DEPLETION_TEXT(ConversionError, "'%1' は浮動小数点数ではありません"),
    DEPLETION_TEXT(InvalidOperation, "不正な浮動小数点数演算命令"),
    DEPLETION_TEXT(DivisionByZero, "0 による浮動小数点数除算"),
    DEPLETION_TEXT(Overflow, "浮動小数点数のオーバーフロー"),
    DEPLETION_TEXT(DomainErrorFormat, "%1: DOMAIN error"),
    DEPLETION_TEXT(MenuCharacteristics, "特性グラフ"),
    DEPLETION_TEXT(CharacteristicsCaption, "特性グラフ"),
    DEPLETION_TEXT(ChartChooseDevice, "「種類選択」でダイオードの種類を選んでください。"),
    DEPLETION_TEXT(ChartOhmic,
                   "オーム性接触です（ｐ型でφm>φs、ｎ型でφm<φs）：電圧によって変わる空乏層はありません。"),
    DEPLETION_TEXT(ChartNotANumber, "%1: 数値ではありません"),
    DEPLETION_TEXT(ChartTooLarge, "%1: 値が大きすぎます"),
    DEPLETION_TEXT(ChartNotPositive, "%1: 正の値を入れてください"),
    DEPLETION_TEXT(ChartRangeOrder, "掃引範囲: 下限を上限より小さくしてください"),
    DEPLETION_TEXT(ChartRangeBeyondVd, "掃引範囲: 下限が拡散電位Ｖｄ以上で、空乏層がありません"),
    DEPLETION_TEXT(ChartBeyondVd, "Ｖ≧Ｖｄ: 順方向電圧が拡散電位に達し、空乏層はありません"),
    DEPLETION_TEXT(RangeLowerLabel, "掃引範囲の下限＝"),
    DEPLETION_TEXT(RangeUpperLabel, "掃引範囲の上限＝"),
    DEPLETION_TEXT(LogCapacitance, "Ｃを対数目盛で表示"),
    DEPLETION_TEXT(SaveCsv, "CSV保存…"),
    DEPLETION_TEXT(SaveImage, "画像保存…"),
    DEPLETION_TEXT(CsvFilter, "CSVファイル (*.csv)"),
    DEPLETION_TEXT(PngFilter, "PNG画像 (*.png)"),
    DEPLETION_TEXT(SaveFailed, "%1 に保存できませんでした"),
    DEPLETION_TEXT(OperatingPointHeading, "動作点"),
    DEPLETION_TEXT(NoValue, "－"),
    DEPLETION_TEXT(MottSchottkyHeading, "1/C^2–Vの直線から"),
    DEPLETION_TEXT(FitSlope, "傾き＝%1 pF^-2/V"),
    DEPLETION_TEXT(FitIntercept, "電圧軸との交点＝%1 V"),
    DEPLETION_TEXT(FitDensity, "Ｎ＝%1 cm^-3"),
    DEPLETION_TEXT(FitDensityPn, "Ｎ＝NaNd/(Na+Nd)＝%1 cm^-3"),
    DEPLETION_TEXT(FitPotential, "Ｖｄ＝%1 V"),
    DEPLETION_TEXT(FitInput, "（入力値 %1）"),
    DEPLETION_TEXT(FitNote, "傾きからＮ、切片からＶｄが求まります（入力値と一致）"),
    DEPLETION_TEXT(PlotCapacitance, "容量–電圧特性（C–V）"),
    DEPLETION_TEXT(PlotMottSchottky, "1/C^2–V特性（Mott–Schottkyプロット）"),
    DEPLETION_TEXT(PlotWidths, "空乏層幅–電圧特性"),
    DEPLETION_TEXT(PlotProfiles, "接合付近の電荷密度ρ・電界E・電位ψ（Ｖ＝%1 V）"),
    DEPLETION_TEXT(PlotProfilesEmpty, "接合付近の電荷密度ρ・電界E・電位ψ"),
    DEPLETION_TEXT(AxisVoltage, "V (%1V)"),
    DEPLETION_TEXT(AxisCapacitance, "C (%1F)"),
    DEPLETION_TEXT(AxisInverseSquare, "1/C^2 (%1pF^-2)"),
    DEPLETION_TEXT(AxisWidth, "空乏層幅 (%1m)"),
    DEPLETION_TEXT(AxisPosition, "x (%1m)"),
    DEPLETION_TEXT(AxisCharge, "ρ (%1C/m^3)"),
    DEPLETION_TEXT(AxisField, "E (%1V/m)"),
    DEPLETION_TEXT(AxisPotential, "ψ (%1V)"),
    DEPLETION_TEXT(LegendInverseSquare, "1/C^2"),
    DEPLETION_TEXT(LegendFit, "直線"),
    DEPLETION_TEXT(LegendTotalWidth, "d"),
    DEPLETION_TEXT(LegendNWidth, "dn"),
    DEPLETION_TEXT(LegendPWidth, "da"),
    DEPLETION_TEXT(VdMark, "Ｖｄ"),
    DEPLETION_TEXT(VdNote, "Ｖ＝Ｖｄで空乏層が消える"),
    DEPLETION_TEXT(ProfilesBeyondVd, "Ｖ≧Ｖｄ：空乏層はありません"),
    DEPLETION_TEXT(RegionP, "ｐ型"),
    DEPLETION_TEXT(RegionN, "ｎ型"),
    DEPLETION_TEXT(RegionMetal, "金属"),
    DEPLETION_TEXT(EdgeP, "-da"),
    DEPLETION_TEXT(EdgeN, "dn"),
    DEPLETION_TEXT(EdgeSchottky, "d"),
}};

#undef DEPLETION_TEXT

// The table lists every identifier once, in the order of the enumeration.
constexpr bool tableIsInOrder()
{
    for (int i = 0; i < kTextCount; ++i)
        if (static_cast<int>(kEntries[static_cast<std::size_t>(i)].id) != i) return false;
    return true;
}
static_assert(tableIsInOrder(), "kEntries must list the identifiers in the order of TextId");

const Entry& entry(TextId id)
{
    return kEntries[static_cast<std::size_t>(id)];
}

}  // namespace

std::string_view japanese(TextId id)
{
    return entry(id).japanese;
}

std::string_view nameOf(TextId id)
{
    return entry(id).name;
}

const Catalogue& japaneseCatalogue()
{
    static const Catalogue catalogue;
    return catalogue;
}

std::string helpText(const Catalogue& catalogue)
{
    const TextId lines[] = {TextId::HelpHeading, TextId::HelpStep1, TextId::HelpStep2, TextId::HelpStep3,
                            TextId::HelpStep4,   TextId::HelpStep5, TextId::HelpStep6};
    std::string text;
    for (const TextId line : lines) {
        if (!text.empty()) text += "\n\n";
        text += catalogue.text(line);
    }
    return text;
}

std::string substitute(std::string_view format, std::string_view argument)
{
    std::string out;
    out.reserve(format.size() + argument.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == '1') {
            out += argument;
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

std::string boxName(std::string_view caption)
{
    // Trailing "＝", "=", ideographic and ordinary spaces, in any order.
    constexpr std::string_view kTrailers[] = {"＝", "=", "　", " "};
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (const std::string_view t : kTrailers)
            if (caption.size() >= t.size() && caption.substr(caption.size() - t.size()) == t) {
                caption.remove_suffix(t.size());
                trimmed = true;
            }
    }
    return std::string(caption);
}

std::string failureMessage(const Catalogue& catalogue, const junction::Failure& failure)
{
    switch (failure.kind()) {
        case junction::FailureKind::Conversion:
            return substitute(catalogue.text(TextId::ConversionError), failure.boxText());
        case junction::FailureKind::InvalidOperation:
            return std::string(catalogue.text(TextId::InvalidOperation));
        case junction::FailureKind::DivideByZero:
            return std::string(catalogue.text(TextId::DivisionByZero));
        case junction::FailureKind::Overflow:
            return std::string(catalogue.text(TextId::Overflow));
    }
    return {};
}

std::string domainErrorMessage(const Catalogue& catalogue, std::string_view functionName)
{
    return substitute(catalogue.text(TextId::DomainErrorFormat), functionName);
}

std::string failureReportText(std::string_view message)
{
    // The last byte decides: an ASCII character is itself, and the last byte of
    // any other character in UTF-8 is 0x80 or above, as is the character.
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    return text;
}

}  // namespace texts
