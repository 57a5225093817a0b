#pragma once
// The engine's one tree traversal: the visiting order of Node::Walk, with a stack that
// grows as deep as the tree goes.
#include <vector>

#include "engine/node.h"

namespace tolkara {
namespace detail {

// Pre-order traversal of start, its descendants and its following siblings, in the
// order Walk visits them. visit(node, depth) returns false to stop early.
template <class Visit>
bool Preorder(Node* start, RecurseInfo* info, int depth, Visit visit) {
    std::vector<Node*> stack;
    stack.reserve(128);
    Node* node = start;
    bool fresh = true;
    while (node) {
        if (fresh && !visit(node, depth))
            return false;
        Node* sub = fresh ? node->GetSubNode(info) : nullptr;
        if (sub) {
            stack.push_back(node);
            ++depth;
            node = sub;
            fresh = true;
        } else if (Node* next = node->GetNextNode(info)) {
            node = next;
            fresh = true;
        } else if (!stack.empty()) {
            node = stack.back();
            stack.pop_back();
            --depth;
            fresh = false;
        } else {
            node = nullptr;
        }
    }
    return true;
}

}  // namespace detail
}  // namespace tolkara
