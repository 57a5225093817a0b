#pragma once
// Writing the node trees and the whole dictionary stream.
//
// A tree is written as node records in pre-order: the root record (level 0, type 3),
// then every node as (level, type, data) with its depth as level (1 for the top
// nodes), then the end byte 0xFF. Word and form nodes carry their data bytes when
// the header's flags say so, exactly as the reader expects.
#include <cstdint>

#include "dictstore/dict_output.h"
#include "dictstore/file_header.h"

class AccentsArray;
class DescriptionArray;
class IndexGroupArray;
class Node;
class NodeArray;
class RootNode;
class WordInfoArray;

namespace tolkara {

// Writes one tree whose top-level nodes are `first` and its following siblings
// (null: an empty tree). Returns the number of records, the root record included.
std::uint32_t WriteTree(DictOutput& out, const Node* first, const FileHeader& header);

// Sections 8 and 9: the uint32 record count and the word tree.
void WriteWordTree(DictOutput& out, const RootNode& root, const FileHeader& header);
// Sections 10 and 11: the uint32 record count, the uint16 tree count and the trees.
void WriteEndingTable(DictOutput& out, const NodeArray& table, const FileHeader& header);

// Everything a dictionary stream is made of. Tables that the header's flags leave
// out may be null.
struct DictionaryParts {
    FileHeader header;
    const DescriptionArray* wordDescriptions = nullptr;
    const DescriptionArray* formDescriptions = nullptr;
    const DescriptionArray* rarityDescriptions = nullptr;
    const IndexGroupArray* indexGroups = nullptr;
    const char* vowels = nullptr;
    const AccentsArray* accents = nullptr;
    const RootNode* root = nullptr;
    const NodeArray* endings = nullptr;
    const WordInfoArray* wordInfo = nullptr;
};

// The dictionary stream (what follows the header) with its sections in order, each
// only when its flag is set. False when something could not be represented (the
// output is then incomplete) or a table the flags ask for is missing.
bool WriteDictionaryStream(DictOutput& out, const DictionaryParts& parts);

}  // namespace tolkara
