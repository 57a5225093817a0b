cmake_minimum_required(VERSION 3.20)
# Writes a C++ source that holds a dictionary's blocks as constant arrays. SOURCE is
# either a folder of blocks (files named 1, 2, 3, ...: the block index and the data
# blocks) or one container file, which becomes data block 2 under an index naming it.
#   cmake -DSOURCE=<folder or file> -DOUTPUT=<file.cpp> -P embed_blocks.cmake
if(NOT SOURCE OR NOT OUTPUT)
  message(FATAL_ERROR "embed_blocks.cmake needs SOURCE and OUTPUT")
endif()
if(NOT EXISTS "${SOURCE}")
  message(FATAL_ERROR "${SOURCE}: no such dictionary")
endif()

set(body "")
set(table "")
set(number 1)
set(single_file FALSE)
if(NOT IS_DIRECTORY "${SOURCE}")
  # The index of one block: int16 count 1, uint32 length, little-endian.
  set(single_file TRUE)
  file(SIZE "${SOURCE}" length)
  set(index "0x01,0x00,")
  foreach(shift 0 8 16 24)
    math(EXPR byte "(${length} >> ${shift}) & 255" OUTPUT_FORMAT HEXADECIMAL)
    string(APPEND index "${byte},")
  endforeach()
  string(APPEND body "const unsigned char kBlock1[] = {${index}};\n")
  string(APPEND table "    {1, kBlock1, 6UL},\n")
  set(number 2)
elseif(NOT EXISTS "${SOURCE}/1")
  message(FATAL_ERROR "${SOURCE}: no block index (file 1)")
endif()

while(TRUE)
  if(single_file)
    if(number GREATER 2)
      break()
    endif()
    set(block_file "${SOURCE}")
  else()
    set(block_file "${SOURCE}/${number}")
    if(NOT EXISTS "${block_file}")
      break()
    endif()
  endif()
  file(READ "${block_file}" hex HEX)
  string(LENGTH "${hex}" hexLength)
  math(EXPR size "${hexLength} / 2")
  if(size EQUAL 0)
    string(APPEND body "const unsigned char kBlock${number}[1] = {0};\n")
  else()
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    # Keep the lines of the generated file short.
    string(REGEX REPLACE "((0x..,){24})" "\\1\n" bytes "${bytes}")
    string(APPEND body "const unsigned char kBlock${number}[] = {\n${bytes}};\n")
  endif()
  string(APPEND table "    {${number}, kBlock${number}, ${size}UL},\n")
  math(EXPR number "${number} + 1")
endwhile()

file(WRITE "${OUTPUT}.tmp"
"// Generated from ${SOURCE} by embed_blocks.cmake; do not edit.
#include \"cli/embedded_dictionary.h\"

namespace tolkara {
namespace {
${body}
const EmbeddedBlock kBlocks[] = {
${table}};
}  // namespace

const EmbeddedBlock* EmbeddedBlocks(std::size_t& count) {
    count = sizeof kBlocks / sizeof kBlocks[0];
    return kBlocks;
}

}  // namespace tolkara
")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
