#include <gtest/gtest.h>

#include <string>

#include "engine/core/CallSite.h"

namespace engine {
namespace {

CallSite CalledFrom(CallSite caller = CallSite::Here()) {
    return caller;
}

void NamedCaller(CallSite& seen, int& line) {
    line = __LINE__ + 1;
    seen = CalledFrom();
}

// The tag must name the place of the call, not the function that takes it.
TEST(CallSiteTest, ADefaultedTagNamesTheCaller) {
    CallSite seen;
    int line = 0;
    NamedCaller(seen, line);
    EXPECT_EQ(seen.line, line);
    EXPECT_EQ(std::string(seen.function), "NamedCaller");
    EXPECT_NE(std::string(seen.file).find("CallSiteTest.cpp"), std::string::npos);
    EXPECT_EQ(seen.Text(), "NamedCaller at " + std::string(seen.file) + ":" + std::to_string(line));
}

}  // namespace
}  // namespace engine
