#pragma once
// The writes of one save (the piece list, "savedData" and "savedTime") must
// reach the disk in one commit, so that a crash between two flushes can never
// leave a record beside the progress text of another save. While a
// FlushTogether is alive, flushSettings() only notes the request; the last
// FlushTogether to close makes the one flush.
class FlushTogether {
  public:
    FlushTogether();
    // Flushes when a flush was asked for inside, unless an exception is
    // leaving the save half done: then the writes stay pending.
    ~FlushTogether();
    FlushTogether(const FlushTogether&) = delete;
    FlushTogether& operator=(const FlushTogether&) = delete;

  private:
    int exceptionsAtStart;
};

// Flushes the live settings store now, or at the end of the open FlushTogether.
void flushSettings();
