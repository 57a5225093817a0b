#pragma once
// The floor of every analysis that reads its source through the tokenizer: the same
// tokenizer splits the text into the same tokens and the same buffered writer puts their
// bytes into the result (each line end as CR LF), with no dictionary and no word looked
// up. bench/compare-peers.sh times it beside the analyses.
#include "textio/jconv.h"

namespace tolkara::bench {

// Returns the analyses' result codes: 0 done, 2 the source cannot be read, 3 the
// destination cannot be written, with a message on stderr.
int TokenizeAndWrite(const char* source, const char* destination, JConv::Type in, JConv::Type out);

}  // namespace tolkara::bench
