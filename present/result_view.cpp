#include "present/result_view.h"

#include <cstring>

#include "engine/generate_struct.h"
#include "engine/tree_dictionary.h"
#include "present/dictionary_text.h"
#include "textutil/text_helpers.h"

namespace tolkara {
namespace {

constexpr std::size_t kLine = TreeDictionary::kLineSize;  // 512 characters and the end

TreeDictionary& Dict() {
    return *TreeDictionary::GetInstance();
}

// A line buffer holding `text` cut to at most n bytes.
struct Line {
    char text[kLine];
    explicit Line(const char* from, std::size_t n = kLine) {
        std::size_t length = std::strlen(from);
        if (length > n)
            length = n;
        if (length > kLine - 1)
            length = kLine - 1;
        std::memcpy(text, from, length);
        text[length] = '\0';
    }
    void Append(const char* more) {
        const std::size_t used = std::strlen(text);
        std::strncat(text, more, kLine - 1 - used);
    }
};

std::string DescriptionText(const Description* d, bool shortText) {
    const char* text = d ? (shortText ? d->GetShortDesc() : d->GetLongDesc()) : nullptr;
    return text ? DictionaryToCaller(text) : std::string();
}

// A row from `word` (the dictionary's layout, as the search left it, or the caller's:
// the form information carries either across).
FormRow MakeRow(const char* word, const WordNode* lemma, const FormNode* form,
                MakeInfoFlags flags) {
    const MakeInfoChars chars = MakeInfoChars::Default();
    FormRow row;
    row.Node = form;
    Line line(word);
    Dict().MakeFormInfo(line.text, lemma, form, flags, chars, true);
    row.Line = line.text;

    MakeInfoFlags marks;
    marks.Accents = 1;
    Line marked(word);
    Dict().MakeFormInfo(marked.text, lemma, form, marks, chars, true);
    SplitStressMarks(marked.text, row.Form, row.Stress);
    row.Description = DescriptionText(Dict().GetFormDesc(form), false);
    row.Rarity = DescriptionText(Dict().GetRarityDesc(form), false);
    return row;
}

}  // namespace

std::string FormRow::WordColumn() const {
    const std::size_t colon = Line.find(':');
    std::string word = Line.substr(0, colon);
    while (!word.empty() && word.back() == ' ')
        word.pop_back();
    return word;
}

std::string FormRow::InfoColumn() const {
    const std::size_t colon = Line.find(':');
    if (colon == std::string::npos)
        return std::string();
    std::size_t start = colon + 1;
    while (start < Line.size() && Line[start] == ' ')
        ++start;
    return Line.substr(start);
}

std::string LemmaResult::DisplayTitle() const {
    const std::string notes = NotesText(Stress, Forms);
    if (notes.empty())
        return Title;
    return Title + "; " + notes;
}

void SplitStressMarks(const std::string& marked, std::string& form, std::vector<int>& stress) {
    form.clear();
    stress.clear();
    for (std::size_t i = 0; i < marked.size(); ++i) {
        if (marked[i] == '|' && i + 1 < marked.size()) {
            stress.push_back(static_cast<int>(form.size()));
            continue;
        }
        form.push_back(marked[i]);
    }
}

LemmaResult PresentLemma(const SearchStruct& search, unsigned short n,
                         const ResultSettings& settings) {
    const MakeInfoFlags found(settings.FoundFlags & 0x7F);
    const MakeInfoFlags generated(settings.GeneratedFlags & 0x7F);
    const WordNode* lemma = search.GetUniqueWordNode(n);
    const unsigned short forms = search.GetUniqueFormNodesCount(lemma);
    const unsigned short stem = search.GetUniqueCommonPartLength(lemma);
    const char* word = search.Word ? search.Word : "";
    LemmaResult result;
    result.Lemma = lemma;

    // The head: the searched word cut after the stem, then the rest of the main form.
    // The search left the word in the dictionary's layout; the form information
    // carries a line back into the caller's only when the lemma has one main form, so
    // the stem is carried back here first. The head is built on its own, so that a
    // proper name gets its capital and not the title's "P".
    Line head(word, stem);
    std::string stemText = DictionaryToCaller(head.text);
    Line bare(stemText.c_str());
    Dict().MakeMainFormInfo(bare.text, lemma, MakeInfoFlags(), MakeInfoChars::Default(), true);
    result.MainForm = bare.text;
    MakeInfoFlags titleFlags;
    titleFlags.WordDesc = 1;
    Line title(stemText.c_str());
    Dict().MakeMainFormInfo(title.text, lemma, titleFlags, MakeInfoChars::Default(), true);
    result.Title = std::string(kParadigmTitlePrefix) + title.text;
    result.Description = DescriptionText(Dict().GetWordDesc(lemma), false);
    result.ShortDescription = DescriptionText(Dict().GetWordDesc(lemma), true);
    result.Stress = StressNoteOf(lemma);
    result.Forms = FormsNoteOf(lemma);

    for (unsigned short j = 0; j < forms; ++j)
        result.Found.push_back(MakeRow(word, lemma, search.GetUniqueFormNode(lemma, j), found));

    if (settings.GenerateForms) {
        GenerateStruct g(false, 128);
        Dict().GenerateForms(*lemma, g);
        const unsigned short count = g.Endings.GetCount();
        if (count > 1) {
            for (unsigned short k = 0; k < count; ++k) {
                Line form(word, stem);
                form.Append(g.Endings[k] ? g.Endings[k] : "");
                result.Generated.push_back(MakeRow(form.text, lemma, g.Forms[k], generated));
            }
        }
    }
    return result;
}

std::vector<LemmaResult> LookUpWord(const std::string& word, const ResultSettings& settings,
                                    SearchFlags flags, const WordNode* onlyWord) {
    SearchStruct search(word.c_str(), flags, onlyWord);
    std::vector<LemmaResult> results;
    if (!Dict().SearchWord(search, true))
        return results;
    const unsigned short lemmas = search.GetUniqueWordNodesCount();
    for (unsigned short n = 0; n < lemmas; ++n)
        results.push_back(PresentLemma(search, n, settings));
    return results;
}

}  // namespace tolkara
