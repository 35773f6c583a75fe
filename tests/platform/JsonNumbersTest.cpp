#include "JsonNumbers.h"

#include <gtest/gtest.h>

TEST(JsonNumbers, VerbatimNumbersComeBackAsWritten)
{
    struct Case {
        const char* text;
        const char* written; // after an edit that adds "k": 1 (sorted, compact)
    };
    const Case cases[] = {
        {R"({"n":123456789012345678901234567890})", R"({"k":1,"n":123456789012345678901234567890})"},
        {R"({"n":[1.50,1e3,-0,0.5,7]})", R"({"k":1,"n":[1.50,1e3,-0,0.5,7]})"},
        {R"({"n":1e400,"s":"1e400"})", R"({"k":1,"n":1e400,"s":"1e400"})"},
    };
    for (const Case& c : cases) {
        Json::VerbatimNumbers numbers;
        auto parsed = numbers.parse<nlohmann::json>(QByteArray(c.text));
        ASSERT_TRUE(parsed) << c.text;
        (*parsed)["k"] = 1;
        EXPECT_EQ(numbers.dump(*parsed, -1), c.written);
        auto ordered = numbers.parse<nlohmann::ordered_json>(QByteArray(c.text));
        ASSERT_TRUE(ordered) << c.text;
        EXPECT_EQ(numbers.dump(*ordered, -1), c.text);
    }
    // Plain numbers stay numbers for the edit to look at.
    Json::VerbatimNumbers numbers;
    const auto plain = numbers.parse<nlohmann::json>(QByteArray(R"({"a":42,"b":0.5,"c":"x"})"));
    ASSERT_TRUE(plain);
    EXPECT_TRUE((*plain)["a"].is_number_integer());
    EXPECT_TRUE((*plain)["b"].is_number_float());
    // A string that already holds the marker is the document's own text, never taken for a number.
    const std::string marker = numbers.marker();
    const auto kept = numbers.parse<nlohmann::json>(QByteArray::fromStdString("{\"s\":\"" + marker + "12\",\"n\":1.50}"));
    ASSERT_TRUE(kept);
    EXPECT_EQ(numbers.dump(*kept, -1), "{\"n\":1.50,\"s\":\"" + marker + "12\"}");
    // Not JSON: nothing.
    EXPECT_FALSE(numbers.parse<nlohmann::json>(QByteArray("{\"a\":01}")));
    EXPECT_FALSE(numbers.parse<nlohmann::json>(QByteArray("{\"a\":1,}")));
}
