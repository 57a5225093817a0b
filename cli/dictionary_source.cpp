/*
 * Picks where the dictionary blocks come from: the embedded blocks for an empty path, a folder of
 * blocks for a directory, or else a container file. It then has the engine's single TreeDictionary
 * read them. Any failure leaves the dictionary cleared and an error that names the source.
 */
#include "cli/dictionary_source.h"

#include <sys/stat.h>

#include <memory>

#include "cli/embedded_dictionary.h"
#include "dictstore/block_provider.h"
#include "dictstore/dict_input_base.h"
#include "dictstore/dictionary_loader.h"
#include "engine/tree_dictionary.h"

namespace tolkara {

bool LoadDictionary(const std::string& path, Indicator* indicator, std::string& error) {
    std::unique_ptr<BlockProvider> provider;
    const std::string name = path.empty() ? std::string("the built-in dictionary") : path;
    if (path.empty()) {
        provider = std::make_unique<EmbeddedBlockProvider>();
    } else {
        struct stat info {};
        // A path that stat cannot read goes to the container reader, whose error is then reported.
        if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
            provider = std::make_unique<DirectoryBlockProvider>(path);
        } else {
            auto file = std::make_unique<ContainerFileProvider>(path);
            if (!file->IsOpen()) {
                // The reader's reason names the file already.
                error = file->GetErrorText();
                // rfind at position 0 tests for a prefix: for path "a.bin", "cannot open" becomes
                // "a.bin: cannot open", while a reason already starting with "a.bin" stays as it
                // is.
                if (error.rfind(path, 0) != 0)
                    error = path + ": " + error;
                return false;
            }
            provider = std::move(file);
        }
    }

    TreeDictionary& dict = *TreeDictionary::GetInstance();
    dict.SetCallerAlphabetBase(0xC0);
    std::string reason;
    dict.SetIndicator(indicator);
    const LoadStatus status = tolkara::LoadDictionary(
        *provider, indicator, [&dict](DictInputBase& in) { dict.ReadFile(in); }, &reason);
    // Cleared so the dictionary keeps no pointer to the indicator, which the caller owns and may
    // destroy after this returns.
    dict.SetIndicator(nullptr);
    if (status != LoadStatus::kOk) {
        dict.Clear();
        if (status == LoadStatus::kNoDictionary && reason.empty())
            reason = "no dictionary blocks";
        error = name + ": " + (reason.empty() ? std::string("cannot be loaded") : reason);
        return false;
    }
    if (!dict.HasNodes()) {
        error = name + ": the dictionary holds no words";
        return false;
    }
    return true;
}

}  // namespace tolkara
