# vorn_header_check(TARGET FOLDERS dir... LIBRARIES lib...)
# Builds one generated source per header of the folders (relative to the project root), each
# including only that header, so a header that compiles only after another one breaks the build.
# LIBRARIES give the include paths the headers need.
function(vorn_header_check target)
  cmake_parse_arguments(PARSE_ARGV 1 CHECK "" "" "FOLDERS;LIBRARIES")
  set(sources)
  foreach(folder ${CHECK_FOLDERS})
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${folder}/*.h)
    foreach(header ${headers})
      set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}/${header}.cpp)
      file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
      list(APPEND sources ${source})
    endforeach()
  endforeach()
  add_library(${target} OBJECT ${sources})
  target_link_libraries(${target} PRIVATE ${CHECK_LIBRARIES})
  vorn_warnings(${target})
endfunction()
