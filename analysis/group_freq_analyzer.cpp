#include "analysis/group_freq_analyzer.h"

#include <cstring>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/analysis_run.h"
#include "analysis/engine_access.h"
#include "analysis/options_editor.h"
#include "config/config_file.h"
#include "dictstore/description.h"
#include "engine/make_info.h"
#include "engine/search_struct.h"
#include "engine/tree_dictionary.h"
#include "textio/latin_cyr.h"
#include "textio/source_reader.h"
#include "textio/word_choice.h"
#include "textio/word_prompt.h"
#include "textutil/cp1251.h"
#include "textutil/indicator.h"
#include "textutil/word_memo.h"

namespace {

// The letters and codes the classification looks at, in code page 1251.
struct Letters {
    std::string verbParticiple = tolkara::Utf8ToCp1251("Гдееп");
    std::string imperativeSingular = tolkara::Utf8ToCp1251("Гпов2е");
    std::string imperativePlural = tolkara::Utf8ToCp1251("Гпов2м");
    char G = tolkara::Utf8ToCp1251("Г")[0];
    char S = tolkara::Utf8ToCp1251("С")[0];
    char M = tolkara::Utf8ToCp1251("М")[0];
    char P = tolkara::Utf8ToCp1251("П")[0];
    char d = tolkara::Utf8ToCp1251("д")[0];
    char b = tolkara::Utf8ToCp1251("б")[0];
    char p = tolkara::Utf8ToCp1251("п")[0];
    char s = tolkara::Utf8ToCp1251("с")[0];
    char a = tolkara::Utf8ToCp1251("а")[0];
    char n = tolkara::Utf8ToCp1251("н")[0];
    char e = tolkara::Utf8ToCp1251("е")[0];
    char m = tolkara::Utf8ToCp1251("м")[0];
    char z = tolkara::Utf8ToCp1251("з")[0];
    char zh = tolkara::Utf8ToCp1251("ж")[0];
};

const Letters& L() {
    static const Letters letters;
    return letters;
}

// Character i of a code, 0 past its end.
char At(const std::string& code, std::size_t i) {
    return i < code.size() ? code[i] : '\0';
}

}  // namespace

void GroupsCount::AddWord(const WordNode* lemma, const FormNode* form) {
    if (!lemma || !form) {
        AddCodes(nullptr, nullptr);
        return;
    }
    TreeDictionary* dictionary = TreeDictionary::GetInstance();
    AddCodes(tolkara::DescriptionCode(dictionary->GetWordDesc(lemma)),
             tolkara::DescriptionCode(dictionary->GetFormDesc(form)));
}

void GroupsCount::AddCodes(const char* wordCode, const char* formCode) {
    ++Words;
    if (!wordCode || !formCode) {
        ++Unknown;
        return;
    }
    const Letters& l = L();
    const std::string W = wordCode, F = formCode;
    const bool imperativeSingular = F == l.imperativeSingular;
    const bool imperativePlural = F == l.imperativePlural;
    const bool imperative = imperativeSingular || imperativePlural;
    const bool verbParticiple = F == l.verbParticiple;

    if (At(W, 0) == l.G && !verbParticiple && (imperative || At(F, 1) == l.d || At(F, 1) == l.b)) {
        ++Verbs;
        char tense = At(F, 2);
        if (tense == l.s)
            ++Present;
        else if (tense == l.a)
            ++PastPerfective;
        else if (tense == l.n)
            ++PastImperfective;
        if (At(F, 4) == l.e || imperativeSingular)
            ++VerbSingular;
        else if (At(F, 4) == l.m || imperativePlural)
            ++VerbPlural;
        char person = At(F, 3);
        if (person == '1')
            ++FirstPerson;
        else if (person == '2' || imperative)
            ++SecondPerson;
        else if (person == '3')
            ++ThirdPerson;
        return;
    }
    if (At(W, 0) == l.G && (verbParticiple || (!imperative && At(F, 1) == l.p))) {
        ++Participles;
        return;
    }
    if (At(W, 0) == l.S && (At(W, 1) == l.n || At(W, 1) == '_')) {
        ++Nouns;
        bool singular, plural;
        if (At(W, 1) == l.n) {
            singular = At(F, 3) == l.e || At(F, 3) == l.z;
            plural = At(F, 3) == l.m || At(F, 3) == l.b;
        } else {
            singular = At(F, 2) == l.e;
            plural = At(F, 2) == l.m;
        }
        if (singular)
            ++NounSingular;
        else if (plural)
            ++NounPlural;
        char gender = At(W, 2);
        if (gender == l.m)
            ++Masculine;
        else if (gender == l.zh)
            ++Feminine;
        else if (gender == l.s)
            ++Neuter;
        return;
    }
    if (At(W, 0) == l.M)
        ++Pronouns;
    else if (At(W, 0) == l.P)
        ++Adjectives;
    else
        ++Others;
}

