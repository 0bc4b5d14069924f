# All of these are Debian packages; scripts/setup lists them.
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(TYPE REQUIRED IMPORTED_TARGET freetype2 harfbuzz)
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(SYSTEM REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 egl openal fontconfig sqlite3)
pkg_check_modules(FLUIDSYNTH REQUIRED fluidsynth)

set(ENGINE_LIBRARIES PkgConfig::TYPE PkgConfig::PUGIXML)
foreach(name unibreak mbedcrypto Recast Detour)
  find_library(${name}_LIBRARY ${name} REQUIRED)
  list(APPEND ENGINE_LIBRARIES ${${name}_LIBRARY})
endforeach()
set(PLATFORM_LIBRARIES PkgConfig::SYSTEM)
