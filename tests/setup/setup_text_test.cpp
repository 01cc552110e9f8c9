// The text and the link of a set-up: what is written, what is read back, and
// what is refused with one message.

#include <gtest/gtest.h>

#include <string>

#include "setup/setup.h"

namespace setup {
namespace {

using physics::Bias;
using physics::Device;
using physics::Relation;

setup::SetUp fullSetUp()
{
    setup::SetUp s;
    s.device = Device::SchottkyN;
    s.relation = Relation::MetalBelow;
    s.bias = Bias::Reverse;
    s.parameters = {"1", "11.9", "0,6", "1e16", "", "-2"};
    s.command = main_window::Command::Voltage;
    s.characteristicsOpen = true;
    s.operatingVoltage = "-1.5";
    s.sweepFrom = "-20";
    s.sweepTo = "0.5";
    s.logCapacitance = true;
    s.material = physics::SemiconductorId::GaAs;
    s.temperature = "350";
    s.intrinsic = "2.1e6";
    s.metal = 7;  // Pt
    s.workFunction = "5.65";
    s.problem = 12;
    return s;
}

setup::SetUp readOk(const ReadResult& result)
{
    if (const auto* error = std::get_if<ReadError>(&result))
        ADD_FAILURE() << error->message(texts::japaneseCatalogue());
    return std::holds_alternative<setup::SetUp>(result) ? std::get<setup::SetUp>(result) : setup::SetUp{};
}

TEST(SetUpText, WritesTheVersionThenOneKeyALineAndReadsItBack)
{
    const setup::SetUp s = fullSetUp();
    const std::string text = write(s);
    EXPECT_EQ(
        text,
        "depletion-setup=1\ndevice=schottky-n\nrelation=metal-below\nbias=reverse\narea=1\n"
        "permittivity=11.9\ndiffusion-potential=0,6\ndonor-density=1e16\nacceptor-density=\nvoltage=-2\n"
        "command=voltage\ncharacteristics=open\noperating-voltage=-1.5\nsweep-from=-20\nsweep-to=0.5\n"
        "log-capacitance=on\nmaterial=GaAs\ntemperature=350\nni=2.1e6\nmetal=Pt\nwork-function=5.65\n"
        "problem=12\n");
    EXPECT_EQ(readOk(read(text)), s);
    // An empty set-up is the version line alone.
    EXPECT_EQ(write(setup::SetUp{}), "depletion-setup=1\n");
    EXPECT_EQ(readOk(read(write(setup::SetUp{}))), setup::SetUp{});
}

TEST(SetUpText, ControlCharactersInAValueBecomeSpacesSoEveryValueStaysOnItsLine)
{
    setup::SetUp s;
    s.parameters[0] = std::string(
        "1\n2\r3\t4\x7f"
        "5\xc2\x85"
        "6",
        12);
    s.temperature = "30\n0";
    const std::string text = write(s);
    EXPECT_NE(text.find("area=1 2 3 4 5 6\n"), std::string::npos) << text;
    const setup::SetUp back = readOk(read(text));
    EXPECT_EQ(back.parameters[0], "1 2 3 4 5 6");
    EXPECT_EQ(back.temperature, "30 0");
}

TEST(SetUpText, ReadsWhatItKnowsOfOtherVersionsAndIgnoresUnknownKeys)
{
    const setup::SetUp back =
        readOk(read("\xEF\xBB\xBF"
                    "device=pn\r\nfuture-key=whatever\n\n  \ncolour=%&=\r\n"
                    "depletion-setup=7\nbias=forward\narea=2=3\n"));
    EXPECT_EQ(back.device, Device::Pn);
    EXPECT_EQ(back.bias, Bias::Forward);
    EXPECT_EQ(back.parameters[0], "2=3");  // only the first "=" separates
    EXPECT_FALSE(back.relation);
    EXPECT_FALSE(back.command);
}

struct Refused {
    std::string text;
    texts::TextId id;
    std::string key, value;
};

TEST(SetUpText, ABadValueIsOneMessageNamingItsKeyAndValue)
{
    using texts::TextId;
    const Refused cases[] = {
        {"device=npn\n", TextId::SetUpBadValue, "device", "npn"},
        {"relation=above\n", TextId::SetUpBadValue, "relation", "above"},
        {"bias=Forward\n", TextId::SetUpBadValue, "bias", "Forward"},
        {"command=clear\n", TextId::SetUpBadValue, "command", "clear"},
        {"characteristics=yes\n", TextId::SetUpBadValue, "characteristics", "yes"},
        {"log-capacitance=true\n", TextId::SetUpBadValue, "log-capacitance", "true"},
        {"material=InP\n", TextId::SetUpBadValue, "material", "InP"},
        {"metal=Cu\n", TextId::SetUpBadValue, "metal", "Cu"},
        {"problem=-1\n", TextId::SetUpBadValue, "problem", "-1"},
        {"problem=1.5\n", TextId::SetUpBadValue, "problem", "1.5"},
        {"problem= 3\n", TextId::SetUpBadValue, "problem", " 3"},
        {"problem=99999999999\n", TextId::SetUpBadValue, "problem", "99999999999"},
        {"depletion-setup=one\n", TextId::SetUpBadValue, "depletion-setup", "one"},
        {"device=pn\nthis line has no equals sign\n", TextId::SetUpBadLine, "this line has no equals sign",
         ""},
        {"area=" + std::string(kMostValueBytes + 1, '1') + "\n", TextId::SetUpValueTooLong, "area", ""},
        {"area=\xff\n", TextId::SetUpNotUtf8, "", ""},
        {"area=\xed\xa0\x80\n", TextId::SetUpNotUtf8, "", ""},  // a surrogate
        {std::string(kMostBytes + 1, '\n'), TextId::SetUpTooLarge, "", ""},
    };
    for (const Refused& c : cases) {
        const ReadResult result = read(c.text);
        ASSERT_TRUE(std::holds_alternative<ReadError>(result)) << c.text.substr(0, 40);
        const ReadError& e = std::get<ReadError>(result);
        EXPECT_EQ(e.text, c.id) << c.text.substr(0, 40);
        EXPECT_EQ(e.key, c.key);
        EXPECT_EQ(e.value, c.value);
    }
    // A value the user may never read whole is shortened in the message, at a character's start.
    const ReadResult longName = read("metal=" + std::string(100, 'x') + "あいう\n");
    const std::string quotedValue = std::get<ReadError>(longName).value;
    EXPECT_EQ(quotedValue, std::string(80, 'x') + "…");
    const ReadResult longJapanese = read("metal=" + std::string(79, 'x') + "あいう\n");
    EXPECT_EQ(std::get<ReadError>(longJapanese).value, std::string(79, 'x') + "…");
}

TEST(SetUpText, MessagesNameTheKeyAndValueInTheLanguageInUse)
{
    const ReadError e{texts::TextId::SetUpBadValue, "device", "npn"};
    EXPECT_EQ(e.message(texts::japaneseCatalogue()), "設定「device」の値「npn」は使えません");
}

TEST(SetUpFragment, RoundTripsJapaneseAndTheCharactersALinkReserves)
{
    setup::SetUp s = fullSetUp();
    s.parameters = {"1&2", "a=b", "100%", "#x", "a b+c", "１．５ｅ１６　全角"};
    s.temperature = "300?/;";
    const std::string fragment = toFragment(s);
    EXPECT_EQ(
        fragment.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~%&="),
        std::string::npos)
        << fragment;
    EXPECT_TRUE(fragment.starts_with("depletion-setup=1&device=schottky-n&")) << fragment;
    EXPECT_NE(fragment.find("area=1%262&permittivity=a%3Db&diffusion-potential=100%25&donor-density=%23x&"
                            "acceptor-density=a%20b%2Bc&"),
              std::string::npos)
        << fragment;
    EXPECT_EQ(readOk(fromFragment(fragment)), s);
    EXPECT_EQ(readOk(fromFragment("#" + fragment)), s);
}

TEST(SetUpFragment, DecodesOnlyPercentPairsAndRefusesWhatTheTextRefuses)
{
    const setup::SetUp back =
        readOk(fromFragment("#area=1+2&voltage=%zz%4&temperature=%41%e3%81%82%&&x=%0A"));
    EXPECT_EQ(back.parameters[0], "1+2");
    EXPECT_EQ(back.parameters[5], "%zz%4");
    EXPECT_EQ(back.temperature, "Aあ%");

    const ReadResult bad = fromFragment("device=pn&metal=%E9%89%84");
    ASSERT_TRUE(std::holds_alternative<ReadError>(bad));
    EXPECT_EQ(std::get<ReadError>(bad), (ReadError{texts::TextId::SetUpBadValue, "metal", "鉄"}));
    EXPECT_EQ(std::get<ReadError>(fromFragment("area=%FF")).text, texts::TextId::SetUpNotUtf8);
    EXPECT_EQ(std::get<ReadError>(fromFragment(std::string(3 * kMostBytes + 1, '&'))).text,
              texts::TextId::SetUpTooLarge);
    // An empty fragment is an empty set-up.
    EXPECT_EQ(readOk(fromFragment("#")), setup::SetUp{});
}

}  // namespace
}  // namespace setup
