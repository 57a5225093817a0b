cmake_minimum_required(VERSION 3.20)
# Writes a C++ source that holds one file's bytes as a constant array:
#   cmake -DSOURCE=<file> -DOUTPUT=<file.cpp> -DNAME=<identifier> -P embed_file.cmake
# defines `extern const unsigned char NAME[]` and `extern const unsigned long NAME_size`
# in namespace tolkara::embedded.
if(NOT SOURCE OR NOT OUTPUT OR NOT NAME)
  message(FATAL_ERROR "embed_file.cmake needs SOURCE, OUTPUT and NAME")
endif()
file(READ "${SOURCE}" hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE "${OUTPUT}.tmp"
     "// Generated from ${SOURCE}; do not edit.\n"
     "namespace tolkara::embedded {\n"
     "extern const unsigned char ${NAME}[];\n"
     "extern const unsigned long ${NAME}_size;\n"
     "const unsigned char ${NAME}[] = {${bytes}0};\n"
     "const unsigned long ${NAME}_size = ${size}UL;\n"
     "}  // namespace tolkara::embedded\n")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
