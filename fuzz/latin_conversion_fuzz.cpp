// Feeds arbitrary bytes as a Latin-letter text through the Latin-to-Cyrillic
// conversion against a small dictionary, answering the word-choice questions from
// the input. The first byte picks the prompting, the output encoding and the answers.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/node.h"
#include "engine/recurse_info.h"
#include "engine/tree_dictionary.h"
#include "textio/latin_cyr.h"
#include "textio/latin_cyr_conversion.h"
#include "textio/word_prompt.h"
#include "textutil/cp1251.h"

namespace {

std::string ScratchPath(const char* name) {
    const char* dir = std::getenv("TMPDIR");
    return std::string(dir && *dir ? dir : "/tmp") + "/tolkara_fuzz_latin_" +
           std::to_string(getpid()) + "_" + name;
}

void LoadWords() {
    TreeDictionary* dictionary = TreeDictionary::GetInstance();
    RecurseInfo info(true);
    FormNode* form = new FormNode();
    form->SetMainForm(true);
    unsigned short ending = dictionary->GetEndingTable().AddNode(form);
    for (const char* word : {"софия", "жар", "йар", "шапка", "щом", "ще", "и", "я", "кс"}) {
        std::string text = tolkara::Utf8ToCp1251(word);
        Node* last = dictionary->GetRoot()->AddWord(text.c_str(), &info);
        WordNode* lemma = new WordNode();
        lemma->SetEndingIndex(ending);
        if (!last || !last->AddSubNode(lemma, &info))
            delete lemma;
    }
}

// Answers in turn from the input's own bytes: every kind of action, with texts.
class ByteAnswers : public WordChoicePrompt {
  public:
    ByteAnswers(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  protected:
    WordChoiceAction Ask(const WordChoiceView& view) override {
        if (view.Items.empty() || view.Caption.empty())
            std::abort();
        std::uint8_t b = size_ ? data_[pos_++ % size_] : 0;
        std::string text(reinterpret_cast<const char*>(data_), size_ < 8 ? size_ : 8);
        switch (b % 6) {
            case 0:
                return WordChoiceAction::Pressed(WordChoiceAction::Replace, text);
            case 1:
                return WordChoiceAction::Pressed(WordChoiceAction::Add, text);
            case 2:
                return WordChoiceAction::Pressed(WordChoiceAction::Ignore, view.ReplaceWith);
            case 3:
                return WordChoiceAction::Picked(static_cast<int>(b / 6) - 2);
            default:
                return {};
        }
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    LoadWords();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    static const std::string source = ScratchPath("in.txt");
    static const std::string destination = ScratchPath("out.txt");
    {
        std::ofstream file(source, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    ByteAnswers answers(data + 1, size - 1);
    LatinCyrConverter converter(static_cast<JConv::Type>((data[0] >> 1) % JConv::TypeCount),
                                (data[0] & 1) != 0, &answers);
    if (converter.Perform(source.c_str(), destination.c_str(), nullptr) != 0)
        std::abort();
    if (converter.Found + converter.Unknown > converter.Total)
        std::abort();

    // The readings of the input taken as one word.
    StringArray readings(100, 50);
    std::string word(reinterpret_cast<const char*>(data + 1), size - 1);
    AnalyzeWord(word.c_str(), readings);
    std::remove(source.c_str());
    std::remove(destination.c_str());
    return 0;
}
