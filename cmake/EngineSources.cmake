# ENGINE_SOURCES: the sources of the one library of src/ under PELLAMORE_ROOT,
# that is all of them but the programs' main files and the sanitizer's support,
# which every program takes itself.
file(GLOB_RECURSE ENGINE_SOURCES CONFIGURE_DEPENDS ${PELLAMORE_ROOT}/src/*.cpp)
list(FILTER ENGINE_SOURCES EXCLUDE REGEX "/src/(game/main|check/main|core/SanitizerSupport)\\.cpp$")
