// Form generation and the form information line of the dictionary engine.
#include <cctype>
#include <cstring>

#include "engine/generate_struct.h"
#include "engine/preorder.h"
#include "engine/recurse_info.h"
#include "engine/tree_dictionary.h"
#include "textutil/text_helpers.h"

namespace {

// Appends to a caller's zero-terminated buffer of `size` bytes, never past its end.
class LineWriter {
  public:
    // Measuring the length in the constructor picks up any text the caller already put in the
    // buffer, so Put appends after it.
    LineWriter(char* text, std::size_t size) : text_(text), size_(size) { Sync(); }
    // Re-reads the length after the text was changed in place.
    void Sync() {
        length_ = strnlen(text_, size_);
        // If no terminator lies within size bytes, the text is cut to size - 1 characters and
        // terminated. For example, size 8 with ten letters keeps seven.
        if (length_ == size_) {
            length_ = size_ - 1;
            text_[length_] = 0;
        }
    }
    void Put(char c) {
        // A zero character is ignored, and a character is stored only while a byte remains for the
        // terminator.
        if (c && length_ + 1 < size_) {
            text_[length_++] = c;
            text_[length_] = 0;
        }
    }
    void Put(const char* s) {
        if (!s)
            return;
        // Strings that do not fit are cut silently at the end of the buffer.
        while (*s && length_ + 1 < size_)
            text_[length_++] = *s++;
        text_[length_] = 0;
    }

  private:
    char* text_;
    std::size_t size_;
    std::size_t length_ = 0;
};

const char* ChosenText(const Description* d, bool shortText) {
    return shortText ? d->GetShortDesc() : d->GetLongDesc();
}

void CopyDescription(const Description* d, bool shortText, char* out, unsigned short size) {
    if (!out || size == 0)
        return;
    // A missing description copies "?", and a description without the chosen text copies an empty
    // string.
    const char* text = d ? ChosenText(d, shortText) : "?";
    if (!text)
        text = "";
    // At most size - 1 bytes are copied, so with size 4, "noun" becomes "nou".
    std::size_t length = strnlen(text, size - 1);
    std::memcpy(out, text, length);
    out[length] = 0;
}

}  // namespace

void TreeDictionary::GenerateForms(const WordNode& word, GenerateStruct& result) {
    RecurseInfo info(true);
    Node* endings = word.GetSubNode(&info);
    if (!endings)
        return;
    // Letters are translated into the caller's alphabet as they are collected, because Add passes
    // each one through TranslateChar with Base.
    result.Base = callerBase_;
    tolkara::detail::Preorder(endings, &info, 0, [&](Node* node, int depth) {
        // Depths beyond the range of short are clamped to 0x7FFF, so the cast cannot wrap to a
        // negative depth.
        const short d = static_cast<short>(depth > 0x7FFF ? 0x7FFF : depth);
        switch (node->GetType()) {
            case Node::kLetterNode:
                result.Add(static_cast<LetterNode*>(node)->GetLetter(), d);
                break;
            case Node::kChainNode:
                result.Add(static_cast<ChainNode*>(node)->GetLetters(), d);
                break;
            case Node::kFormNode:
                result.Add(static_cast<FormNode*>(node), d);
                break;
            default:
                break;
        }
        return true;
    });
    // Orders the collected forms by form description index.
    result.Sort();
}

void TreeDictionary::InsertAccents(const WordNode*, const FormNode* form, char* text, char mark,
                                   std::size_t size) {
    if (!form || !text || size == 0)
        return;
    const unsigned char index = form->GetAccentsIndex();
    if (index == FormNode::kNoAccents)
        return;
    const MyArray<Accent>* set = accents_.GetAccents(index);
    if (!set)
        return;
    for (unsigned short i = 0; i < set->GetCount(); ++i) {
        const std::size_t length = strnlen(text, size);
        // Each accent inserts one character. The loop stops once the text has no room for one more
        // byte, or once its length exceeds 0x7FFF.
        if (length + 1 >= size || length > 0x7FFF)
            break;
        // A negative position from GetWordIndex skips that accent without ending the loop.
        short position = GetWordIndex(text, (*set)[i].GetVowelIndex(), vowels_);
        if (position >= 0)
            InsertChar(text, mark, static_cast<unsigned short>(position));
    }
}

