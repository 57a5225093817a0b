/*
 * Reads the two text inputs of a dictionary build: a tables file whose sections [word], [form],
 * [rarity], [groups] and [vowels] hold descriptions, index groups and the vowel letters, and an
 * entries file in which each L (lemma) line is followed by its F (form) lines. Each line that is
 * not blank or a comment is converted from UTF-8 to code page 1251 before it is split at TABs, so
 * every check and every stored string works on CP1251 bytes. ReadTables fills a LexTables in one
 * pass. EntriesReader then looks codes up in hash indexes built from those tables, and each call
 * to Next returns one lemma, keeping the L line it read ahead for the following call. Errors read
 * "file:line: message".
 */
#include "tools/dictbuild/lexicon.h"

#include <cstdio>
#include <set>

#include "dictstore/dict_output.h"
#include "textutil/cp1251.h"
#include "textutil/text_helpers.h"

namespace tolkara {
namespace {

// Reads one line without its LF (and CR); a UTF-8 byte-order mark opening the
// file is dropped. False at the end of the input.
bool ReadRawLine(std::istream& in, std::string& line, int& lineNo, std::uint64_t& bytes) {
    // At the end of the input this returns false, and lineNo and bytes stay unchanged.
    if (!std::getline(in, line))
        return false;
    // The count is taken before CR and BOM are removed and includes one byte for the LF.
    bytes += line.size() + 1;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    // The mark is looked for only while lineNo is still 0, that is, on the first physical line.
    // compare clamps to the line's length, so a line shorter than three bytes simply does not
    // match.
    if (lineNo == 0 && line.compare(0, 3, "\xEF\xBB\xBF") == 0)
        line.erase(0, 3);
    ++lineNo;
    return true;
}

// A '#' must stand in the first column to start a comment; one after leading spaces is read as
// data. An empty line counts as blank.
bool IsBlankOrComment(const std::string& line) {
    if (!line.empty() && line[0] == '#')
        return true;
    return line.find_first_not_of(" \t") == std::string::npos;
}

// Text is converted back to UTF-8 so that messages show what the input file holds.
std::string Quote(const std::string& cp1251) {
    return "\"" + Cp1251ToUtf8(cp1251) + "\"";
}

// Drops empty fields at the end of a record (trailing TABs).
void TrimTrailingEmpty(std::vector<std::string>& fields) {
    // At least one field is kept, so fields[0] stays valid. For example, "L\tcat\tN\t\t" splits
    // into five fields and is trimmed to "L", "cat", "N". Empty fields in the middle of a record
    // stay.
    while (fields.size() > 1 && fields.back().empty())
        fields.pop_back();
}

}  // namespace

std::string LexError(const std::string& file, int line, const std::string& message) {
    return file + ":" + std::to_string(line) + ": " + message;
}

// Every TAB ends a field, so the result always has at least one field: "a\t\tb" gives "a", "",
// "b", and a line without a TAB gives the line itself.
std::vector<std::string> SplitFields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        std::size_t tab = line.find('\t', start);
        if (tab == std::string::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
}

// Used to compare a headword with its main form, and forms with a stem, regardless of capitals.
// Each byte is mapped on its own.
std::string LowerCp1251(std::string s) {
    for (char& c : s)
        c = static_cast<char>(Decapitalize(static_cast<unsigned char>(c), 0xC0));
    return s;
}

// On failure, out holds only the characters converted before the bad one, and message gives a
// 1-based column counted in decoded code points, not bytes.
bool LineToCp1251(const std::string& utf8, std::string& out, std::string* message) {
    out.clear();
    Utf8Decoder decoder;
    // One byte fed to the decoder can complete up to two code points. Finish flushes a sequence
    // left incomplete at the end of the line.
    std::uint32_t cps[2];
    int column = 0;
    auto bad = [&](const std::string& what) {
        if (message)
            *message = what + " (column " + std::to_string(column) + ")";
        return false;
    };
    // The code point is spelled out only for a message: formatting it for every
    // character read would cost more than the conversion itself.
    auto hex = [](std::uint32_t cp) {
        char text[16];
        std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(cp));
        return std::string(text);
    };
    auto take = [&](std::uint32_t cp) {
        ++column;
        // The decoder marks malformed input with the replacement code point, so a real U+FFFD in
        // the text is reported as malformed too.
        if (cp == Utf8Decoder::kReplacement)
            return bad("malformed UTF-8");
        // TAB is the only control character allowed, because it separates fields. C0 controls, DEL
        // and the C1 range 0x80..0x9F are rejected. A CR is stripped earlier only at the end of a
        // line, so a CR inside a line fails here.
        if ((cp < 0x20 && cp != '\t') || (cp >= 0x7F && cp < 0xA0)) {
            return bad("control character " + hex(cp));
        }
        int byte = UnicodeToCp1251(cp);
        if (byte < 0) {
            std::string ch;
            AppendUtf8(ch, cp);
            return bad("character " + hex(cp) + " \"" + ch + "\" does not exist in code page 1251");
        }
        out.push_back(static_cast<char>(byte));
        return true;
    };
    for (unsigned char b : utf8) {
        int n = decoder.Feed(b, cps);
        for (int i = 0; i < n; ++i) {
            if (!take(cps[i]))
                return false;
        }
    }
    int n = decoder.Finish(cps);
    for (int i = 0; i < n; ++i) {
        if (!take(cps[i]))
            return false;
    }
    return true;
}

