/*
 * Serialises the builder's node trees and the complete dictionary stream into a DictOutput.
 * WriteRecord encodes one node, and WriteTree walks one tree in pre-order and closes it with 0xFF.
 * WriteWordTree and WriteEndingTable stage their trees in a separate buffer so that the uint32
 * record count can be written ahead of them. WriteDictionaryStream emits the sections in order,
 * each gated by the header flags. Anything that cannot be represented marks the output as failed
 * rather than stopping the write at once.
 */
#include "tools/dictbuild/tree_writer.h"

#include <cstring>
#include <utility>
#include <vector>

#include "dictstore/description.h"
#include "dictstore/table_writer.h"
#include "engine/node.h"
#include "engine/node_array.h"

namespace tolkara {
namespace {

constexpr unsigned char kEndByte = 0xFF;

// Each record starts with the depth byte and the type byte; what follows depends on the type, and
// word and form data bytes appear only when the header flags include them.
void WriteRecord(DictOutput& out, const Node& node, unsigned depth, const FileHeader& header) {
    out.Put(static_cast<unsigned char>(depth));
    out.Put(static_cast<unsigned char>(node.GetType()));
    switch (node.GetType()) {
        case Node::kLetterNode:
            out.Put(static_cast<unsigned char>(static_cast<const LetterNode&>(node).GetLetter()));
            break;
        case Node::kWordNode: {
            const auto& word = static_cast<const WordNode&>(node);
            if (header.HasWordData()) {
                unsigned char data[4];
                word.GetRecordData(data);
                out.Write(data, sizeof data);
            }
            out.WriteNumber(word.GetEndingIndex());
            break;
        }
        case Node::kFormNode:
            if (header.HasFormData()) {
                unsigned char data[5];
                static_cast<const FormNode&>(node).GetRecordData(data);
                out.Write(data, sizeof data);
            }
            break;
        case Node::kChainNode: {
            const char* letters = static_cast<const ChainNode&>(node).GetLetters();
            std::size_t n = letters ? std::strlen(letters) : 0;
            // A chain's letter count is a single byte, so a longer chain marks the output as
            // failed and is cut to its first 255 letters.
            if (n > 255) {
                out.Fail();
                n = 255;
            }
            out.Put(static_cast<unsigned char>(n));
            out.Write(letters, n);
            break;
        }
        default:
            out.Fail();  // no record form for this node type
            break;
    }
}

}  // namespace

std::uint32_t WriteTree(DictOutput& out, const Node* first, const FileHeader& header) {
    out.Put(0);
    out.Put(Node::kRootNode);
    std::uint32_t records = 1;
    // Pre-order without recursion: a node, its children, then its next sibling.
    std::vector<std::pair<const Node*, unsigned>> stack;
    if (first)
        stack.emplace_back(first, 1);
    while (!stack.empty()) {
        auto [node, depth] = stack.back();
        stack.pop_back();
        // Depth 255 would be read as the end byte, so the walk stops there and the output is
        // marked as failed.
        if (depth >= kEndByte) {
            out.Fail();  // the level byte cannot say this depth
            break;
        }
        WriteRecord(out, *node, depth, header);
        ++records;
        if (const Node* next = node->GetNextNode(nullptr))
            stack.emplace_back(next, depth);
        if (const Node* sub = node->GetSubNode(nullptr))
            stack.emplace_back(sub, depth + 1);
    }
    out.Put(kEndByte);
    return records;
}

void WriteWordTree(DictOutput& out, const RootNode& root, const FileHeader& header) {
    DictOutput tree;
    std::uint32_t records = WriteTree(tree, root.GetSubNode(nullptr), header);
    out.WriteLong(records);
    out.Append(tree);
    if (!tree.Ok())
        out.Fail();
}

void WriteEndingTable(DictOutput& out, const NodeArray& table, const FileHeader& header) {
    DictOutput trees;
    std::uint32_t records = 0;
    trees.WriteNumber(table.GetCount());
    // Each tree adds its own root record, so the total is the sum over all trees and includes one
    // root record per tree.
    for (unsigned short i = 0; i < table.GetCount(); ++i) {
        records += WriteTree(trees, table.Get(i), header);
    }
    out.WriteLong(records);
    out.Append(trees);
    if (!trees.Ok())
        out.Fail();
}

bool WriteDictionaryStream(DictOutput& out, const DictionaryParts& parts) {
    const FileHeader& h = parts.header;
    // root and endings are needed whatever the flags say; the four description tables are checked
    // together before any of them is written.
    if (!parts.root || !parts.endings)
        return false;
    if (h.HasTables()) {
        if (!parts.wordDescriptions || !parts.formDescriptions || !parts.rarityDescriptions ||
            !parts.indexGroups) {
            return false;
        }
        WriteDescriptions(out, *parts.wordDescriptions);
        WriteDescriptions(out, *parts.formDescriptions);
        WriteDescriptions(out, *parts.rarityDescriptions);
        if (h.HasObsoleteDescriptions())
            out.WriteNumber(0);  // read and discarded
        WriteIndexGroups(out, *parts.indexGroups);
        WriteVowels(out, parts.vowels);
    }
    if (h.HasAccents()) {
        if (!parts.accents)
            return false;
        WriteAccents(out, *parts.accents);
    }
    WriteWordTree(out, *parts.root, h);
    WriteEndingTable(out, *parts.endings, h);
    if (h.HasWordInfo()) {
        if (!parts.wordInfo)
            return false;
        WriteWordInfo(out, *parts.wordInfo);
    }
    return out.Ok();
}

}  // namespace tolkara
