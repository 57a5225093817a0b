#pragma once
// Writing the dictionary's tables in their stream layout, the exact counterpart of
// their readers (ReadDescriptions, ReadIndexGroups, the vowel string, AccentsArray::Read,
// WordInfoArray::ReadData). Counts that the layout cannot hold mark the output failed.
#include "dictstore/dict_output.h"

class AccentsArray;
class DescriptionArray;
class IndexGroupArray;
class WordInfoArray;

namespace tolkara {

// uint16 count; per description: code, short, long strings.
void WriteDescriptions(DictOutput& out, const DescriptionArray& table);
// uint16 count; per group: tag, uint16 member count, the members.
void WriteIndexGroups(DictOutput& out, const IndexGroupArray& table);
// One string.
void WriteVowels(DictOutput& out, const char* vowels);
// uint8 count (at most 255 sets); per set: uint8 number of accents, the accent bytes.
void WriteAccents(DictOutput& out, const AccentsArray& table);
// uint16 list count; per list: type byte, uint16 string count, strings; then uint16
// record count; per record: uint8 entry count, then (type byte, uint16 value) each.
void WriteWordInfo(DictOutput& out, const WordInfoArray& table);

}  // namespace tolkara