// A linear scan that returns the first matching position, or -1. ReadTables uses it to reject
// duplicate codes while a table is still growing.
int LexTables::Find(const std::vector<LexDescription>& table, const std::string& code) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].code == code)
            return static_cast<int>(i);
    }
    return -1;
}

bool ReadTables(std::istream& in, const std::string& fileName, LexTables& tables,
                std::string* error) {
    // The tables are reset first. A failed read still leaves whatever records came before the
    // error.
    tables = LexTables();
    enum Section { kNone, kWord, kForm, kRarity, kGroups, kVowels };
    Section section = kNone;
    std::set<int> seen;
    bool haveVowels = false;
    std::string raw, line, message;
    int lineNo = 0;
    std::uint64_t bytes = 0;
    auto fail = [&](const std::string& text) {
        if (error)
            *error = LexError(fileName, lineNo, text);
        return false;
    };
    while (ReadRawLine(in, raw, lineNo, bytes)) {
        if (IsBlankOrComment(raw))
            continue;
        if (!LineToCp1251(raw, line, &message))
            return fail(message);
        // The line is not empty here: it holds a non-blank character, so conversion either failed
        // above or produced at least one byte.
        if (line.front() == '[') {
            static const struct {
                const char* name;
                Section section;
            } kSections[] = {{"[word]", kWord},
                             {"[form]", kForm},
                             {"[rarity]", kRarity},
                             {"[groups]", kGroups},
                             {"[vowels]", kVowels}};
            // Only trailing spaces and TABs are cut from a header. A line with leading spaces does
            // not start with '[' and is parsed as a record.
            std::string name = line.substr(0, line.find_last_not_of(" \t") + 1);
            section = kNone;
            for (const auto& s : kSections) {
                if (name == s.name)
                    section = s.section;
            }
            if (section == kNone) {
                return fail("unknown section " + Quote(name) +
                            " (expected [word], [form], [rarity], [groups] or [vowels])");
            }
            // Each section may open only once, so all records of one kind must be contiguous.
            if (!seen.insert(section).second)
                return fail("section " + name + " appears twice");
            continue;
        }
        std::vector<std::string> fields = SplitFields(line);
        TrimTrailingEmpty(fields);
        for (const std::string& f : fields) {
            if (f.size() > kMaxStreamString) {
                return fail("a field is longer than 32,767 bytes");
            }
        }
        switch (section) {
            case kNone:
                return fail("record before the first section header ([word], [form], ...)");
            case kWord:
            case kForm:
            case kRarity: {
                auto& table = section == kWord   ? tables.word
                              : section == kForm ? tables.form
                                                 : tables.rarity;
                const char* name = section == kWord ? "word" : section == kForm ? "form" : "rarity";
                std::size_t limit = section == kWord   ? kMaxWordDescriptions
                                    : section == kForm ? kMaxFormDescriptions
                                                       : kMaxRarityDescriptions;
                // One to three fields are allowed. resize pads the short and long texts with empty
                // strings, so a line holding only "N" gives the code N with empty texts.
                if (fields.size() > 3) {
                    return fail(std::string("a ") + name +
                                " description has more than three fields (code, short, long)");
                }
                fields.resize(3);
                if (fields[0] == "-") {
                    return fail("\"-\" cannot be a description code: entries use it for none");
                }
                // An empty code skips the duplicate check and is stored. MakeIndex leaves it out,
                // so no entry can refer to it.
                if (!fields[0].empty() && LexTables::Find(table, fields[0]) >= 0) {
                    return fail(std::string("duplicate ") + name + " description code " +
                                Quote(fields[0]));
                }
                // The size limit is checked only after the duplicate check, so a duplicate is
                // reported as such even when the table is full.
                if (table.size() >= limit) {
                    return fail(std::string("too many ") + name +
                                " descriptions: the format holds " + std::to_string(limit) + " (" +
                                name + " description " + Quote(fields[0]) + ")");
                }
                table.push_back({fields[0], fields[1], fields[2], lineNo});
                break;
            }
            case kGroups: {
                // The first field is the group's tag and the rest are its members. fields always
                // has at least one element, so the subtraction on the next check cannot wrap.
                if (tables.groups.size() >= 0xFFFE)
                    return fail("too many index groups");
                if (fields.size() - 1 > 0xFFFE)
                    return fail("too many members in an index group");
                LexGroup group;
                group.tag = fields[0];
                group.members.assign(fields.begin() + 1, fields.end());
                group.line = lineNo;
                tables.groups.push_back(std::move(group));
                break;
            }
            // Trailing TABs were already trimmed, so "aeiou\t" is accepted as one field.
            case kVowels:
                if (haveVowels)
                    return fail("the [vowels] section holds one line only");
                if (fields.size() != 1)
                    return fail("the vowel line must not contain a TAB");
                tables.vowels = fields[0];
                haveVowels = true;
                break;
        }
    }
    // bad() is set only by a real I/O failure. Reaching the end sets eof and fail, which ends the
    // loop normally.
    if (in.bad())
        return fail("read error");
    return true;
}

