#include <gtest/gtest.h>
TEST(Synth, Builds) {}
