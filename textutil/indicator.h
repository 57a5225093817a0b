#pragma once

// Progress display that long work (decompression, loading, analyses) reports to.
// The desktop program shows it in a dialog, the command line on stderr, tests record it.
// A null text means "no text".
class Indicator {
  public:
    virtual ~Indicator() = default;
    virtual void Begin(const char* text) = 0;
    virtual void End(const char* text) = 0;
    virtual void DisplayText(const char* text) = 0;
    virtual void DisplayPercent(double percent) = 0;
    virtual void SetHeading(const char* text) = 0;
};