void GroupsCount::Add(const GroupsCount& other) {
    Words += other.Words;
    Verbs += other.Verbs;
    Present += other.Present;
    PastPerfective += other.PastPerfective;
    PastImperfective += other.PastImperfective;
    VerbSingular += other.VerbSingular;
    VerbPlural += other.VerbPlural;
    FirstPerson += other.FirstPerson;
    SecondPerson += other.SecondPerson;
    ThirdPerson += other.ThirdPerson;
    Participles += other.Participles;
    Nouns += other.Nouns;
    NounSingular += other.NounSingular;
    NounPlural += other.NounPlural;
    Masculine += other.Masculine;
    Feminine += other.Feminine;
    Neuter += other.Neuter;
    Pronouns += other.Pronouns;
    Adjectives += other.Adjectives;
    Others += other.Others;
    Unknown += other.Unknown;
    Ambiguous += other.Ambiguous;
}

void GroupsCount::Output(std::ostream& out) const {
    const std::streamsize precision = out.precision(4);
    auto line = [&](const char* label, std::int32_t a, std::int32_t b, bool blank) {
        out << tolkara::Utf8ToCp1251(label) << a << " (";
        out << (b < 1 ? 0.0 : static_cast<double>(a) * 100.0 / b) << "%)\r\n";
        if (blank)
            out << "\r\n";
    };
    out << tolkara::Utf8ToCp1251("Думи: ") << Words << "\r\n\r\n";
    line("Глаголи: ", Verbs, Words, false);
    line("  Сег. време: ", Present, Verbs, false);
    line("  Мин. св. време: ", PastPerfective, Verbs, false);
    line("  Мин. несв. време: ", PastImperfective, Verbs, false);
    line("  Ед. число: ", VerbSingular, Verbs, false);
    line("  Мн. число: ", VerbPlural, Verbs, false);
    line("  1-во лице: ", FirstPerson, Verbs, false);
    line("  2-во лице: ", SecondPerson, Verbs, false);
    line("  3-во лице: ", ThirdPerson, Verbs, true);
    line("Причастия: ", Participles, Words, true);
    line("Съществителни: ", Nouns, Words, false);
    line("  Ед. число: ", NounSingular, Nouns, false);
    line("  Мн. число: ", NounPlural, Nouns, false);
    line("  М. род: ", Masculine, Nouns, false);
    line("  Ж. род: ", Feminine, Nouns, false);
    line("  Ср. род: ", Neuter, Nouns, true);
    line("Местоимения: ", Pronouns, Words, true);
    line("Прилагателни: ", Adjectives, Words, true);
    line("Други: ", Others, Words, true);
    line("Непознати: ", Unknown, Words, false);
    line("Многозначни: ", Ambiguous, Words, true);
    out.precision(precision);
}

void GroupFreqAnalyzer::Edit(AnalyzerOptionsEditor* editor) {
    if (editor)
        editor->EditGroupFreqAnalyzer(*this);
}

void GroupFreqAnalyzer::Save(TConfigFile& file) {
    TConfigFileSection section(file, kSection);
    section.WriteBool("PromptUnknownWords", PromptUnknownWords);
    BaseSave(section);
}

void GroupFreqAnalyzer::Load(TConfigFile& file) {
    TConfigFileSection section(file, kSection);
    PromptUnknownWords = section.ReadBool("PromptUnknownWords", PromptUnknownWords);
    BaseLoad(section);
}

namespace {

// The suggestion text of one reading: the word, " : ", the lemma's short word
// description, ", " and the form's short form description. The text grows to fit.
std::string SuggestionText(TreeDictionary* dictionary, const char* word, const WordNode* lemma,
                           const FormNode* form) {
    MakeInfoFlags flags{};
    flags.WordDesc = 1;
    flags.FormDesc = 1;
    flags.ShortDesc = 1;
    std::size_t room = std::strlen(word) + 16;
    for (const Description* d : {dictionary->GetWordDesc(lemma), dictionary->GetFormDesc(form),
                                 dictionary->GetRarityDesc(form)}) {
        for (const char* text : {tolkara::DescriptionCode(d), tolkara::DescriptionShort(d),
                                 tolkara::DescriptionLong(d)})
            room += text ? std::strlen(text) + 4 : 0;
    }
    std::vector<char> text(room + 1, '\0');
    std::memcpy(text.data(), word, std::strlen(word));
    dictionary->MakeFormInfo(text.data(), lemma, form, flags, MakeInfoChars::Default(), true,
                             text.size());
    return text.data();
}

}  // namespace

