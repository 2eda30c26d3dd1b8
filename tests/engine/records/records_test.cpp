/*
 * Checks how records are turned into JSON text and back, in two manners. Stored text is read
 * forgivingly: unknown fields are passed over and defaults fill what is left out, while text that
 * cannot be used at all gives no record. Asset text is read strictly, and the error names the path
 * of the field at fault.
 */
#include "engine/records/asset.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace Engine
{
namespace
{

enum class Flavour
{
    Sweet,
    // The gap keeps the number of this value from matching its place in the list.
    Sour = 5
};
ENUM_NAMES(Flavour, Sweet, Sour)

struct Candy
{
    int price = 10;
    Flavour flavour = Flavour::Sweet;
    RECORD(Candy, price, flavour)

    void Validate() const { Require(price >= 0, "price", "must not be negative"); }
};

struct Named
{
    std::optional<std::string> name;
    RECORD(Named, name)
};

class Jar : public Named
{
public:
    std::int64_t ticks = 0;
    float weight = 0.1f;
    bool isOpen = true;
    std::vector<Candy> candies;
    std::shared_ptr<Candy> favourite;
    std::map<int, std::string> labels;
    std::map<Flavour, int> counts;
    Vec3 place{};
    // Not listed in the record below, so it stays out of the text and shows how often reading went
    // through the setter.
    int setterCalls = 0;

    bool IsEmpty() const { return candies.empty(); }
    int Lid() const { return m_Lid; }
    void SetLid(int lid)
    {
        m_Lid = lid;
        ++setterCalls;
    }

    static void ListProperties(auto&& add)
    {
        add("IsEmpty", &Jar::IsEmpty);
        add("Lid", &Jar::Lid, &Jar::SetLid);
    }

private:
    int m_Lid = 0;
    DERIVED_RECORD(Jar, Named, ticks, weight, isOpen, candies, favourite, labels, counts, place, m_Lid)
};

// Turns the error that strict reading throws into its text, so that a table of cases can be
// compared with it.
std::string AssetComplaint(std::string_view text)
{
    try
    {
        FromJson<Jar>(Json::Parse(text), JsonStyle::Asset);
    }
    catch (const JsonError& error)
    {
        return error.what();
    }
    return "";
}

TEST(Records, StoredTextHasFieldsThenPropertiesAndReadsBack)
{
    Jar jar;
    // Beyond 2^53, so the last digit would be lost if the number went through a double.
    jar.ticks = 639031680000000001;
    jar.candies = {{3, Flavour::Sour}};
    jar.labels[7] = "a \"b\"";
    jar.counts[Flavour::Sour] = 2;
    jar.place = {1.f, 2.5f, 0.f};
    jar.SetLid(4);

    const std::string text = ToJsonText(jar);
    // The base's field comes first, then the class's own, then the properties. An enum is written
    // as its number when it is a value and by its name when it is a key.
    EXPECT_EQ(text, R"({"name":null,"ticks":639031680000000001,"weight":0.1,"isOpen":true,)"
                    R"("candies":[{"price":3,"flavour":5}],"favourite":null,"labels":{"7":"a \"b\""},)"
                    R"("counts":{"Sour":2},"place":{"x":1.0,"y":2.5,"z":0.0},"m_Lid":4,"IsEmpty":false,"Lid":4})");

    const Jar copy = FromJsonText<Jar>(text).value();
    EXPECT_EQ(ToJsonText(copy), text);
    // One call, for Lid; m_Lid is set as a field, without the setter.
    EXPECT_EQ(copy.setterCalls, 1);
    EXPECT_EQ(ToJsonText(FromJson<Jar>(Json::Parse(ToAssetText(jar)), JsonStyle::Asset)), text);
}

TEST(Records, StoredReadingIsForgiving)
{
    const Jar jar =
        FromJsonText<Jar>(R"({"gone":1,"ticks":"12","candies":null,"favourite":{"flavour":"Sour"}})").value();
    EXPECT_EQ(jar.ticks, 12);
    EXPECT_TRUE(jar.isOpen);
    EXPECT_EQ(jar.favourite->price, 10);
    EXPECT_EQ(jar.favourite->flavour, Flavour::Sour);
}

TEST(Records, UnusableTextGivesNoRecord)
{
    // The nesting sits in a field that Candy does not have, so even content that would be skipped
    // must not exhaust the stack.
    const std::string tooDeep = R"({"gone":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    for (const std::string text : {"", "\"\"", "null", "[]", "{", "{} x", R"({"price":"ten"})",
                                   R"({"price":3000000000})", R"({"price":1.5})", tooDeep.c_str()})
        EXPECT_FALSE(FromJsonText<Candy>(text)) << text.substr(0, 40);
}

TEST(Records, OddValuesDoNotCostTheWholeRecord)
{
    Jar jar;
    // JSON has no number for NaN, and the byte 0xff never occurs in UTF-8, yet the record must
    // still be written and read.
    jar.weight = NAN;
    jar.name = "broken \xff text";
    EXPECT_TRUE(std::isnan(FromJsonText<Jar>(ToJsonText(jar)).value().weight));
}

TEST(Records, AssetsAreStrictAndNameTheField)
{
    // Places in lists count from 0, so candies[1] is the second. Here an enum must be given by
    // name, though stored text uses 5. 1e39 fits a double but not a float, whose largest value is
    // about 3.4e38.
    const std::pair<const char*, const char*> cases[] = {
        {"{ // Grams.\n \"weight\": 2, \"place\": [1, 2, 3]}", ""},
        {R"({"wieght":2})", "wieght: unknown field"},
        {R"({"ticks":"12"})", R"(ticks: expected a whole number, found "12")"},
        {R"({"candies":[{},{"flavour":5}]})", "candies[1].flavour: expected one of Sweet, Sour, found 5"},
        {R"({"favourite":{"price":-1}})", "favourite.price: must not be negative"},
        {R"({"counts":{"Salty":1}})", R"(counts.Salty: expected one of Sweet, Sour, found "Salty")"},
        {R"({"place":[1,2]})", "place: expected 3 numbers, found 2"},
        {R"({"weight":1e39})", "weight: expected a number that fits a float, found 1e+39"},
        {R"({"place":[1,-1e300,3]})", "place: expected a number that fits a float, found -1e+300"},
    };
    for (const auto& [text, complaint] : cases)
        EXPECT_EQ(AssetComplaint(text), complaint);
}

TEST(Records, ColoursReadFromHex)
{
    // Two hex digits a channel, alpha last: 33 is 51 / 255 = 0.2 and 80 is 128 / 255, about 0.502.
    // Without digits for alpha it is 1.
    const auto color = FromJson<Color>("#ff003380", JsonStyle::Asset);
    EXPECT_FLOAT_EQ(color.r, 1.f);
    EXPECT_FLOAT_EQ(color.b, 0.2f);
    EXPECT_NEAR(color.a, 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(FromJson<Color>("#000000").a, 1.f);
    EXPECT_THROW(FromJson<Color>("#12345g"), JsonError);
}

TEST(Records, AssetErrorNamesTheFile)
{
    try
    {
        LoadAsset<Candy>("config/no_such_file.json");
        FAIL();
    }
    catch (const AssetError& error)
    {
        EXPECT_TRUE(std::string_view(error.what()).starts_with("config/no_such_file.json: "));
    }
}

} // namespace
} // namespace Engine
