// The content build's painter: writes every sprite of the game (and two contact sheets) into the folder
// it is given. Fails the build when a picture cannot be written.
#include "content/builders/art/ArtBuild.h"
#include "content/tools/ToolArguments.h"

int main(int argc, char** argv) {
  if (!ToolArguments::Valid(argc, argv, 1, "artgen SPRITE_FOLDER")) return ToolArguments::kUsageError;
  return art::ArtBuild::WriteAll(argv[1]) ? 0 : 1;
}
