# Command-line checks of dictbuild: help, the development container byte for byte,
# block output, errors that name file and line, and nothing half-written on failure.
# Run as: cmake -DDICTBUILD=<exe> -DFIXTURES=<dir> -DWORK=<dir> -P dictbuild_cli.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(dev_tables "${FIXTURES}/dictbuild/dev_tables.txt")
set(dev_entries "${FIXTURES}/dictbuild/dev_entries.txt")

function(run expected_code)
  execute_process(COMMAND "${DICTBUILD}" ${ARGN}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code STREQUAL expected_code)
    message(FATAL_ERROR "dictbuild ${ARGN}: exit ${code}, expected ${expected_code}\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect text pattern)
  if(NOT text MATCHES "${pattern}")
    message(FATAL_ERROR "expected '${pattern}' in:\n${text}")
  endif()
endfunction()

# Help.
run(0 --help)
expect("${out}" "Usage: dictbuild")

# The development container, byte for byte.
run(0 --flags 08 --uncompressed "${dev_tables}" "${dev_entries}" -o "${WORK}/dev.dict")
expect("${out}" "Lemmas: +1")
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK}/dev.dict"
                        "${FIXTURES}/dictbuild/dev_container.bin" RESULT_VARIABLE differ)
if(differ)
  message(FATAL_ERROR "dev.dict differs from the development container")
endif()

# Blocks: index "1" and data blocks whose bytes concatenate to the container.
run(0 -q "${dev_tables}" "${dev_entries}" -o "${WORK}/devc.dict" --blocks "${WORK}/blocks"
    --block-size 40)
file(READ "${WORK}/devc.dict" whole HEX)
file(READ "${WORK}/blocks/1" index HEX)
string(LENGTH "${whole}" hexlen)
math(EXPR size "${hexlen} / 2")
math(EXPR last "${size} - 40")
math(EXPR lo "${last} % 256")
math(EXPR hi "${last} / 256")
string(SUBSTRING "${index}" 0 4 count)
if(NOT count STREQUAL "0200")
  message(FATAL_ERROR "block index ${index}: expected two blocks")
endif()
file(READ "${WORK}/blocks/2" b2 HEX)
file(READ "${WORK}/blocks/3" b3 HEX)
if(NOT "${b2}${b3}" STREQUAL "${whole}")
  message(FATAL_ERROR "the blocks do not add up to the container")
endif()
if(EXISTS "${WORK}/blocks/4")
  message(FATAL_ERROR "a third data block was written")
endif()

# Errors name the file and line; an existing output stays as it was.
file(WRITE "${WORK}/old.dict" "old")
file(WRITE "${WORK}/bad_entries.txt" "L\tстол\t-\nF\tстол\tX\t-\t-\tM\n")
run(1 "${dev_tables}" "${WORK}/bad_entries.txt" -o "${WORK}/old.dict")
expect("${err}" "bad_entries.txt:2: form \"стол\": unknown form description code \"X\"")
file(READ "${WORK}/old.dict" kept)
if(NOT kept STREQUAL "old")
  message(FATAL_ERROR "a failed build changed the output file")
endif()
file(GLOB leftovers "${WORK}/old.dict.tmp-*")
if(leftovers)
  message(FATAL_ERROR "temporary files left: ${leftovers}")
endif()

# A binary file is refused, naming its line.
string(ASCII 1 ctrl)
file(WRITE "${WORK}/binary.txt" "L\tа\t-\nF\tа${ctrl}\t-\t-\t-\tM\n")
run(1 "${dev_tables}" "${WORK}/binary.txt" -o "${WORK}/x.dict")
expect("${err}" "binary.txt:2: control character")
if(EXISTS "${WORK}/x.dict")
  message(FATAL_ERROR "output written despite the error")
endif()

# Usage errors and missing files.
run(2 "${dev_tables}" "${dev_entries}")
expect("${err}" "give the output file with -o")
run(2 --frobnicate)
run(2 --block-size 8 "${dev_tables}" "${dev_entries}" -o "${WORK}/y.dict")
run(1 "${WORK}/missing.txt" "${dev_entries}" -o "${WORK}/y.dict")
expect("${err}" "cannot open .*missing.txt")
