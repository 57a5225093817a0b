#pragma once
// Loading the dictionary into the engine: the one built into the program, or a
// container file (or a folder of numbered blocks) named on the command line.
#include <string>

class Indicator;

namespace tolkara {

// Loads the dictionary: the embedded one when `path` is empty. False with a reason in
// `error` when the file cannot be read, is not a dictionary, is damaged or holds no
// words; nothing partly read is ever used.
bool LoadDictionary(const std::string& path, Indicator* indicator, std::string& error);

}  // namespace tolkara
