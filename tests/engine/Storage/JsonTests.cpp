/*
 * Checks that described structs turn into JSON and back, and that bad text gives an error naming
 * the field at fault. Pet has a field of each kind under test, and its defaults show which fields
 * a text left alone. The last test sets single fields from typed text, through the same
 * descriptions.
 */
#include "engine/Core/Math.h"
#include "engine/Storage/Json.h"

#include <gmock/gmock.h>

#include <map>

using namespace Engine;

namespace
{
enum class Mood
{
    Calm,
    // Not the next number in line, so a value mistaken for a position would show.
    Wild = 7
};
BOOST_DESCRIBE_ENUM(Mood, Calm, Wild)

struct Named
{
    std::string Name = "Tom";
};
BOOST_DESCRIBE_STRUCT(Named, (), (Name))

struct Pet : Named
{
    int Lives = 9;
    float Weight = 0.1f;
    bool IsAsleep = false;
    Mood Temper = Mood::Calm;
    Vec2 Place{0};
    Color Coat;
    std::optional<DateTime> Fed;
    std::map<int, std::string> Toys;
    std::vector<std::shared_ptr<Pet>> Kittens;
};
// This order, after the fields of the base, is the order of the keys in the text and of FieldsOf:
// 0 is Name, 1 Lives, 2 Weight, 3 IsAsleep.
BOOST_DESCRIBE_STRUCT(Pet, (Named), (Lives, Weight, IsAsleep, Temper, Place, Coat, Fed, Toys, Kittens))
} // namespace

TEST(Json, EveryKindOfFieldComesBackInDeclarationOrder)
{
    const std::string kitten = R"({"Name":"Tom","Lives":9,"Weight":0.1,"IsAsleep":false,"Temper":0,"Place":[0,0],)"
                               R"("Coat":"#FFFFFF","Fed":null,"Toys":{},"Kittens":[]})";
    const std::string mother = R"({"Name":"Mé\"w","Lives":-3,"Weight":4.25,"IsAsleep":true,"Temper":7,)"
                               R"("Place":[1.5,-2],"Coat":"#10203080","Fed":"2027-01-05T10:00:00",)"
                               R"("Toys":{"4":"ball"},"Kittens":[)" +
                               kitten + "]}";
    const auto pet = FromJson<Pet>(mother);
    ASSERT_TRUE(pet) << pet.Error();
    EXPECT_EQ(pet->Place, Vec2(1.5f, -2));
    // Compares the exact text, so the kitten's 0.1 must not come back with the extra digits of a
    // float.
    EXPECT_EQ(ToJson(*pet), mother);
}

TEST(Json, AbsentAndNullKeysKeepTheirDefaultsAndNamesStandForValues)
{
    // Whiskers matches no field and is passed over; 3.0 counts as whole; Wild and Ink are names
    // for a number and a colour.
    const auto pet = FromJson<Pet>(R"({"Name":null,"Whiskers":[1],"Lives":3.0,"Temper":"Wild","Coat":"Ink"})");
    ASSERT_TRUE(pet) << pet.Error();
    EXPECT_EQ(pet->Name, "Tom");
    EXPECT_EQ(pet->Weight, 0.1f);
    EXPECT_EQ(pet->Lives, 3);
    EXPECT_EQ(pet->Temper, Mood::Wild);
    EXPECT_EQ(pet->Coat, Color::Hex(0x3B2748));
}

TEST(Json, BadTextIsAnErrorThatNamesThePlace)
{
    // 3000000000 is above the int limit of 2147483647. 1e60 fits a double but not a float, while
    // 1e999 fits neither and fails in the parser, before a field is known. Items count from 0, so
    // the null kitten is item 1. Deep nesting is refused even under an unknown key, as it could
    // exhaust the stack of a recursive reader.
    const std::pair<std::string, std::string> cases[] = {
        {"", "parse error"},
        {R"({"Lives":)", "parse error"},
        {"[]", "expected an object"},
        {R"({"Lives":"9"})", "Lives: expected a whole number"},
        {R"({"Lives":1.5})", "Lives:"},
        {R"({"Lives":3000000000})", "Lives:"},
        {R"({"Weight":1e60})", "Weight:"},
        {R"({"Weight":1e999})", "overflow"},
        {R"({"Place":[1,2,3]})", "Place: expected 2 items"},
        {R"({"Coat":"#12345G"})", "Coat:"},
        {R"({"Toys":{"x":"ball"}})", "Toys: x:"},
        {R"({"Kittens":[{},null]})", "Kittens: item 1"},
        {R"({"Other":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}", "nested too deeply"},
    };
    // The last text has over 200,000 characters, so a failure shows just its start.
    for (const auto& [text, message] : cases)
        EXPECT_THAT(FromJson<Pet>(text).Error(), testing::HasSubstr(message)) << text.substr(0, 40);
}

TEST(Fields, TypedTextChangesTheRecordOnlyWhenItCanBeRead)
{
    Pet pet;
    const auto fields = FieldsOf(pet);
    EXPECT_TRUE(SetFromText(fields[1], " 4 "));
    EXPECT_FALSE(SetFromText(fields[1], "5 cats"));
    EXPECT_FALSE(SetFromText(fields[2], "nan"));
    EXPECT_TRUE(SetFromText(fields[3], "True"));
    // Still the 4 from the first call: the refused "5 cats" did not leave its 5 behind.
    EXPECT_EQ(pet.Lives, 4);
    EXPECT_EQ(ToText(fields[2]), "0.1");
    EXPECT_TRUE(pet.IsAsleep);
}
