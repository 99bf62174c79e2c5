# The web build's libraries: built by scripts/web-deps into its cache, found through
# CMAKE_PREFIX_PATH / CMAKE_FIND_ROOT_PATH (scripts/web-build passes both). The header-only ones
# are plain include folders there.
find_package(SDL2 REQUIRED CONFIG)
# SDL2_image decodes PNG and JPEG with its bundled stb_image, yet its package still asks for the
# system libraries unless targets of their names exist: empty ones stand in.
foreach(decoder JPEG PNG)
  add_library(${decoder}::${decoder} INTERFACE IMPORTED)
endforeach()
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(box2d REQUIRED CONFIG)
find_package(pugixml REQUIRED CONFIG)
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(Freetype REQUIRED CONFIG NAMES freetype)

# A static SDL build names its target SDL2::SDL2-static; the game links SDL2::SDL2 everywhere.
foreach(library SDL2 SDL2_image SDL2_mixer SDL2_ttf)
  if(NOT TARGET ${library}::${library} AND TARGET ${library}::${library}-static)
    add_library(${library}::${library} INTERFACE IMPORTED)
    set_target_properties(${library}::${library} PROPERTIES INTERFACE_LINK_LIBRARIES ${library}::${library}-static)
  endif()
endforeach()

foreach(header_only nlohmann_json::nlohmann_json CLI11::CLI11)
  add_library(${header_only} INTERFACE IMPORTED)
endforeach()

# A browser has no fonts to search: the page's file system holds a Latin font and a CJK one.
set(VORN_WEB_FONT_FILES /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    /usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf CACHE STRING "The fonts bundled with the web build")
set(VORN_WEB_FONTS)
foreach(file ${VORN_WEB_FONT_FILES})
  get_filename_component(name ${file} NAME)
  list(APPEND VORN_WEB_FONTS /fonts/${name})
endforeach()
list(JOIN VORN_WEB_FONTS ":" fonts)
add_library(vorn_font_search INTERFACE)
target_compile_definitions(vorn_font_search INTERFACE VORN_BUNDLED_FONTS="${fonts}")
