#include "random_lexicon.h"

#include <random>

#include "textutil/cp1251.h"
#include "textutil/text_helpers.h"

namespace tolkara {
namespace {

const std::string kVowels = Utf8ToCp1251("аъеиоуяюэыАЪЕИОУЯЮЭЫ");
const std::string kSmallVowels = Utf8ToCp1251("аъеиоуяю");
const std::string kConsonants = Utf8ToCp1251("бвгджзклмнпрстфхцчшщй");

struct ParadigmForm {
    std::string ending;
    int formDesc;
    int rarity;
    bool main;
};

class Generator {
  public:
    explicit Generator(std::uint32_t seed) : rng_(seed) {}
    unsigned Below(unsigned n) { return n ? static_cast<unsigned>(rng_() % n) : 0; }
    bool Chance(unsigned percent) { return Below(100) < percent; }

    std::string Letters(unsigned length) {
        std::string s;
        for (unsigned i = 0; i < length; ++i) {
            const std::string& set = Chance(40) ? kSmallVowels : kConsonants;
            s += set[Below(static_cast<unsigned>(set.size()))];
        }
        return s;
    }

  private:
    std::mt19937 rng_;
};

}  // namespace

std::size_t RandomLexicon::FormCount() const {
    std::size_t n = 0;
    for (const LexLemma& l : lemmas)
        n += l.forms.size();
    return n;
}

RandomLexicon MakeRandomLexicon(std::uint32_t seed, std::size_t count) {
    Generator g(seed);
    RandomLexicon lex;
    LexTables& t = lex.tables;
    const unsigned wordDescs = 5 + g.Below(60);
    const unsigned formDescs = 20 + g.Below(400);
    for (unsigned i = 0; i < wordDescs; ++i) {
        t.word.push_back({"W" + std::to_string(i), g.Chance(20) ? "" : "w" + std::to_string(i),
                          Utf8ToCp1251("дума ") + std::to_string(i), 0});
    }
    for (unsigned i = 0; i < formDescs; ++i) {
        t.form.push_back({"F" + std::to_string(i), "f" + std::to_string(i),
                          g.Chance(10) ? "" : Utf8ToCp1251("форма ") + std::to_string(i), 0});
    }
    t.rarity.push_back({"0", Utf8ToCp1251("остар."), Utf8ToCp1251("остаряла форма"), 0});
    t.rarity.push_back({"1", Utf8ToCp1251("рядко"), "", 0});
    t.groups.push_back({"S", {"m", "f", "n"}, 0});
    t.groups.push_back({"V", {}, 0});
    t.vowels = kVowels;

    // Paradigms: endings with their descriptions; many lemmas share each one.
    const unsigned paradigms = 20 + static_cast<unsigned>(count / 40);
    std::vector<std::vector<ParadigmForm>> para(paradigms);
    for (auto& p : para) {
        unsigned forms = 1 + g.Below(g.Chance(20) ? 40 : 10);
        for (unsigned i = 0; i < forms; ++i) {
            ParadigmForm f;
            unsigned length = i == 0 && g.Chance(60) ? 0 : g.Below(g.Chance(5) ? 12 : 5);
            f.ending = g.Letters(length);
            if (i > 0 && g.Chance(8))
                f.ending = p[g.Below(i)].ending;  // spelled alike
            f.formDesc = g.Chance(5) ? -1 : static_cast<int>(g.Below(formDescs));
            if (i > 0 && g.Chance(5))
                f.formDesc = p[g.Below(i)].formDesc;  // a variant
            f.rarity = g.Chance(10) ? static_cast<int>(g.Below(2)) : -1;
            f.main = false;
            p.push_back(f);
        }
        p[g.Below(forms)].main = true;
    }
    // A bounded pool of stress patterns (the format refers to at most 127).
    std::vector<std::vector<unsigned char>> stresses;
    for (int i = 0; i < 60; ++i) {
        std::vector<unsigned char> s(1 + (g.Chance(15) ? g.Below(3) : 0));
        for (auto& v : s)
            v = static_cast<unsigned char>(g.Below(4));
        stresses.push_back(s);
    }
    const std::vector<std::string> plus = {Utf8ToCp1251("се"), Utf8ToCp1251("си"),
                                           Utf8ToCp1251("1 се"), Utf8ToCp1251("2 се")};

    for (std::size_t n = 0; n < count; ++n) {
        LexLemma lemma;
        lemma.line = static_cast<int>(n + 1);
        if (n > 0 && g.Chance(4)) {
            // A homonym: an earlier lemma again, identical or with another description.
            lemma = lex.lemmas[g.Below(static_cast<unsigned>(n))];
            if (g.Chance(50))
                lemma.wordDesc = static_cast<int>(g.Below(wordDescs));
            lex.lemmas.push_back(lemma);
            continue;
        }
        lemma.wordDesc = g.Chance(10) ? -1 : static_cast<int>(g.Below(wordDescs));
        lemma.capital = g.Chance(8);
        const auto& p = para[g.Below(paradigms)];
        const bool suppletive = g.Below(500) == 0;  // forms without a common stem
        std::string stem = g.Letters(suppletive ? 0 : 1 + g.Below(g.Chance(3) ? 30 : 8));
        // Stress patterns belong to the lemma (they depend on the stem), so ending trees
        // are shared only by lemmas of one paradigm that agree in them.
        unsigned stressBase = g.Below(g.Chance(90) ? 6 : static_cast<unsigned>(stresses.size()));
        for (std::size_t i = 0; i < p.size(); ++i) {
            LexForm f;
            f.text = suppletive ? g.Letters(1 + g.Below(6)) : stem + p[i].ending;
            if (lemma.capital)
                f.text[0] = static_cast<char>(Capitalize(f.text[0], 0xC0));
            f.formDesc = p[i].formDesc;
            f.rarity = p[i].rarity;
            f.main = p[i].main;
            if ((stressBase + i) % 7 != 3)
                f.accents = stresses[(stressBase + i % 3) % stresses.size()];
            f.line = lemma.line;
            if (f.main)
                lemma.headword = f.text;
            lemma.forms.push_back(f);
        }
        if (g.Chance(15))
            lemma.info.push_back({'+', plus[g.Below(4)]});
        if (g.Chance(10))
            lemma.info.push_back({'I', "source " + std::to_string(g.Below(50))});
        if (g.Chance(5))
            lemma.info.push_back({'G', "g" + std::to_string(g.Below(3))});
        lex.lemmas.push_back(lemma);
    }
    return lex;
}

std::string TablesText(const LexTables& t) {
    std::string out;
    auto section = [&](const char* name, const std::vector<LexDescription>& table) {
        out += std::string("[") + name + "]\n";
        for (const auto& d : table)
            out += d.code + "\t" + d.shortDesc + "\t" + d.longDesc + "\n";
    };
    section("word", t.word);
    section("form", t.form);
    section("rarity", t.rarity);
    out += "[groups]\n";
    for (const auto& g : t.groups) {
        out += g.tag;
        for (const auto& m : g.members)
            out += "\t" + m;
        out += "\n";
    }
    out += "[vowels]\n" + t.vowels + "\n";
    return Cp1251ToUtf8(out);
}

std::string EntriesText(const RandomLexicon& lex) {
    const LexTables& t = lex.tables;
    std::string out;
    for (const LexLemma& l : lex.lemmas) {
        out += "L\t" + l.headword + "\t" + (l.wordDesc < 0 ? "-" : t.word[l.wordDesc].code);
        if (l.capital)
            out += "\tcap";
        if (l.hasStem)
            out += "\tstem=" + l.stem;
        for (const LexInfo& i : l.info)
            out += "\t" + std::string(1, i.type) + ":" + i.text;
        out += "\n";
        for (const LexForm& f : l.forms) {
            out += "F\t" + f.text + "\t" + (f.formDesc < 0 ? "-" : t.form[f.formDesc].code) + "\t";
            if (f.accents.empty())
                out += "-";
            for (std::size_t i = 0; i < f.accents.size(); ++i) {
                out += (i ? "," : "") + std::to_string(f.accents[i]);
            }
            out += "\t" + (f.rarity < 0 ? std::string("-") : t.rarity[f.rarity].code);
            out += f.main ? "\tM\n" : "\t-\n";
        }
    }
    return Cp1251ToUtf8(out);
}

}  // namespace tolkara