EntriesReader::EntriesReader(std::istream& in, std::string fileName, const LexTables& tables)
    : in_(in),
      file_(std::move(fileName)),
      wordCodes_(MakeIndex(tables.word)),
      formCodes_(MakeIndex(tables.form)),
      rarityCodes_(MakeIndex(tables.rarity)) {}

// Maps each non-empty code to its position in the table. ReadTables has already rejected duplicate
// codes, so each code maps to one position.
EntriesReader::CodeIndex EntriesReader::MakeIndex(const std::vector<LexDescription>& table) {
    CodeIndex index;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (!table[i].code.empty())
            index.emplace(table[i].code, static_cast<int>(i));
    }
    return index;
}

int EntriesReader::Find(const CodeIndex& index, const std::string& code) {
    auto it = index.find(code);
    return it == index.end() ? -1 : it->second;
}

bool EntriesReader::Fail(int line, const std::string& message) {
    error_ = LexError(file_, line, message);
    return false;
}

// Returns false both at the end of the input and when conversion fails. Callers must check
// Failed() to tell the two apart.
bool EntriesReader::ReadLine(std::string& line) {
    std::string raw, message;
    while (ReadRawLine(in_, raw, line_, bytes_)) {
        if (IsBlankOrComment(raw))
            continue;
        if (!LineToCp1251(raw, line, &message))
            return Fail(line_, message);
        return true;
    }
    return false;
}

