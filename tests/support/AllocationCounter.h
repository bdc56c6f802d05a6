#pragma once

// Counts the heap allocations (every operator new) made on the calling thread, so a test or a benchmark can
// tell whether a piece of work allocates. The program it is linked into gets counting operators new.
class AllocationCounter {
 public:
  static long count();
};
