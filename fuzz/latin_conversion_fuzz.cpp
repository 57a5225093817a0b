// Feeds arbitrary bytes as a Latin-letter text through the Latin-to-Cyrillic
// conversion against a small dictionary, answering the word-choice questions from
// the input. The first byte picks the prompting, the output encoding and the answers.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "engine/node.h"
#include "engine/recurse_info.h"
#include "engine/tree_dictionary.h"
#include "textio/latin_cyr.h"
#include "textio/latin_cyr_conversion.h"
#include "textio/source_reader.h"
#include "textio/word_prompt.h"
#include "textutil/cp1251.h"

namespace {

// Fills the engine's shared dictionary instance: one ending-table entry, a main form, is shared by
// every word; each word's letters go into the tree, and a lemma pointing at that ending hangs
// below the word's last node.
void LoadWords() {
    TreeDictionary* dictionary = TreeDictionary::GetInstance();
    RecurseInfo info(true);
    FormNode* form = new FormNode();
    form->SetMainForm(true);
    unsigned short ending = dictionary->GetEndingTable().AddNode(form);
    for (const char* word : {"софия", "жар", "йар", "шапка", "щом", "ще", "и", "я", "кс"}) {
        // The literals are UTF-8 in the source; the tree files words in code page 1251.
        std::string text = tolkara::Utf8ToCp1251(word);
        Node* last = dictionary->GetRoot()->AddWord(text.c_str(), &info);
        WordNode* lemma = new WordNode();
        lemma->SetEndingIndex(ending);
        // A lemma the tree did not take is deleted here; one it took is not.
        if (!last || !last->AddSubNode(lemma, &info))
            delete lemma;
    }
}

// Answers in turn from the input's own bytes: every kind of action, with texts.
class ByteAnswers : public WordChoicePrompt {
  public:
    ByteAnswers(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  protected:
    // Aborts if asked with no items or no caption; otherwise the next input byte, cycling through
    // the input, picks the answer by b % 6. For example, b = 9 gives 3, a pick of index 9 / 6 - 2
    // = -1; remainders 4 and 5 give a default action.
    WordChoiceAction Ask(const WordChoiceView& view) override {
        if (view.Items.empty() || view.Caption.empty())
            std::abort();
        // With an empty input every answer comes from b = 0, a Replace.
        std::uint8_t b = size_ ? data_[pos_++ % size_] : 0;
        // Replace and Add carry the input's first eight bytes, or fewer if it is shorter, as the
        // typed text.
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

// Runs once before any input, so every run converts against the same words.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    LoadWords();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    // Byte 0 is the control byte; the rest is both the text converted and the source of the
    // answers.
    std::istringstream in(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    std::ostringstream out;
    // Byte 0 is split: bits 4 and up pick the reading encoding, bits 1 and up the output one, and
    // bit 0 is the converter's first flag. For example, 0x25 gives types 2 % TypeCount and 18 %
    // TypeCount, with the flag set.
    tolkara::SourceReader reader(in, static_cast<JConv::Type>((data[0] >> 4) % JConv::TypeCount));
    JConv output(JConv::WinCyr, static_cast<JConv::Type>((data[0] >> 1) % JConv::TypeCount));
    output.Out = &out;
    ByteAnswers answers(data + 1, size - 1);
    LatinCyrConverter converter((data[0] & 1) != 0, &answers);
    converter.Convert(reader, output, static_cast<std::int64_t>(size - 1), nullptr);
    // A failed output stream, or more found plus unknown words than the total counted, aborts so
    // that the fuzzer reports it.
    if (!out)
        std::abort();
    if (converter.Found + converter.Unknown > converter.Total)
        std::abort();

    // The readings of the input taken as one word.
    StringArray readings(100, 50);
    // The same bytes go whole to AnalyzeWord, as they came.
    std::string word(reinterpret_cast<const char*>(data + 1), size - 1);
    AnalyzeWord(word.c_str(), readings);
    return 0;
}
