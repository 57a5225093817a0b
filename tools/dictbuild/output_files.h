#pragma once
// Writing the builder's output so that nothing half-written is ever left behind:
// every file is written to a temporary file beside it and renamed into place.
#include <string>
#include <vector>

namespace tolkara {

// Writes bytes to path through a temporary file in the same folder and rename.
bool WriteFileAtomically(const std::string& path, const std::vector<unsigned char>& bytes,
                         std::string* error);

// Writes the block index as file "1" and the data blocks as "2", "3", ... into a
// folder (created when missing), each file atomically; numbered files left from an
// earlier, longer split are removed.
bool WriteBlockFiles(const std::string& directory, const std::vector<unsigned char>& index,
                     const std::vector<std::vector<unsigned char>>& blocks, std::string* error);

}  // namespace tolkara
