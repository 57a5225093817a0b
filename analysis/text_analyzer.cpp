#include "analysis/text_analyzer.h"

#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "analysis/analysis_run.h"
#include "analysis/bounded_text.h"
#include "analysis/engine_access.h"
#include "analysis/options_editor.h"
#include "config/config_file.h"
#include "engine/generate_struct.h"
#include "engine/search_struct.h"
#include "engine/tree_dictionary.h"
#include "textio/tokenizer.h"
#include "textutil/word_memo.h"

void TextAnalyzer::Edit(AnalyzerOptionsEditor* editor) {
    if (editor)
        editor->EditTextAnalyzer(*this);
}

void TextAnalyzer::Save(TConfigFile& file) {
    TConfigFileSection section(file, kSection);
    section.WriteBool("ShowFormsInfo", ShowFormsInfo);
    section.WriteBool("ShowStatistics", ShowStatistics);
    section.WriteBool("ShowUnknownWords", ShowUnknownWords);
    section.WriteBool("ShowMainForms", ShowMainForms);
    section.WriteBool("ShowAdditionalInfo", ShowAdditionalInfo);
    section.WriteInteger("DescType", DescType);
    BaseSave(section);
}

void TextAnalyzer::Load(TConfigFile& file) {
    TConfigFileSection section(file, kSection);
    ShowFormsInfo = section.ReadBool("ShowFormsInfo", ShowFormsInfo);
    ShowStatistics = section.ReadBool("ShowStatistics", ShowStatistics);
    ShowUnknownWords = section.ReadBool("ShowUnknownWords", ShowUnknownWords);
    ShowMainForms = section.ReadBool("ShowMainForms", ShowMainForms);
    ShowAdditionalInfo = section.ReadBool("ShowAdditionalInfo", ShowAdditionalInfo);
    DescType = section.ReadInteger("DescType", DescType);
    BaseLoad(section);
}

short TextAnalyzer::Process(JConv&, const Token* token, unsigned long, char* buffer, bool final) {
    AnalysisRun* run = CurrentRun();
    if (!run) {
        tolkara::CopyBounded(buffer, kBufferSize, token->Text);
        return AnalyzeWord(buffer, final);
    }
    const std::string_view word(token->Text,
                                token->Length < kBufferSize ? token->Length : kBufferSize);
    auto& memo = RunMemo<tolkara::WordMemo<Annotation>>(*run);
    if (const Annotation* kept = memo.Find(word)) {
        if (!kept->Known) {
            buffer[0] = ShowUnknownWords && final ? '?' : '\0';
            buffer[1] = '\0';
        } else {
            // The same bytes AnalyzeWord left in the buffer (at most kBufferSize of them).
            std::memcpy(buffer, kept->Text.c_str(), kept->Text.size() + 1);
        }
        return kept->Count;
    }
    std::memcpy(buffer, word.data(), word.size());
    buffer[word.size()] = '\0';
    Annotation annotation;
    const short count = AnalyzeWord(buffer, final, annotation.Known);
    annotation.Count = count;
    if (annotation.Known)
        annotation.Text = buffer;
    const std::size_t bytes = annotation.Text.size();
    memo.Keep(word, std::move(annotation), bytes);
    return count;
}

void TextAnalyzer::ProcessAny(JConv& conv, const Token* token, char*) {
    // The tokenizer has dropped the carriage returns: every line end becomes CR LF.
    if (token->Type == Token::LineEnd)
        conv.NewLine();
    else if (token->Text)
        conv.Write(token->Text, token->Length);
}

void TextAnalyzer::OutputResult(JConv& conv, char* buffer) {
    if (!*buffer)
        return;
    conv.Write(" (", 2);
    conv.Write(buffer, std::strlen(buffer));
    conv.Write(")", 1);
}

namespace {

void WritePercent(JConv& conv, std::uint32_t part, std::uint32_t total) {
    // No words at all: every share is 0, not a division by zero.
    conv.Write(total ? static_cast<double>(part) * 100.0 / total : 0.0);
}

}  // namespace

void TextAnalyzer::OutputResults(JConv& conv, char*, Count& count) {
    if (!ShowStatistics)
        return;
    conv.NewLine();
    conv.NewLine();
    conv.Write("Statistics");
    conv.NewLine();
    conv.NewLine();
    conv.Write("Total words: ");
    conv.Write(static_cast<unsigned long>(count.Total));
    conv.NewLine();
    struct Line {
        const char* label;
        std::uint32_t value;
    } lines[] = {{"Unknown words: ", count.Unknown},
                 {"Known words: ", count.Found},
                 {"Unambigous words: ", count.Unambiguous}};
    for (const Line& l : lines) {
        conv.Write(l.label);
        conv.Write(static_cast<unsigned long>(l.value));
        conv.Write(" \t(");
        WritePercent(conv, l.value, count.Total);
        conv.Write("%)");
        conv.NewLine();
    }
    // Characters the encodings could not hold reached the result as '?': say so.
    if (const AnalysisRun* run = CurrentRun(); run && run->LostCharacters() > 0) {
        conv.Write("Characters not representable (written as ?): ");
        conv.Write(run->LostCharacters());
        conv.NewLine();
    }
}

void TextAnalyzer::AddDescription(char* text, const Description* description) {
    tolkara::BoundedText out(text, kBufferSize);
    AddDescription(out, description);
}

void TextAnalyzer::AddDescription(tolkara::BoundedText& text, const Description* description) {
    if (!description)
        return;
    const char* chosen;
    switch (DescType) {
        case 1:
            chosen = tolkara::DescriptionShort(description);
            break;
        case 2:
            chosen = tolkara::DescriptionLong(description);
            break;
        default:
            chosen = tolkara::DescriptionCode(description);
            break;
    }
    text.Append(chosen);
}