int GroupFreqAnalyzer::Analyze(AnalysisRun& run) {
    JConv& input = run.Input;
    JConv& output = run.Output;
    Indicator* indicator = run.Progress;
    WordChoicePrompt* prompt = run.Prompt;
    const std::int64_t size = run.SourceSize;
    TreeDictionary* dictionary = TreeDictionary::GetInstance();
    GroupsCount groups;
    // The text before a word, shown with a question: kept only when questions are asked.
    const bool asking = PromptUnknownWords && prompt;
    PreviewBuffer preview(100);
    char word[kMaxWord + 1];
    std::size_t length = 0;
    Count& count = run.Counters;
    char message[128];

    // Each distinct word is looked up once in a run: its results (lemma and form) and,
    // for a word of one result, what it adds to the groups.
    using Results = std::vector<std::pair<const WordNode*, const FormNode*>>;
    struct Lookup {
        Results Found;
        GroupsCount Single;
    };
    tolkara::WordMemo<Lookup> memo;
    auto lookUp = [&]() -> const Lookup& {
        const std::string_view text(word, length);
        if (const Lookup* kept = memo.Find(text))
            return *kept;
        SearchFlags flags{};
        flags.SkipRepeated = true;
        flags.SkipPlusWords = true;
        SearchStruct search(word, flags, nullptr);
        dictionary->SearchWord(search, false);
        Lookup made;
        for (std::size_t j = 0; j < tolkara::ResultCount(search); ++j)
            made.Found.emplace_back(search.GetWordNode(j), search.GetFormNode(j));
        if (made.Found.size() == 1)
            made.Single.AddWord(made.Found[0].first, made.Found[0].second);
        const std::size_t bytes = made.Found.size() * sizeof(made.Found[0]);
        return memo.Keep(text, std::move(made), bytes);
    };
    auto processWord = [&]() {
        word[length] = '\0';
        const Lookup& looked = lookUp();
        const Results& found = looked.Found;
        const std::size_t results = found.size();
        ++count.Total;
        if (results == 0) {
            ++count.Unknown;
            return;
        }
        ++count.Found;
        if (results == 1) {
            groups.Add(looked.Single);
            return;
        }
        int chosen = -1;
        if (asking) {
            char context[100];
            preview.GetBuffer(context, sizeof context);
            AmbigousWordInfo info(word, context);
            for (std::size_t j = 0; j < results; ++j) {
                const WordNode* lemma = found[j].first;
                const FormNode* form = found[j].second;
                info.AddSuggestion(SuggestionText(dictionary, word, lemma, form).c_str(), lemma,
                                   form);
            }
            RunWordChoice(prompt, info, nullptr);
            chosen = info.SelectedIndex;
        }
        if (chosen >= 0 && static_cast<std::size_t>(chosen) < results) {
            groups.AddWord(found[static_cast<std::size_t>(chosen)].first,
                           found[static_cast<std::size_t>(chosen)].second);
        } else {
            ++groups.Words;
            ++groups.Ambiguous;
        }
    };

    bool letter[256];
    for (int c = 0; c < 256; ++c)
        letter[c] = dictionary->IsLetter(static_cast<char>(c));
    const unsigned char* translated = input.TranslationMap();
    tolkara::SourceReader reader(run.In, InputConvType);
    for (int c; !run.OutputFailed() && (c = reader.Next()) >= 0;) {
        const unsigned char byte = translated[c];
        if (asking)
            preview.AddChar(static_cast<char>(byte));
        if (letter[byte]) {
            // A run longer than the word buffer is split, as the tokenizer splits it.
            if (length == kMaxWord) {
                processWord();
                length = 0;
            }
            word[length++] = static_cast<char>(byte);
        } else if (length > 0) {
            processWord();
            length = 0;
        }
        if (indicator && count.Total % 10 == 0) {
            tolkara::FormatCounters(message, sizeof message, count);
            indicator->DisplayText(message);
            indicator->DisplayPercent(size > 0 ? reader.Position() * 100.0 / size : 100.0);
        }
    }
    if (length > 0)
        processWord();
    run.ReadFailed = reader.ReadFailed();
    run.Lost = reader.UnmappableCount();

    std::ostringstream report;
    groups.Output(report);
    output.Write(report.str().c_str());
    return Done;
}
