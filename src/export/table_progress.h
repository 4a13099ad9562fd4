#pragma once
// Reports the rows handed on so far to an export's progress callback, now and then.

#include "export/export_outcome.h"

namespace scoralis {

class TableProgress {
  public:
    TableProgress(const ExportProgress& progress, long total) : progress_(progress), total_(total) {
        report();
    }
    void step() {
        if (++done_ % kEvery == 0)
            report();
    }
    void finish() {
        done_ = total_;
        report();
    }

  private:
    static constexpr long kEvery = 4096;
    void report() const {
        if (progress_)
            progress_(done_ < total_ ? done_ : total_, total_);
    }
    const ExportProgress& progress_;
    long total_;
    long done_ = 0;
};

}  // namespace scoralis
