// Numbers from data files become the game's whole numbers and floats only
// when they fit; a value out of range keeps the field's default with a line.
#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Debug.h"
#include "engine/resources/JsonFields.h"

namespace {

using engine::Debug;
using engine::LogLevel;
using nlohmann::json;


// The numbers default to 7 so that a kept default can't be mistaken for a zero or a cut-off value.
struct NumberRecord {
    int count = 7;
    int64_t big = 7;
    float size = 7.0f;
    bool flag = false;
    RECORD_FIELDS(count, big, size, flag)
};

struct NumberCase {
    const char* text;  // the record as written in the data file
    int count;
    int64_t big;
    float size;
    bool warned;
};

class JsonNumbers : public ::testing::TestWithParam<NumberCase> {};

// Fields absent from the text must also stay at 7, so each row checks that one bad value leaves
// its neighbours alone. The warning is checked both ways: a value that fits must log none.
TEST_P(JsonNumbers, FitOrKeepTheDefault) {
    const NumberCase& c = GetParam();
    NumberRecord r;
    Debug::Capture log;
    engine::ReadRecordJson(json::parse(c.text), r, "Data/Numbers");
    EXPECT_EQ(r.count, c.count) << c.text;
    EXPECT_EQ(r.big, c.big) << c.text;
    EXPECT_FLOAT_EQ(r.size, c.size) << c.text;
    EXPECT_EQ(log.Count(LogLevel::Warning) > 0, c.warned) << c.text;
    if (c.warned) {
        EXPECT_TRUE(log.Contains("Data/Numbers")) << "the line names the file";
    }
}

// The rows sit on the edges: both limits of each whole type are read, and one step past int's
// limits is refused. Fractions are cut towards zero, so 2.75 gives 2 and -3.5 gives -3.
// 18446744073709551615 is the largest unsigned 64-bit number, which a bare cast to int64_t would
// turn into -1. 1e300 fits a double but not a float.
INSTANTIATE_TEST_SUITE_P(
    Values, JsonNumbers,
    ::testing::Values(NumberCase{R"({"count": 3, "big": 4, "size": 1.5})", 3, 4, 1.5f, false},
                      NumberCase{R"({"count": -2147483648, "big": -9223372036854775808})", INT32_MIN, INT64_MIN,
                                 7.0f, false},
                      NumberCase{R"({"count": 2147483647, "big": 9223372036854775807})", INT32_MAX, INT64_MAX, 7.0f,
                                 false},
                      NumberCase{R"({"count": 2.75, "big": -3.5})", 2, -3, 7.0f, false},
                      NumberCase{R"({"count": 1e30})", 7, 7, 7.0f, true},
                      NumberCase{R"({"count": -1e30})", 7, 7, 7.0f, true},
                      NumberCase{R"({"count": 2147483648})", 7, 7, 7.0f, true},
                      NumberCase{R"({"count": -2147483649})", 7, 7, 7.0f, true},
                      NumberCase{R"({"count": 18446744073709551615})", 7, 7, 7.0f, true},
                      NumberCase{R"({"big": 1e30})", 7, 7, 7.0f, true},
                      NumberCase{R"({"big": 18446744073709551615})", 7, 7, 7.0f, true},
                      NumberCase{R"({"size": 1e300})", 7, 7, 7.0f, true},
                      NumberCase{R"({"size": -1e300})", 7, 7, 7.0f, true}));

// 4294967296 is 2 to the power 32, whose low 32 bits are all zero; narrowing it to int before the
// truth test would give false.
TEST(JsonNumbers, AWholeNumberBeyondIntStillReadsAsTrueOrFalse) {
    NumberRecord r;
    engine::ReadRecordJson(json::parse(R"({"flag": 4294967296})"), r, "Data/Numbers");
    EXPECT_TRUE(r.flag);
}

}  // namespace
