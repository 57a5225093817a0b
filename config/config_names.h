#pragma once
// Names of the two settings stores. The shell keeps its sections in the first,
// the analyses keep theirs in its "Analyze" subkey.

extern const char _ConfigName[];
extern const char _AnalyzeConfigName[];