void TreeDictionary::MakeFormInfo(char* text, const WordNode* word, const FormNode* form,
                                  MakeInfoFlags flags, MakeInfoChars chars, bool translate,
                                  std::size_t size) {
    if (!text || size == 0)
        return;
    LineWriter out(text, size);
    // The text is worked on in alphabetBase_ and translated back to callerBase_ at the end, so
    // Capitalize receives it in the base it is given.
    if (translate)
        TranslateString(text, alphabetBase_);
    if (word && word->IsCapital() && text[0])
        text[0] = static_cast<char>(Capitalize(static_cast<unsigned char>(text[0]), alphabetBase_));
    if (flags.Accents && chars.AccentChar) {
        InsertAccents(word, form, text, chars.AccentChar, size);
        // InsertAccents lengthens the text in place, so the writer's length is re-read before
        // anything is appended.
        out.Sync();
    }
    // The separator is written only when some description was requested. With a space and ':', for
    // example, "walk" becomes "walk : ".
    if ((flags.WordDesc || flags.FormDesc) && chars.InfoSeparator) {
        out.Put(chars.SpaceChar);
        out.Put(chars.InfoSeparator);
        out.Put(chars.SpaceChar);
    }
    bool described = false;
    // In code mode the word description is left out, and only the form's code is written.
    if (flags.WordDesc && !flags.Codes) {
        if (const Description* d = GetWordDesc(word)) {
            out.Put(ChosenText(d, flags.ShortDesc));
            described = true;
        }
    }
    if (flags.FormDesc) {
        // The description separator goes only between a word and a form description. Clearing
        // described means the terminator follows only if the form description is then written.
        if (described && chars.DescSeparator) {
            out.Put(chars.DescSeparator);
            out.Put(chars.SpaceChar);
            described = false;
        }
        if (const Description* d = GetFormDesc(form)) {
            // A code does not set described, so no terminator follows it.
            if (flags.Codes) {
                out.Put(d->GetCode());
            } else {
                out.Put(ChosenText(d, flags.ShortDesc));
                described = true;
            }
        }
    }
    // For example, word text "verb", form text "past", separator ',' and terminator ';' give "walk
    // : verb, past; ".
    if (flags.AdditionalInfo && described && chars.InfoTerminator) {
        out.Put(chars.InfoTerminator);
        out.Put(chars.SpaceChar);
    }
    // Rarity is appended whether or not other descriptions were; a zero RaritySeparator is skipped
    // by Put.
    if (flags.Rarity) {
        if (const Description* d = GetRarityDesc(form)) {
            out.Put(chars.RaritySeparator);
            out.Put(chars.SpaceChar);
            out.Put(ChosenText(d, flags.ShortDesc));
        }
    }
    if (translate)
        TranslateString(text, callerBase_);
}

void TreeDictionary::MakeMainFormInfo(char* text, const WordNode* word, MakeInfoFlags flags,
                                      MakeInfoChars chars, bool translate, std::size_t size) {
    if (!text || !word || size == 0)
        return;
    // Only main forms are collected, with endings of up to 128 characters.
    GenerateStruct forms(true, 128);
    GenerateForms(*word, forms);
    // The line is built only when the lemma has exactly one main form; otherwise text is left as
    // it was.
    if (forms.Endings.GetCount() != 1)
        return;
    LineWriter out(text, size);
    // The ending, already in the caller's alphabet, goes after the caller's text, and MakeFormInfo
    // then appends the form information after it.
    out.Put(forms.Endings[0]);
    MakeFormInfo(text, word, forms.Forms[0], flags, chars, translate, size);
}

const char* TreeDictionary::GetWordInfo(char type, const WordNode* word) const {
    // Words without a record return before the table is consulted.
    if (!word || word->GetWordInfoIndex() == WordNode::kNoWordInfo)
        return nullptr;
    return wordInfo_.GetWordInfo(type, word->GetWordInfoIndex());
}

unsigned short TreeDictionary::GetWordInfoIndex(char type, const WordNode* word) const {
    if (!word || word->GetWordInfoIndex() == WordNode::kNoWordInfo)
        return 0xFFFF;
    return wordInfo_.GetWordInfoIndex(type, word->GetWordInfoIndex());
}

void TreeDictionary::AnalyzePlusWordInfo(const char* info, char*& text, char*& number) {
    if (!info)
        return;
    const char* p = info;
    // A leading run of decimal digits becomes number, and any whitespace after it is skipped. The
    // rest, if not empty, becomes text, so "12 old form" gives "12" and "old form".
    if (*p >= '0' && *p <= '9') {
        const char* start = p;
        while (*p >= '0' && *p <= '9')
            ++p;
        // Both outputs are new[] allocations that the caller frees with delete[]. An output that
        // is not found is left unchanged, so callers must initialize both.
        char* digits = new char[p - start + 1];
        std::memcpy(digits, start, p - start);
        digits[p - start] = 0;
        number = digits;
        while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\v' || *p == '\f' || *p == '\r')
            ++p;
    }
    if (*p)
        text = MakeDup(p);
}

void TreeDictionary::AddPlusWordInfo(char* text, const WordNode* word, bool withNumber,
                                     std::size_t size) {
    if (!text || size == 0)
        return;
    const char* info = GetWordInfo('+', word);
    if (!info)
        return;
    char* rest = nullptr;
    char* number = nullptr;
    AnalyzePlusWordInfo(info, rest, number);
    LineWriter out(text, size);
    // With info "12 old form" and withNumber set, the text gains " old form (12)".
    if (rest) {
        out.Put(' ');
        out.Put(rest);
    }
    if (number && withNumber) {
        out.Put(" (");
        out.Put(number);
        out.Put(')');
    }
    delete[] rest;
    delete[] number;
}

const Description* TreeDictionary::GetWordDesc(const WordNode* word) const {
    // A null node yields a null description, which CopyDescription turns into "?".
    return word ? wordDescs_.GetDescription(word->GetWordDescIndex()) : nullptr;
}

const Description* TreeDictionary::GetFormDesc(const FormNode* form) const {
    return form ? formDescs_.GetDescription(form->GetFormDescIndex()) : nullptr;
}

const Description* TreeDictionary::GetRarityDesc(const FormNode* form) const {
    return form ? rarityDescs_.GetDescription(form->GetRarityIndex()) : nullptr;
}

void TreeDictionary::GetWordShortDesc(const WordNode* word, char* out, unsigned short size) const {
    CopyDescription(GetWordDesc(word), true, out, size);
}

void TreeDictionary::GetWordLongDesc(const WordNode* word, char* out, unsigned short size) const {
    CopyDescription(GetWordDesc(word), false, out, size);
}

void TreeDictionary::GetFormShortDesc(const FormNode* form, char* out, unsigned short size) const {
    CopyDescription(GetFormDesc(form), true, out, size);
}

void TreeDictionary::GetFormLongDesc(const FormNode* form, char* out, unsigned short size) const {
    CopyDescription(GetFormDesc(form), false, out, size);
}
