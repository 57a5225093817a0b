# Writes a C++ source that holds the dictionary blocks of a folder (files named 1, 2,
# 3, ...: the block index and the data blocks) as constant arrays.
#   cmake -DBLOCKS_DIR=<folder> -DOUTPUT=<file.cpp> -P embed_blocks.cmake
if(NOT BLOCKS_DIR OR NOT OUTPUT)
  message(FATAL_ERROR "embed_blocks.cmake needs BLOCKS_DIR and OUTPUT")
endif()
if(NOT EXISTS "${BLOCKS_DIR}/1")
  message(FATAL_ERROR "${BLOCKS_DIR}: no block index (file 1)")
endif()

set(body "")
set(table "")
set(number 1)
while(EXISTS "${BLOCKS_DIR}/${number}")
  file(READ "${BLOCKS_DIR}/${number}" hex HEX)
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
"// Generated from ${BLOCKS_DIR} by embed_blocks.cmake; do not edit.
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
