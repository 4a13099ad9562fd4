#pragma once
// Makes one step of every save fail, as the system would refuse it, for as long as it lives.

#include "file/atomic_file.h"

namespace scoralis::testing {

inline SaveStep failingSaveStep = SaveStep::CreateTemporary;

inline bool failAtFailingSaveStep(SaveStep step) {
    return step == failingSaveStep;
}

struct FaultHookGuard {
    explicit FaultHookGuard(SaveStep step) {
        failingSaveStep = step;
        setSaveFaultHookForTesting(failAtFailingSaveStep);
    }
    ~FaultHookGuard() { setSaveFaultHookForTesting(nullptr); }
    FaultHookGuard(const FaultHookGuard&) = delete;
    FaultHookGuard& operator=(const FaultHookGuard&) = delete;
};

}  // namespace scoralis::testing
