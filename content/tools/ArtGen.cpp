// The content build's painter: writes every sprite of the game (and two contact sheets) into the folder
// it is given. Fails the build when a picture cannot be written.
#include <iostream>

#include "content/builders/art/ArtBuild.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: artgen SPRITE_FOLDER\n";
    return 2;
  }
  return art::ArtBuild::WriteAll(argv[1]) ? 0 : 1;
}
