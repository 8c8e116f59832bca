/*
 * Checks that floats turn into text and back without loss, whatever the global locale is.
 * FloatText and ParseFloat are tested as a pair, and ParseFloat also alone, where text that is not
 * entirely a number gives an empty optional.
 */
#include <gtest/gtest.h>

#include <limits>
#include <locale>
#include <optional>
#include <string>

#include "engine/core/NumberText.h"

namespace engine {
namespace {

TEST(NumberTextTest, FloatTextIsTheShortestFormThatReadsBack) {
    struct Case {
        float value;
        const char* text;
    };
    // One third needs eight digits to be told from its neighbours, while 0.1f needs only one,
    // although the stored value is not exactly 0.1.
    for (const Case& c :
         {Case{0.5f, "0.5"}, Case{2.0f, "2"}, Case{-1.25f, "-1.25"}, Case{0.1f, "0.1"},
          Case{1.0f / 3.0f, "0.33333334"}, Case{1e10f, "1e+10"}, Case{0.0f, "0"}}) {
        EXPECT_EQ(FloatText(c.value), c.text) << c.text;
    }
}

TEST(NumberTextTest, EveryFloatTextReadsBackAsTheSameFloat) {
    // Includes the largest and the smallest normal float. 16777217 is 2^24 + 1, which a float
    // cannot hold, so the literal itself is already rounded before the round trip.
    for (float value : {3.14159265f, -2.5e-7f, 123456.789f, std::numeric_limits<float>::max(),
                        std::numeric_limits<float>::min(), 16777217.0f, 0.3f}) {
        const std::string text = FloatText(value);
        EXPECT_EQ(ParseFloat(text), value) << text;
    }
}

TEST(NumberTextTest, ParseFloatTakesOnlyAWholeNumber) {
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    // The last case is well formed but beyond the float range of about 3.4e38: it gives no value
    // rather than infinity.
    for (const Case& c :
         {Case{"1.5", 1.5f}, Case{"-3", -3.0f}, Case{"3e-2", 0.03f}, Case{".25", 0.25f},
          Case{"7.", 7.0f}, Case{"", std::nullopt}, Case{"+1", std::nullopt},
          Case{" 1", std::nullopt}, Case{"1 ", std::nullopt}, Case{"1.5s", std::nullopt},
          Case{"1,5", std::nullopt}, Case{"abc", std::nullopt}, Case{"-", std::nullopt},
          Case{"1e50", std::nullopt}}) {
        EXPECT_EQ(ParseFloat(c.text), c.value) << '"' << c.text << '"';
    }
}

// A decimal comma with digit grouping, as a German locale would have.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with value 3 asks for groups of three digits, so a stream using this locale
    // would write 1234.5 as "1.234,5".
    std::string do_grouping() const override { return "\3"; }
};

TEST(NumberTextTest, TheGlobalLocaleChangesNeitherDirection) {
    // The global locale belongs to the whole process, so the results are only collected while it
    // is changed and are checked after it is restored. The new locale takes ownership of the
    // facet.
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    const std::string text = FloatText(1234.5f);
    const std::optional<float> parsed = ParseFloat("1234.5");
    const std::optional<float> comma = ParseFloat("1234,5");
    std::locale::global(previous);

    EXPECT_EQ(text, "1234.5");
    EXPECT_EQ(parsed, 1234.5f);
    EXPECT_EQ(comma, std::nullopt);
}

}  // namespace
}  // namespace engine
