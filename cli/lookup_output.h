#pragma once
// What dict-cli lookup prints for one word, in the chosen format: the lemmas found
// with their rows, the forms that match a pattern, or "not found" with suggestions.
#include <cstddef>
#include <string>

#include "cli/output_format.h"
#include "cli/terminal_text.h"
#include "present/result_view.h"

namespace tolkara {

struct Query;

class LookupOutput {
  public:
    OutputFormat Format = OutputFormat::kText;
    ResultSettings Settings;
    StressStyle Style = StressStyle::kBar;
    std::size_t Limit = 50;       // forms listed for a pattern
    std::size_t Suggestions = 5;  // suggestions for a word not found

    // Looks up one word as typed (UTF-8) and prints the answer; false when it was not
    // found (or is not a word, or a pattern matched nothing).
    bool Answer(const std::string& typed);

  private:
    bool AnswerPattern(const std::string& typed, const Query& query);
    void PrintText(const LemmaResult& result);
    void PrintTsv(const std::string& typed, const LemmaResult& result);
    std::string Json(const LemmaResult& result) const;
    void NotFound(const std::string& typed, const std::string& cp1251, const std::string& error);

    bool first_ = true;  // no lemma printed yet (text: lemmas are separated by a blank line)
};

}  // namespace tolkara
