# er_include_root(TARGET PATH...) gives TARGET a public include folder that holds only the named
# folders (or single headers) of src/, as links: e.g. "runtime" or "app/headless". A library's users then see
# its own headers and those of the libraries it links, nothing else: a file in src/runtime that
# includes "game/..." does not compile.
function(er_include_root target)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  foreach(folder IN LISTS ARGN)
    set(link ${root}/${folder})
    get_filename_component(parent ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT IS_SYMLINK ${link})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${link} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
  add_dependencies(${target} er_include_check)
endfunction()

# Every build checks that no file in src/ includes a path with a ".." part (cmake/CheckIncludes.cmake):
# run when a file of src/ changes, before any library that has an include root compiles.
file(GLOB_RECURSE er_include_checked CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*)
set(er_include_stamp ${CMAKE_BINARY_DIR}/include-check.stamp)
add_custom_command(
  OUTPUT ${er_include_stamp}
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}/src -DSTAMP=${er_include_stamp} -P
          ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake
  DEPENDS ${er_include_checked} ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake
  COMMENT "Checking that no include in src/ has a \"..\" part"
  VERBATIM)
add_custom_target(er_include_check ALL DEPENDS ${er_include_stamp})
