#include "engine/tree_progress.h"

#include <cstdio>

#include "engine/recurse_info.h"
#include "textutil/indicator.h"

TreeProgress::TreeProgress(Indicator* indicator, long total, long step)
    : indicator_(indicator), total_(total), step_(step > 0 ? step : 1) {}

void TreeProgress::Report() {
    std::snprintf(text_, sizeof text_, "Node %ld of %ld", index_, total_);
    indicator_->DisplayText(text_);
    if (total_ > 0)
        indicator_->DisplayPercent(static_cast<double>(index_) * 100.0 /
                                   static_cast<double>(total_));
}

void RecurseInfo::IncNodeIndex() {
    if (Progress)
        Progress->IncNodeIndex();
}
