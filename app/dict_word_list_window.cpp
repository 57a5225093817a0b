#include "app/dict_word_list_window.h"

#include <QApplication>
#include <cstring>

#include "app/dict_frame.h"
#include "app/dict_mdi_client.h"
#include "engine/generate_struct.h"
#include "engine/recurse_info.h"
#include "engine/tree_dictionary.h"
#include "settings/options.h"
#include "textutil/text_helpers.h"
#include "textutil/word_array.h"

namespace {

TreeDictionary& Dict() {
    return *TreeDictionary::GetInstance();
}

// Appends `text` to the zero-terminated `buf` of kBufferSize bytes, cutting it short
// rather than writing past the end.
void Append(char* buf, const char* text) {
    const std::size_t used = std::strlen(buf);
    const std::size_t room = TDictWordListWindow::kBufferSize - 1 - used;
    std::strncat(buf, text, room);
}

}  // namespace

TDictWordListWindow::TDictWordListWindow(QWidget* parent, int id) : TDictListWindow(parent, id) {
    SetAlphabetHeadings();
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this] { ShowCurrentWord(true); });
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] { ShowCurrentWord(false); });
}

void TDictWordListWindow::FillWords(Node* node, char letter) {
    ClearResults();
    if (!node)
        return;
    WordArray words(100, 50);
    words_ = &words;
    char buffer[kBufferSize] = {letter, '\0'};
    RecurseInfo info(false);
    Recurse(node, buffer, 1, &info);

    // Lemmas with an empty stem hang directly under the root.
    if (RootNode* root = Dict().GetRoot()) {
        for (Node* child = root->GetSubNode(&info); child; child = child->GetNextNode(&info)) {
            if (child->GetType() != Node::kWordNode)
                continue;
            const auto* lemma = static_cast<const WordNode*>(child);
            GenerateStruct forms(true, 128);
            Dict().GenerateForms(*lemma, forms);
            for (unsigned short i = 0; i < forms.Forms.GetCount(); ++i) {
                const char* text = forms.Endings[i];
                if (forms.Forms[i]->IsMainForm() && text && text[0] == letter) {
                    char main[kBufferSize] = "";
                    Append(main, text);
                    AddToWordArray(main, lemma, forms.Forms[i]);
                    break;
                }
            }
        }
    }

    char work[kBufferSize];
    setUpdatesEnabled(false);
    for (std::size_t i = 0; i < words.GetCount(); ++i) {
        const WordStruct& w = words[i];
        FillWord(w.GetWord(), w.GetWordNode(), w.GetFormNode(), work);
    }
    setUpdatesEnabled(true);
    words_ = nullptr;
}

void TDictWordListWindow::Recurse(Node* node, char* buf, int pos, RecurseInfo* info) {
    // Siblings are taken in a loop; only children go one level deeper.
    for (; node; node = node->GetNextNode(info)) {
        if (pos >= kBufferSize - 1)
            return;  // a path longer than the buffer: nothing below it can be listed
        switch (node->GetType()) {
            case Node::kLetterNode:
                buf[pos] = static_cast<LetterNode*>(node)->GetLetter();
                buf[pos + 1] = '\0';
                break;
            case Node::kChainNode: {
                buf[pos] = '\0';
                Append(buf, static_cast<ChainNode*>(node)->GetLetters());
                break;
            }
            case Node::kWordNode:
                buf[pos] = '\0';
                AddWord(static_cast<WordNode*>(node), buf);
                buf[pos] = '\0';
                break;
            default:
                buf[pos] = '\0';
                break;
        }
        if (Node* child = node->GetSubNode(info))
            Recurse(child, buf, static_cast<int>(std::strlen(buf)), info);
    }
}

void TDictWordListWindow::AddWord(const WordNode* lemma, char* buf) {
    GenerateStruct forms(true, 128);
    Dict().GenerateForms(*lemma, forms);
    for (unsigned short i = 0; i < forms.Forms.GetCount(); ++i) {
        if (!forms.Forms[i]->IsMainForm())
            continue;
        const std::size_t stem = std::strlen(buf);
        Append(buf, forms.Endings[i] ? forms.Endings[i] : "");
        AddToWordArray(buf, lemma, forms.Forms[i]);
        buf[stem] = '\0';
        return;
    }
}