// fields[0] is already known to be "L". A word description of "-" leaves wordDesc at its LexLemma
// default. Lemma errors are reported at pendingLine_, the line of the L record, which may lie
// before lines read since.
bool EntriesReader::ParseLemma(const std::vector<std::string>& fields, LexLemma& lemma) {
    lemma = LexLemma();
    lemma.line = pendingLine_;
    if (fields.size() < 3) {
        return Fail(pendingLine_, "a lemma line needs at least: L, headword, word description");
    }
    lemma.headword = fields[1];
    if (lemma.headword.empty())
        return Fail(pendingLine_, "empty headword");
    if (fields[2] != "-") {
        lemma.wordDesc = Find(wordCodes_, fields[2]);
        if (lemma.wordDesc < 0 || fields[2].empty()) {
            return Fail(pendingLine_, "lemma " + Quote(lemma.headword) +
                                          ": unknown word description code " + Quote(fields[2]));
        }
    }
    for (std::size_t i = 3; i < fields.size(); ++i) {
        const std::string& f = fields[i];
        if (f.empty())
            continue;
        // Optional fields may come in any order, for example "cap", "stem=ca" and "G:some text". A
        // repeated stem= keeps the last value, and an empty stem matches every form.
        if (f == "cap") {
            lemma.capital = true;
        } else if (f.compare(0, 5, "stem=") == 0) {
            lemma.hasStem = true;
            lemma.stem = f.substr(5);
        } else if (f.size() >= 2 && f[1] == ':') {
            LexInfo info{f[0], f.substr(2)};
            if (info.text.empty()) {
                return Fail(pendingLine_, "lemma " + Quote(lemma.headword) +
                                              ": empty information text in " + Quote(f));
            }
            for (const LexInfo& other : lemma.info) {
                if (other.type == info.type) {
                    return Fail(pendingLine_, "lemma " + Quote(lemma.headword) +
                                                  ": two information entries of type " +
                                                  Quote(std::string(1, info.type)));
                }
            }
            if (lemma.info.size() >= kMaxInfoPerLemma) {
                return Fail(pendingLine_, "lemma " + Quote(lemma.headword) +
                                              ": more than 255 information entries");
            }
            lemma.info.push_back(info);
        } else {
            return Fail(pendingLine_, "lemma " + Quote(lemma.headword) + ": unknown field " +
                                          Quote(f) + " (expected cap, stem=... or T:text)");
        }
    }
    return true;
}

bool EntriesReader::ParseForm(const std::vector<std::string>& fields, LexForm& form) {
    form = LexForm();
    form.line = line_;
    // The count is taken after trailing empty fields are trimmed, so the sixth field must be
    // written as "M" or "-". A full form line looks like "F\tcats\tPL\t0\t-\t-".
    if (fields.size() != 6) {
        return Fail(
            line_, "a form line has six fields: F, text, form description, stress, rarity, M or -");
    }
    form.text = fields[1];
    if (form.text.empty())
        return Fail(line_, "empty form");
    // In CP1251 each character is one byte, so the byte length is the character count.
    if (form.text.size() > kMaxFormLength) {
        return Fail(line_, "form " + Quote(form.text) + " is longer than " +
                               std::to_string(kMaxFormLength) + " characters");
    }
    if (fields[2] != "-") {
        form.formDesc = Find(formCodes_, fields[2]);
        if (form.formDesc < 0 || fields[2].empty()) {
            return Fail(line_, "form " + Quote(form.text) + ": unknown form description code " +
                                   Quote(fields[2]));
        }
    }
    if (fields[3] != "-") {
        const std::string& s = fields[3];
        std::size_t pos = 0;
        // The stress list is split at commas. Each item must be one to three decimal digits, so
        // stoul cannot overflow. For example, "1,3" gives accents {1, 3}, while "1,,3", "1," and
        // an empty field all fail. Order and repeats are not checked.
        for (;;) {
            std::size_t comma = s.find(',', pos);
            std::string item =
                s.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
            if (item.empty() || item.size() > 3 ||
                item.find_first_not_of("0123456789") != std::string::npos) {
                return Fail(line_, "form " + Quote(form.text) + ": bad stress list " + Quote(s) +
                                       " (expected vowel indexes such as 0 or 1,3, or -)");
            }
            unsigned value = static_cast<unsigned>(std::stoul(item));
            if (value > kMaxVowelIndex) {
                return Fail(line_,
                            "form " + Quote(form.text) + ": vowel index " + item + " is above 127");
            }
            if (form.accents.size() >= kMaxAccentsPerForm) {
                return Fail(line_, "form " + Quote(form.text) + ": more than 255 stresses");
            }
            form.accents.push_back(static_cast<unsigned char>(value));
            if (comma == std::string::npos)
                break;
            pos = comma + 1;
        }
    }
    if (fields[4] != "-") {
        form.rarity = Find(rarityCodes_, fields[4]);
        if (form.rarity < 0 || fields[4].empty()) {
            return Fail(line_,
                        "form " + Quote(form.text) + ": unknown rarity code " + Quote(fields[4]));
        }
    }
    if (fields[5] == "M") {
        form.main = true;
    } else if (fields[5] != "-") {
        return Fail(line_, "form " + Quote(form.text) + ": the last field is M or -, not " +
                               Quote(fields[5]));
    }
    return true;
}

