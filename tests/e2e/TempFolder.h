#pragma once
// The end-to-end flows use the tests' shared temp folder.
#include "support/TempFolder.h"