void TDictWordListWindow::AddToWordArray(char* buf, const WordNode* lemma, const FormNode* form) {
    const std::size_t length = std::strlen(buf);
    Dict().AddPlusWordInfo(buf, lemma, true, kBufferSize);
    if (words_)
        words_->Add(buf, lemma, form);
    buf[length] = '\0';
}

void TDictWordListWindow::FillWord(const char* text, const WordNode* lemma, const FormNode* form,
                                   char* buf) {
    std::strncpy(buf, text ? text : "", kBufferSize - 1);
    buf[kBufferSize - 1] = '\0';
    const Options& options = Options::GetInstance();
    if ((options.FoundFlags() & Options::kAccents) && options.AccentedFont()) {
        Dict().InsertAccents(lemma, form, buf, '|', kBufferSize);
        ReplaceAccents(buf);
    }
    if (lemma->IsCapital())
        buf[0] = static_cast<char>(
            Capitalize(static_cast<unsigned char>(buf[0]), Dict().GetAlphabetBase()));
    const int row = AddString(buf, lemma);

    char desc[kBufferSize];
    if (Dict().GetWordDesc(lemma)) {
        if (options.ShortWordListDesc())
            Dict().GetWordShortDesc(lemma, desc, kBufferSize);
        else
            Dict().GetWordLongDesc(lemma, desc, kBufferSize);
        AddInfo(desc, row, 1);
    }

    // Comments: the lemma's additional information, except its index entries.
    const WordInfoArray& info = Dict().GetWordInfoArray();
    const WordInfoData* record = lemma->GetWordInfoIndex() == WordNode::kNoWordInfo
                                     ? nullptr
                                     : info.GetWordInfoData(lemma->GetWordInfoIndex());
    if (!record)
        return;
    std::string comments;
    bool any = false;
    for (unsigned char k = 0; k < record->GetCount(); ++k) {
        const char type = record->GetType(k);
        if (type == 'I')
            continue;
        const WordInfo* list = info.GetWordInfo(type);
        const short index = record->GetDataByIndex(k);
        const char* text =
            list && index >= 0 ? list->GetInfo(static_cast<unsigned short>(index)) : nullptr;
        if (!text)
            continue;
        if (any)
            comments += "; ";
        comments += text;
        any = true;
    }
    if (any)
        AddInfo(comments.c_str(), row, 2);
}

int TDictWordListWindow::AddString(const char* text, const WordNode* lemma) {
    return DisplayString(text, 2, reinterpret_cast<quintptr>(lemma));
}

bool TDictWordListWindow::ShowItem(quintptr data) {
    // Selecting by program never starts a search.
    react_ = false;
    const bool found = TDictListWindow::ShowItem(data);
    react_ = true;
    return found;
}

TDictMDIClient* TDictWordListWindow::GetMainClientWindow() const {
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* client = qobject_cast<TDictMDIClient*>(w))
            return client;
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* frame = qobject_cast<TDictFrame*>(w))
            return qobject_cast<TDictMDIClient*>(frame->GetClientWindow());
    }
    return nullptr;
}

void TDictWordListWindow::ShowCurrentWord(bool) {
    if (!react_)
        return;
    TDictMDIClient* client = GetMainClientWindow();
    const int row = GetSelRow();
    if (!client || row < 0)
        return;
    char buf[kBufferSize];
    const std::string line = GetResultLine(row);
    std::strncpy(buf, line.c_str(), kBufferSize - 1);
    buf[kBufferSize - 1] = '\0';
    if (char* blank = std::strchr(buf, ' '))
        *blank = '\0';  // drops the "+" information
    UnAccent(buf);
    ShowWordFlags flags;
    flags.MainFormsOnly = true;
    flags.SyncAlphabet = !inAlphabet_;
    flags.OnlyWord = reinterpret_cast<const WordNode*>(GetItemData(row));
    client->SearchWord(buf, flags);
}
