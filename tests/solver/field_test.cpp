// The index checks of Field and Line: on in the sanitizer build of the tests
// (FD_INDEX_CHECKS), so that an index outside 1..48 stops the test instead
// of landing in another array of SolverState.
#include "solver/field.hpp"

#include <gtest/gtest.h>

namespace fd {
namespace {

TEST(FieldIndexChecks, AnIndexOutsideTheArraysStopsTheProgram) {
#ifndef FD_INDEX_CHECKS
    GTEST_SKIP() << "the index checks are asserts, on in the sanitizer build";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Line l;
    Field f;
    l(1) = 1.0f;
    l(NMAX) = 2.0f;
    f(NMAX, NMAX) = 3.0f;
    EXPECT_EQ(l.v.front() + l.v.back() + f.v.back(), 6.0f);
    EXPECT_DEATH(l(0) = 1.0f, "Assertion");
    EXPECT_DEATH(l(NMAX + 1) = 1.0f, "Assertion");
    EXPECT_DEATH(f(1, 0) = 1.0f, "Assertion");
    EXPECT_DEATH(f(NMAX + 1, 1) = 1.0f, "Assertion");
    const Field& cf = f;
    EXPECT_DEATH(static_cast<void>(cf(0, NMAX)), "Assertion");
#endif
}

}  // namespace
}  // namespace fd
