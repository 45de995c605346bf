# Headers nearly every source file of a target includes, compiled once per
# target; it shortens a full build (CI builds from scratch on two cores).
set(SALON_PCH_COMMON <algorithm> <cmath> <cstdint> <functional> <map> <memory> <optional> <string>
                     <string_view> <unordered_map> <utility> <vector>)
function(salon_precompile target)
  if(SALON_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} PRIVATE ${SALON_PCH_COMMON} ${ARGN})
  endif()
endfunction()
