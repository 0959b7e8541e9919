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
endfunction()