void TextAnalyzer::GetMainForm(char* text, const WordNode* lemma) {
    GenerateStruct forms(true, 128);
    tolkara::GenerateLemmaForms(lemma, forms);
    long index = tolkara::MainFormIndex(forms);
    if (index >= 0)
        std::strncat(text, tolkara::EndingAt(forms, index), 128);
}

short TextAnalyzer::AnalyzeWord(char* text, bool final) {
    bool known = false;
    return AnalyzeWord(text, final, known);
}

short TextAnalyzer::AnalyzeWord(char* text, bool final, bool& known) {
    TreeDictionary* dictionary = TreeDictionary::GetInstance();
    SearchStruct search(text, SearchFlags{}, nullptr);
    dictionary->SearchWord(search, false);
    tolkara::BoundedText out(text, kBufferSize);
    out.Clear();
    const std::size_t results = tolkara::ResultCount(search);
    known = results > 0;
    if (results == 0) {
        if (ShowUnknownWords && final)
            out.Append('?');
        return 0;
    }

    short count = 0;
    auto addDescription = [&](const Description* description) { AddDescription(out, description); };

    if (!ShowMainForms) {
        // Additional information follows each description it belongs to, so a reader
        // sees it without the main forms too; a description repeated right after itself
        // is left out only when its lemma's information is the same.
        const Description* last = nullptr;
        const WordNode* lastLemma = nullptr;
        auto sameInfo = [&](const WordNode* a, const WordNode* b) {
            if (!ShowAdditionalInfo)
                return true;
            return dictionary->GetWordInfoIndex('I', a) == dictionary->GetWordInfoIndex('I', b) &&
                   dictionary->GetWordInfoIndex('M', a) == dictionary->GetWordInfoIndex('M', b) &&
                   dictionary->GetWordInfoIndex('G', a) == dictionary->GetWordInfoIndex('G', b);
        };
        auto item = [&](const Description* description, const FormNode* form,
                        const WordNode* lemma) {
            if (!description || !tolkara::DescriptionCode(description) ||
                (description == last && sameInfo(lemma, lastLemma)))
                return;
            if (count > 0)
                out.Append(';');
            ++count;
            addDescription(description);
            if (form && DescType == 0)
                addDescription(dictionary->GetRarityDesc(form));
            if (ShowAdditionalInfo)
                AddWordInfo(out, lemma);
            last = description;
            lastLemma = lemma;
        };
        if (ShowFormsInfo) {
            for (std::size_t i = 0; i < results; ++i) {
                const FormNode* form = search.GetFormNode(i);
                const WordNode* lemma = search.GetWordNode(i);
                const Description* description = dictionary->GetFormDesc(form);
                if (!description)
                    description = dictionary->GetWordDesc(lemma);
                item(description, form, lemma);
            }
        } else {
            unsigned short lemmas = search.GetUniqueWordNodesCount();
            for (unsigned short n = 0; n < lemmas; ++n) {
                const WordNode* lemma = search.GetUniqueWordNode(n);
                item(dictionary->GetWordDesc(lemma), nullptr, lemma);
            }
        }
        return count;
    }

    unsigned short lemmas = search.GetUniqueWordNodesCount();
    for (unsigned short j = 0; j < lemmas; ++j) {
        const WordNode* lemma = search.GetUniqueWordNode(j);
        // The main form: the searched word cut after the stem, and the main ending.
        char mainForm[kBufferSize + 1 + 129];
        tolkara::CopyBounded(mainForm, kBufferSize, search.Word);
        std::size_t stem = search.GetUniqueCommonPartLength(lemma);
        if (stem < std::strlen(mainForm))
            mainForm[stem] = '\0';
        GetMainForm(mainForm, lemma);
        out.Append(mainForm);

        // The rest of a lemma of several words.
        const char* plus = dictionary->GetWordInfo('+', lemma);
        if (plus) {
            const std::size_t room = std::strlen(plus) + 16;
            std::unique_ptr<char[]> rest(new char[room]());
            dictionary->AddPlusWordInfo(rest.get(), lemma, false, room);
            out.Append(rest.get());
        }

        if (ShowAdditionalInfo)
            AddWordInfo(out, lemma);

        out.Append(":(");
        if (ShowFormsInfo) {
            unsigned short forms = search.GetUniqueFormNodesCount(lemma);
            for (unsigned short k = 0; k < forms; ++k) {
                ++count;
                const FormNode* form = search.GetUniqueFormNode(lemma, k);
                const Description* description = dictionary->GetFormDesc(form);
                addDescription(description ? description : dictionary->GetWordDesc(lemma));
                if (DescType == 0)
                    addDescription(dictionary->GetRarityDesc(form));
                if (k + 1 < forms)
                    out.Append(';');
            }
        } else {
            ++count;
            addDescription(dictionary->GetWordDesc(lemma));
        }
        out.Append(')');
        if (j + 1 < lemmas)
            out.Append(';');
    }
    return count;
}

void TextAnalyzer::AddWordInfo(tolkara::BoundedText& text, const WordNode* lemma) {
    TreeDictionary* dictionary = TreeDictionary::GetInstance();
    // Where the stress comes from, where the forms come from, then the grammar notes.
    const char* parts[] = {dictionary->GetWordInfo('I', lemma), dictionary->GetWordInfo('M', lemma),
                           dictionary->GetWordInfo('G', lemma)};
    bool any = false;
    for (const char* part : parts) {
        if (!part)
            continue;
        text.Append(any ? "," : ":(");
        text.Append(part);
        any = true;
    }
    if (any)
        text.Append(')');
}
