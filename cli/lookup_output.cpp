#include "cli/lookup_output.h"

#include <cstdio>

#include "cli/cli_common.h"
#include "present/form_index.h"
#include "present/query.h"
#include "present/suggest.h"
#include "textutil/cp1251.h"
#include "textutil/text_helpers.h"

namespace tolkara {
namespace {

// The form with "|" before each stressed vowel.
std::string Marked(const FormRow& row) {
    std::string text;
    std::size_t next = 0;
    for (std::size_t i = 0; i < row.Form.size(); ++i) {
        if (next < row.Stress.size() && static_cast<std::size_t>(row.Stress[next]) == i) {
            text.push_back('|');
            ++next;
        }
        text.push_back(row.Form[i]);
    }
    return text;
}

std::string FormJson(const FormRow& row) {
    std::vector<std::string> stress;
    for (int position : row.Stress)
        stress.push_back(std::to_string(position));
    return JsonObject()
        .Text("form", row.Form)
        .Raw("stressed", JsonString(Cp1251LineToTerminal(Marked(row), StressStyle::kCombiningMark)))
        .Raw("stress", JsonArray(stress))
        .Text("description", row.Description)
        .Text("rarity", row.Rarity)
        .Str();
}

}  // namespace

bool LookupOutput::Answer(const std::string& typed) {
    Query query;
    std::string error;
    if (!ParseQuery(typed, query, error)) {
        NotFound(typed, "", error);
        return false;
    }
    if (query.Pattern)
        return AnswerPattern(typed, query);
    std::string reading;
    const std::vector<LemmaResult> results = FindQuery(query, Settings, &reading);
    if (results.empty()) {
        // A Latin word is corrected in its first reading.
        NotFound(typed, query.Readings.empty() ? query.Text : query.Readings.front(), "");
        return false;
    }
    switch (Format) {
        case OutputFormat::kText:
            for (const LemmaResult& result : results)
                PrintText(result);
            break;
        case OutputFormat::kTsv:
            for (const LemmaResult& result : results)
                PrintTsv(typed, result);
            break;
        case OutputFormat::kJson: {
            std::vector<std::string> lemmas;
            for (const LemmaResult& result : results)
                lemmas.push_back(Json(result));
            WriteLine(JsonObject()
                          .Raw("query", JsonString(typed))
                          .Bool("found", true)
                          .Text("word", reading)
                          .Raw("lemmas", JsonArray(lemmas))
                          .Str());
            break;
        }
    }
    return true;
}

bool LookupOutput::AnswerPattern(const std::string& typed, const Query& query) {
    std::string pattern = query.Text;
    for (char& c : pattern)
        c = static_cast<char>(Decapitalize(static_cast<unsigned char>(c), 0xC0));
    const WordMatches matches = MatchForms(FormIndex::Current(), pattern, Limit);
    switch (Format) {
        case OutputFormat::kText:
        case OutputFormat::kTsv:
            for (const std::string& word : matches.Words)
                WriteLine(Cp1251ToUtf8(word));
            break;
        case OutputFormat::kJson: {
            std::vector<std::string> words;
            for (const std::string& word : matches.Words)
                words.push_back(JsonText(word));
            WriteLine(JsonObject()
                          .Raw("query", JsonString(typed))
                          .Bool("found", !matches.Words.empty())
                          .Raw("matches", JsonArray(words))
                          .Bool("more", matches.More)
                          .Str());
            break;
        }
    }
    if (matches.More && Format != OutputFormat::kJson)
        Report("lookup",
               "more than " + std::to_string(Limit) + " forms match '" + typed +
                   "' (--limit shows more)",
               0);
    if (matches.Words.empty() && Format != OutputFormat::kJson)
        Report("", "No word matches: " + typed, kExitNotFound);
    return !matches.Words.empty();
}

void LookupOutput::PrintText(const LemmaResult& result) {
    if (!first_)
        WriteLine("");
    first_ = false;
    WriteLine(Cp1251LineToTerminal(result.DisplayTitle(), Style));
    for (const FormRow& row : result.Found)
        WriteLine("* " + Cp1251LineToTerminal(row.Line, Style));
    for (const FormRow& row : result.Generated)
        WriteLine("  " + Cp1251LineToTerminal(row.Line, Style));
}

void LookupOutput::PrintTsv(const std::string& typed, const LemmaResult& result) {
    auto line = [&](const char* kind, const FormRow& row) {
        WriteLine(typed + "\t" + Cp1251ToUtf8(result.MainForm) + "\t" + kind + "\t" +
                  Cp1251LineToTerminal(Marked(row), Style) + "\t" + Cp1251ToUtf8(row.Description) +
                  "\t" + Cp1251ToUtf8(row.Rarity) + "\t" + StressSourceName(result.Stress.Source) +
                  "\t" + FormsSourceName(result.Forms.Source));
    };
    for (const FormRow& row : result.Found)
        line("found", row);
    for (const FormRow& row : result.Generated)
        line("paradigm", row);
}

std::string LookupOutput::Json(const LemmaResult& result) const {
    std::vector<std::string> found, forms;
    for (const FormRow& row : result.Found)
        found.push_back(FormJson(row));
    for (const FormRow& row : result.Generated)
        forms.push_back(FormJson(row));
    return JsonObject()
        .Text("lemma", result.MainForm)
        .Text("title", result.Title)
        .Text("description", result.Description)
        .Text("short_description", result.ShortDescription)
        .Raw("stress_source", JsonString(StressSourceName(result.Stress.Source)))
        .Text("stress_note", result.Stress.Text)
        .Raw("forms_source", JsonString(FormsSourceName(result.Forms.Source)))
        .Text("forms_note", result.Forms.Text)
        .Raw("found_forms", JsonArray(found))
        .Raw("forms", JsonArray(forms))
        .Str();
}

void LookupOutput::NotFound(const std::string& typed, const std::string& cp1251,
                            const std::string& error) {
    std::vector<Suggestion> suggestions;
    if (!cp1251.empty() && Suggestions > 0)
        suggestions = Suggest(FormIndex::Current(), cp1251, Suggestions);
    switch (Format) {
        case OutputFormat::kJson: {
            std::vector<std::string> words;
            for (const Suggestion& s : suggestions)
                words.push_back(JsonText(s.Word));
            JsonObject object;
            object.Raw("query", JsonString(typed)).Bool("found", false);
            if (!error.empty())
                object.Raw("error", JsonString(error));
            WriteLine(object.Raw("suggestions", JsonArray(words)).Str());
            return;
        }
        case OutputFormat::kTsv:
            for (const Suggestion& s : suggestions)
                WriteLine(typed + "\t\tsuggestion\t" + Cp1251ToUtf8(s.Word) + "\t\t\t\t");
            if (suggestions.empty())
                WriteLine(typed + "\t\tnot-found\t\t\t\t");
            break;
        case OutputFormat::kText:
            break;
    }
    Report("", error.empty() ? "Word not found: " + typed : "'" + typed + "': " + error,
           kExitNotFound);
    if (!suggestions.empty()) {
        std::string list;
        for (const Suggestion& s : suggestions)
            list += (list.empty() ? "" : ", ") + Cp1251ToUtf8(s.Word);
        std::fprintf(stderr, "Suggestions: %s\n", list.c_str());
    }
}

}  // namespace tolkara
