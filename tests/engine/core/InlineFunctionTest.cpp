// The in-place callable: a void signature takes targets that return a value (as std::function
// does), inline and boxed targets both run after copies and moves.
#include <gtest/gtest.h>

#include <array>

#include "engine/core/InlineFunction.h"

namespace {

using engine::InlineFunction;

TEST(InlineFunction, AVoidSignatureRunsTargetsThatReturnAValueInlineOrBoxed) {
    int calls = 0;
    auto small = [&calls] { return ++calls; };
    std::array<char, 200> big{};  // too large for the room inside: kept on the heap
    auto large = [&calls, big] { return calls += 10 + big[0]; };
    InlineFunction<void(), 48> a = small;
    InlineFunction<void(), 48> b = large;
    InlineFunction<void(), 48> a2 = a;            // copy
    InlineFunction<void(), 48> b2 = std::move(b);  // move leaves b empty
    a();
    a2();
    b2();
    EXPECT_FALSE(static_cast<bool>(b));
    EXPECT_EQ(calls, 12);
    InlineFunction<int(int), 48> twice = [](int x) { return 2 * x; };
    EXPECT_EQ(twice(21), 42);
}

}  // namespace
