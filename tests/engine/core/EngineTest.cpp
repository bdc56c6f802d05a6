/*
 * Adds one system per listed phase, runs a single frame and compares the order in which they
 * reported with the order of the table.
 */
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineFixture.h"

using namespace engine;

namespace {

using EngineTest = EngineFixture;

// Systems plugged in in the reverse order still run in the frame's order.
TEST_F(EngineTest, SystemsRunInTheFramesOrderWhateverTheirFirstUse) {
  const std::vector<std::pair<EnginePhase, std::string>> frameOrder = {
      {EnginePhase::Host, "host"},     {EnginePhase::Pointer, "pointer"}, {EnginePhase::Web, "web"},
      {EnginePhase::Tweens, "tweens"}, {EnginePhase::Layout, "layout"},   {EnginePhase::Render, "render"},
  };
  std::vector<std::string> ran;
  std::vector<int> ids;
  // Each system keeps its own copy of the name but writes to the shared list by reference.
  for (auto it = frameOrder.rbegin(); it != frameOrder.rend(); ++it)
    ids.push_back(Engine::AddSystem(it->first, [&ran, name = it->second] { ran.push_back(name); }));
  Frames(1);
  // The systems refer to a local of this test, so they must be gone before it returns, or a later
  // frame would write to a dead list.
  for (int id : ids) Engine::RemoveSystem(id);
  std::vector<std::string> expected;
  for (const auto& [phase, name] : frameOrder) expected.push_back(name);
  EXPECT_EQ(ran, expected);
}

}  // namespace
