# Precompiled headers: the standard and maths headers that nearly every file includes are parsed once per
# target instead of once per file (about 0.7 s a file). Only third-party headers go in, so what a file may
# include is still decided by its include roots. <string> and <memory> (and so the test frameworks and the
# JSON library) stay out: GCC 12 loses their system-header status when they come from a precompiled header
# and then reports its known false -Warray-bounds in std::string's inlined copies.
# ccache does not cache a file compiled with a precompiled header unless it is told to be lenient, so a
# build folder with a compiler launcher keeps the plain compile (its cache makes it fast anyway).
if(CMAKE_CXX_COMPILER_LAUNCHER)
  set(kw_pch_default OFF)
else()
  set(kw_pch_default ON)
endif()
option(KW_PCH "Precompile the common third-party headers of each target" ${kw_pch_default})

set(KW_PCH_HEADERS <algorithm> <array> <functional> <map> <optional> <unordered_map> <vector> <glm/glm.hpp>
                   <glm/gtc/quaternion.hpp>)

function(kw_precompile target)
  if(KW_PCH)
    target_precompile_headers(${target} PRIVATE ${KW_PCH_HEADERS})
  endif()
endfunction()
