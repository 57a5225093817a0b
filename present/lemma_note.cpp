#include "present/lemma_note.h"

#include <initializer_list>

#include "engine/tree_dictionary.h"
#include "present/dictionary_text.h"
#include "textutil/cp1251.h"

namespace tolkara {
namespace {

template <class Source>
struct Key {
    const char* Word;  // UTF-8
    Source Value;
};

// The value of the first key whose word the text holds. Matched on a word of each text,
// so that a longer wording keeps its meaning; keys contained in others come after them.
template <class Source>
Source Classify(const std::string& text, std::initializer_list<Key<Source>> keys) {
    for (const Key<Source>& key : keys) {
        if (text.find(Utf8ToCp1251(key.Word)) != std::string::npos)
            return key.Value;
    }
    return Source::kUnknown;
}

template <class Note, class Classifier>
Note NoteOf(char type, const WordNode* lemma, Classifier classify) {
    Note note;
    if (const char* text = TreeDictionary::GetInstance()->GetWordInfo(type, lemma)) {
        note.Text = DictionaryToCaller(text);
        note.Source = classify(note.Text);
    }
    return note;
}

}  // namespace

StressSource ClassifyStressText(const std::string& text) {
    return Classify<StressSource>(text, {{"провер", StressSource::kChecked},
                                         {"предполага", StressSource::kPredicted},
                                         {"речник", StressSource::kList}});
}

FormsSource ClassifyFormsText(const std::string& text) {
    // "проверения основен глагол" holds "провер" too: the verb notes are matched first.
    return Classify<FormsSource>(text, {{"по правило", FormsSource::kRule},
                                        {"основен глагол", FormsSource::kBase},
                                        {"провер", FormsSource::kChecked},
                                        {"правописен", FormsSource::kSpelling}});
}

StressNote StressNoteOf(const WordNode* lemma) {
    return NoteOf<StressNote>('I', lemma, ClassifyStressText);
}

FormsNote FormsNoteOf(const WordNode* lemma) {
    return NoteOf<FormsNote>('M', lemma, ClassifyFormsText);
}

const char* StressSourceName(StressSource source) {
    switch (source) {
        case StressSource::kChecked:
            return "checked";
        case StressSource::kList:
            return "list";
        case StressSource::kPredicted:
            return "predicted";
        case StressSource::kUnknown:
            break;
    }
    return "unknown";
}

const char* FormsSourceName(FormsSource source) {
    switch (source) {
        case FormsSource::kChecked:
            return "checked";
        case FormsSource::kBase:
            return "base";
        case FormsSource::kRule:
            return "rule";
        case FormsSource::kSpelling:
            return "spelling";
        case FormsSource::kUnknown:
            break;
    }
    return "unknown";
}

std::string NotesText(const StressNote& stress, const FormsNote& forms) {
    if (stress.Text.empty() || forms.Text.empty())
        return stress.Text + forms.Text;
    return stress.Text + "; " + forms.Text;
}

}  // namespace tolkara