// Runs only after all forms are read, because these checks need the whole lemma: at least one
// form, exactly one M form, that form equal to the headword apart from case, and, with a stem,
// every form starting with it.
bool EntriesReader::FinishLemma(LexLemma& lemma) {
    const std::string who = "lemma " + Quote(lemma.headword);
    if (lemma.forms.empty())
        return Fail(lemma.line, who + " has no forms");
    const LexForm* main = nullptr;
    for (const LexForm& f : lemma.forms) {
        if (!f.main)
            continue;
        if (main)
            return Fail(f.line, who + " has more than one main form (M)");
        main = &f;
    }
    if (!main)
        return Fail(lemma.line, who + " has no main form (M)");
    // For example, headword "Cat" with main form "cat" passes, and "cats" fails.
    if (LowerCp1251(main->text) != LowerCp1251(lemma.headword)) {
        return Fail(main->line,
                    who + ": the main form " + Quote(main->text) + " differs from the headword");
    }
    if (lemma.hasStem) {
        std::string stem = LowerCp1251(lemma.stem);
        for (const LexForm& f : lemma.forms) {
            // A form shorter than the stem is compared in full against the stem, so it never
            // matches and fails.
            if (LowerCp1251(f.text).compare(0, stem.size(), stem) != 0) {
                return Fail(f.line, who + ": form " + Quote(f.text) +
                                        " does not begin with the stem " + Quote(lemma.stem));
            }
        }
    }
    return true;
}

// Returns false once an error has occurred, and every later call returns false as well. At a clean
// end it also returns false, with Failed() false.
bool EntriesReader::Next(LexLemma& lemma) {
    if (Failed())
        return false;
    std::string line;
    // Only the first call reads its own L line. Every later call starts from the L line that the
    // previous call found while collecting forms.
    if (!havePending_) {
        // Find the first lemma line.
        if (!ReadLine(line))
            return false;
        pending_ = SplitFields(line);
        pendingLine_ = line_;
        havePending_ = true;
    }
    // pending_ was read by ReadLine and split, so it holds at least one field and pending_[0] is
    // valid.
    TrimTrailingEmpty(pending_);
    if (pending_[0] != "L") {
        if (pending_[0] == "F")
            return Fail(pendingLine_, "a form line before the first lemma line");
        return Fail(pendingLine_, "unknown record " + Quote(pending_[0]) + " (expected L or F)");
    }
    if (!ParseLemma(pending_, lemma))
        return false;
    // The pending line is used up only once it has parsed. After a failure the reader is finished
    // anyway.
    havePending_ = false;
    // Forms are gathered until the next L line, which is kept for the next call, or until ReadLine
    // returns false.
    while (ReadLine(line)) {
        std::vector<std::string> fields = SplitFields(line);
        TrimTrailingEmpty(fields);
        if (fields[0] == "L") {
            pending_ = std::move(fields);
            pendingLine_ = line_;
            havePending_ = true;
            break;
        }
        if (fields[0] != "F") {
            return Fail(line_, "unknown record " + Quote(fields[0]) + " (expected L or F)");
        }
        LexForm form;
        if (!ParseForm(fields, form))
            return false;
        lemma.forms.push_back(std::move(form));
    }
    // ReadLine also returns false on a conversion error, so an error inside the form lines is
    // caught here rather than returned as a complete lemma.
    if (Failed())
        return false;
    // A lemma cut short by an I/O error is reported as an error, not checked as if it were
    // complete.
    if (in_.bad())
        return Fail(line_, "read error");
    return FinishLemma(lemma);
}

}  // namespace tolkara
