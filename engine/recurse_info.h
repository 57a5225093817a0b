#pragma once
// Context handed through node operations that may follow links.
class TreeProgress;

struct RecurseInfo {
    RecurseInfo() = default;
    explicit RecurseInfo(bool expand, TreeProgress* progress = nullptr)
        : Expand(expand), Progress(progress) {}

    // One more node for the progress reporter, if there is one.
    void IncNodeIndex();

    // Set: a word node's sub-node is its ending tree.
    bool Expand = false;
    // Progress reporter while reading or numbering; may be null.
    TreeProgress* Progress = nullptr;
};
