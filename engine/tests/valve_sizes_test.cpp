// Pipe sizes of the automatic valves: the nominal sizes at and around the boundaries of their
// windows, the 50 mm steps above them, and the sizing of a valve row from its flow and velocity.
#include <cmath>
#include <string>

#include "costs_valves.h"
#include "engine_state.h"
#include "gtest/gtest.h"

namespace veskal_test {
namespace {

TEST(VeskalValveSizes, DiametersSnapToTheFirstWindowThatHoldsThem) {
  struct Case {
    double millimetres;
    double nominal;
    const char* inches;  // nullptr: no label
  };
  // Upper bounds belong to their window: 7 still gives 6 mm, and 7.001 gives 8 mm. Below 5 the
  // diameter is returned unchanged. Above 175 it is rounded to 50 mm steps, halves upwards, with 2
  // inches a step: 1025 / 50 = 20.5 becomes 21 steps, so 1050 mm and "42".
  const Case cases[] = {
      {0, 0, nullptr},       {4.9, 4.9, nullptr}, {4.999999, 4.999999, nullptr},
      {5, 6, "1/8"},         {7, 6, "1/8"},       {7.001, 8, "1/4"},
      {9, 8, "1/4"},         {9.001, 10, "3/8"},  {12.5, 10, "3/8"},
      {12.501, 15, "1/2"},   {17.5, 15, "1/2"},   {17.501, 20, "3/4"},
      {22.5, 20, "3/4"},     {22.501, 25, "1"},   {28.5, 25, "1"},
      {28.501, 32, "1+1/4"}, {36, 32, "1+1/4"},   {36.001, 40, "1+1/2"},
      {45, 40, "1+1/2"},     {45.001, 50, "2"},   {57.5, 50, "2"},
      {57.501, 65, "2+1/2"}, {72.5, 65, "2+1/2"}, {72.501, 80, "3"},
      {90, 80, "3"},         {90.001, 100, "4"},  {112.5, 100, "4"},
      {112.501, 125, "5"},   {137.5, 125, "5"},   {137.501, 150, "6"},
      {175, 150, "6"},       {175.001, 200, "8"}, {176, 200, "8"},
      {224.9, 200, "8"},     {225, 250, "10"},    {230, 250, "10"},  // 4.6 steps: 5
      {1024.9, 1000, "40"},  {1025, 1050, "42"},
  };
  for (const Case& c : cases) {
    veskal::NominalSize size = veskal::NominalPipeSize(c.millimetres);
    // Diameters too small for a label count as fitting too, so a missing label does not signal
    // failure.
    EXPECT_TRUE(size.fits) << c.millimetres;
    EXPECT_DOUBLE_EQ(size.millimetres, c.nominal) << c.millimetres;
    if (c.inches) {
      ASSERT_TRUE(size.label.has_value()) << c.millimetres;
      EXPECT_EQ(*size.label, c.inches) << c.millimetres;
    } else {
      EXPECT_FALSE(size.label.has_value()) << c.millimetres;
    }
  }
}

TEST(VeskalValveSizes, ADiameterBeyondTheIntegersHasNoSize) {
  // 1e12 / 50 is 2e10 steps, above the 32-bit limit of 2147483647. 1e11 gives 2e9 steps but 4e9
  // inches, and 1e9 stays below the limit in both.
  EXPECT_FALSE(veskal::NominalPipeSize(1e12).fits);
  EXPECT_FALSE(veskal::NominalPipeSize(1e11).fits);  // the steps fit, the label (2 inches a step) not
  EXPECT_TRUE(veskal::NominalPipeSize(1e9).fits);
}

class VeskalValveRowSize : public ::testing::Test {
 protected:
  VeskalValveRowSize() {
    s_.tables = std::make_unique<veskal::ResultTables>();
    // A marker in each row shows afterwards whether sizing wrote a label or left it alone.
    for (auto& v : s_.tables->valves) v.SizeLabel = "kept";
  }
  // The flow (m3/s) that gives a diameter of d mm at velocity v.
  static float FlowFor(double millimetres, double velocity) {
    double metres = millimetres / 1000;
    // Flow is circle area times velocity, the inverse of the sizing under test: 80.002 mm at 1.5
    // m/s is about 0.00754 m3/s.
    return static_cast<float>(metres * metres * velocity * 3.14159274 / 4);
  }
  veskal::EngineState s_;
};

TEST_F(VeskalValveRowSize, TheFlowAndTheRowsVelocityGiveTheDiameter) {
  struct Case {
    double millimetres, velocity;
    float size;
    const char* label;
  };
  // Results are in metres. The diameters keep a small distance from the window bounds, so float
  // rounding of the flow cannot move them across. 4.5 mm has no label, so the marker stays.
  const Case cases[] = {{7.0 - 1e-4, 1.5, 0.006f, "1/8"}, {7.0 + 1e-3, 2.0, 0.008f, "1/4"},
                        {80.002, 1.5, 0.08f, "3"},        {174.99, 1.8, 0.15f, "6"},
                        {175.02, 1.8, 0.2f, "8"},         {4.5, 1.0, 0.0045f, "kept"}};
  int row = 0;
  for (const Case& c : cases) {
    // Sizing takes the velocity from the row, so it is set first. Each case has its own row, which
    // keeps the markers independent.
    s_.tables->valves[row].Velocity = static_cast<float>(c.velocity);
    EXPECT_FLOAT_EQ(veskal::SelectValveSize(s_, FlowFor(c.millimetres, c.velocity), row), c.size)
        << c.millimetres;
    EXPECT_EQ(s_.tables->valves[row].SizeLabel, c.label) << c.millimetres;
    ++row;
  }
}

TEST_F(VeskalValveRowSize, NoFlowNoVelocityOrNoRowGiveNoSizeAndKeepTheLabel) {
  s_.tables->valves[0].Velocity = 1.5f;
  EXPECT_EQ(veskal::SelectValveSize(s_, 0, 0), 0.0f);
  // A tiny positive flow counts as no flow.
  EXPECT_EQ(veskal::SelectValveSize(s_, 0.0000009f, 0), 0.0f);
  EXPECT_EQ(s_.tables->valves[0].SizeLabel, "kept");

  s_.tables->valves[1].Velocity = 0;
  EXPECT_EQ(veskal::SelectValveSize(s_, 0.01f, 1), 0.0f);
  s_.tables->valves[2].Velocity = -2;
  EXPECT_EQ(veskal::SelectValveSize(s_, 0.01f, 2), 0.0f);
  s_.tables->valves[3].Velocity = 1e-30f;  // a diameter of kilometres
  // The diameter is about 1e14 m, too large for a nominal size, and must end as 0.
  EXPECT_EQ(veskal::SelectValveSize(s_, 0.01f, 3), 0.0f);
  for (int row = 1; row <= 3; ++row) EXPECT_EQ(s_.tables->valves[row].SizeLabel, "kept") << row;

  // The spare row and beyond are no valves.
  s_.tables->valves[7].Velocity = 1.5f;
  // The row has a valid velocity, so only its index can be the reason for the 0.
  EXPECT_EQ(veskal::SelectValveSize(s_, 0.01f, 7), 0.0f);
  EXPECT_EQ(veskal::SelectValveSize(s_, 0.01f, 8), 0.0f);
  EXPECT_EQ(veskal::SelectValveSize(s_, 0.01f, -1), 0.0f);
  EXPECT_EQ(s_.tables->valves[7].SizeLabel, "kept");
}

}  // namespace
}  // namespace veskal_test
