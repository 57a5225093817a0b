#include "present/stress_source.h"

#include "engine/tree_dictionary.h"
#include "present/dictionary_text.h"
#include "textutil/cp1251.h"

namespace tolkara {

StressSource ClassifyStressText(const std::string& text) {
    // Matched on a word of each text, so that a longer wording keeps its meaning.
    static const std::string kChecked = Utf8ToCp1251("провер");
    static const std::string kPredicted = Utf8ToCp1251("предполага");
    static const std::string kList = Utf8ToCp1251("речник");
    if (text.find(kChecked) != std::string::npos)
        return StressSource::kChecked;
    if (text.find(kPredicted) != std::string::npos)
        return StressSource::kPredicted;
    if (text.find(kList) != std::string::npos)
        return StressSource::kList;
    return StressSource::kUnknown;
}

StressNote StressNoteOf(const WordNode* lemma) {
    StressNote note;
    if (const char* text = TreeDictionary::GetInstance()->GetWordInfo('I', lemma)) {
        note.Text = DictionaryToCaller(text);
        note.Source = ClassifyStressText(note.Text);
    }
    return note;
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

}  // namespace tolkara
