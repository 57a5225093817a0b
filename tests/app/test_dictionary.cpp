#include "test_dictionary.h"

#include "engine/tree_dictionary.h"
#include "tests/engine/engine_test_support.h"
#include "textutil/cp1251.h"

namespace tolkara::test {
namespace {

unsigned char Stress(unsigned char vowelIndex) {
    MyArray<Accent> set(1, 1);
    set.Add(Accent(vowelIndex));
    return static_cast<unsigned char>(TreeDictionary::GetInstance()->GetAccents().AddAccents(set));
}

FormSpec F(const char* ending, unsigned short desc, unsigned char stress, bool main = false) {
    FormSpec spec;
    spec.ending = Utf8ToCp1251(ending);
    spec.formDesc = desc;
    spec.accents = Stress(stress);
    spec.main = main;
    return spec;
}

void Describe(DescriptionArray& table, const char* code, const char* shortText,
              const char* longText) {
    table.AddDescription(new Description(Utf8ToCp1251(code).c_str(),
                                         Utf8ToCp1251(shortText).c_str(),
                                         Utf8ToCp1251(longText).c_str()));
}

}  // namespace

std::string BuildTestDictionary() {
    ResetEngine();
    TreeDictionary& d = *TreeDictionary::GetInstance();
    d.SetVowels(Utf8ToCp1251("аъеиоуяюэыАЪЕИОУЯЮЭЫ").c_str());
    Describe(d.GetWordDescriptions(), "N", "същ.", "съществително");
    Describe(d.GetWordDescriptions(), "A", "прил.", "прилагателно");
    Describe(d.GetFormDescriptions(), "S", "ед.", "единствено число");
    Describe(d.GetFormDescriptions(), "P", "мн.", "множествено число");
    Describe(d.GetFormDescriptions(), "D", "чл.", "членувано");
    Describe(d.GetFormDescriptions(), "F", "ж.р.", "женски род");

    // Record 0: one comment ('K') for бял. Record 1: the reflexive particle of смея се.
    WordInfoArray& info = d.GetWordInfoArray();
    info.Add(new WordInfo('K', 10));
    info.Add(new WordInfo('+', 10));
    const unsigned short text = info.GetWordInfo('K')->AddInfo(Utf8ToCp1251("цвят").c_str());
    auto* record = new WordInfoData(1);
    record->SetData(0, 'K', text);
    info.GetData().Add(record);
    const unsigned short particle = info.GetWordInfo('+')->AddInfo(Utf8ToCp1251("се").c_str());
    auto* reflexive = new WordInfoData(1);
    reflexive->SetData(0, '+', particle);
    info.GetData().Add(reflexive);

    AddLemma(Utf8ToCp1251("дум"), {F("а", 0, 0, true), F("и", 1, 0), F("ата", 2, 0)}, 0);
    AddLemma(Utf8ToCp1251("дом"), {F("", 0, 0, true), F("ове", 1, 1)}, 0);
    AddLemma(Utf8ToCp1251("кос"), {F("а", 0, 1, true), F("и", 1, 1)}, 0);
    AddLemma(Utf8ToCp1251("кос"), {F("а", 0, 0, true), F("и", 1, 0)}, 0);
    AddLemma(Utf8ToCp1251("бел"), {F("и", 1, 0)}, 1);  // no main form: not listed
    AddLemma(Utf8ToCp1251("бя"), {F("л", 0, 0, true), F("ла", 3, 0)}, 1, false, 0);
    AddLemma(Utf8ToCp1251("софи"), {F("я", 0, 1, true)}, 0, true);
    AddLemma(Utf8ToCp1251("сме"), {F("я", 0, 1, true), F("ем", 1, 1)}, 1, false, 1);

    // Container flags: tables, accents, word data, form data, word information.
    const std::string container = WriteContainer(d, 0x01 | 0x02 | 0x04 | 0x08 | 0x10 | 0x20);
    ResetEngine();
    return container;
}

}  // namespace tolkara::test
