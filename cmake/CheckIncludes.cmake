# cmake -DSOURCE_DIR=DIR -DSTAMP=FILE -P CheckIncludes.cmake
# Fails when a file under DIR includes a path with a ".." part: such a path reaches past the
# include folders that keep each layer to its own headers and those of the libraries it links.
# Writes STAMP when every file passes.
file(GLOB_RECURSE files "${SOURCE_DIR}/*.cpp" "${SOURCE_DIR}/*.hpp" "${SOURCE_DIR}/*.h"
     "${SOURCE_DIR}/*.cc" "${SOURCE_DIR}/*.inl" "${SOURCE_DIR}/*.in")
set(found "")
foreach(file IN LISTS files)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\.")
  foreach(line IN LISTS lines)
    file(RELATIVE_PATH name "${SOURCE_DIR}" "${file}")
    string(STRIP "${line}" line)
    string(APPEND found "\n  ${name}: ${line}")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "Includes with a \"..\" part bypass the layers' include folders; "
                      "name the header from its library's folder instead:${found}")
endif()
file(TOUCH "${STAMP}")
