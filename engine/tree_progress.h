#pragma once
// Progress reporter of the tree reader: "Node %d of %d" and a percentage every step
// nodes.
class Indicator;

class TreeProgress {
  public:
    TreeProgress(Indicator* indicator, long total, long step);

    // One more node: reports when the index reaches a multiple of the step.
    void IncNodeIndex() {
        ++index_;
        if (indicator_ && index_ % step_ == 0)
            Report();
    }

    long GetTotal() const { return total_; }
    void SetTotal(long total) { total_ = total; }
    long GetIndex() const { return index_; }
    void SetIndex(long index) { index_ = index; }
    long GetStep() const { return step_; }
    const char* GetText() const { return text_; }

  private:
    void Report();

    Indicator* indicator_;
    long total_;
    long index_ = 0;
    long step_;
    char text_[81] = {};
};
