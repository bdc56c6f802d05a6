/*
 * Registers template functions under paths and checks what loading, listing and instantiating give
 * back. Each test uses paths of its own, so registrations do not mix. Objects are told apart by
 * the name their template gives them.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::Resources;

namespace {

// The name is captured by value because the template runs later, when the argument may be gone.
Resources::Template Named(const std::string& name) {
  return [name](GameObject* parent) { return GameObject::Create(name, parent); };
}

class ResourcesTest : public EngineFixture {};

TEST_F(ResourcesTest, UnknownPathLogsAndYieldsNothing) {
  EXPECT_FALSE(Resources::Load("Test/Nowhere/Thing"));
  EXPECT_EQ(Resources::Instantiate("Test/Nowhere/Thing"), nullptr);
  EXPECT_TRUE(LoggedContaining("no template at Test/Nowhere/Thing"));
}

TEST_F(ResourcesTest, RealTemplateReplacesFallbackInEitherOrder) {
  // The last argument marks a fallback. A gets its fallback first and B gets it second, so neither
  // a plain overwrite nor keeping the first would pass both.
  Resources::Register("Test/Either/A", Named("fallbackA"), true);
  Resources::Register("Test/Either/A", Named("realA"));
  Resources::Register("Test/Either/B", Named("realB"));
  Resources::Register("Test/Either/B", Named("fallbackB"), true);

  EXPECT_EQ(Resources::Instantiate("Test/Either/A")->name, "realA");
  EXPECT_EQ(Resources::Instantiate("Test/Either/B")->name, "realB");
}

TEST_F(ResourcesTest, LoadAllListsTheFolderItselfInPathOrder) {
  Resources::Register("Test/Folder/Zed", Named("Zed"));
  Resources::Register("Test/Folder/Alpha", Named("Alpha"));
  Resources::Register("Test/Folder/Deeper/Inner", Named("Inner"));
  // Shares the text "Test/Folder" with the folder asked for, so a bare prefix match would wrongly
  // list it.
  Resources::Register("Test/FolderTwo/Other", Named("Other"));

  std::vector<std::string> paths;
  for (const auto& entry : Resources::LoadAll("Test/Folder")) paths.push_back(entry.path);

  EXPECT_EQ(paths, (std::vector<std::string>{"Test/Folder/Alpha", "Test/Folder/Zed"}));
}

TEST_F(ResourcesTest, InstantiatedObjectsCanBeCopied) {
  Resources::Register("Test/Copy/Box", Named("Box"));
  GameObject* parent = GameObject::Create("Parent");
  GameObject* original = Resources::Instantiate("Test/Copy/Box", parent);

  GameObject* copy = engine::Prefab::Instantiate(*original);

  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name, "Box");
  // The copy does not take over the original's parent.
  EXPECT_EQ(copy->parent(), nullptr);
  // This object came from Create and not from a template, so there is nothing to build a copy
  // from: null and a log line.
  EXPECT_EQ(engine::Prefab::Instantiate(*parent), nullptr);
  EXPECT_TRUE(LoggedContaining("cannot be copied"));
}

}  // namespace
