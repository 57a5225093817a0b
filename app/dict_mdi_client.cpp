#include "app/dict_mdi_client.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontDialog>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <cstring>

#include "app/alphabet_window.h"
#include "app/analyze_command.h"
#include "app/command_ids.h"
#include "app/dict_list_window.h"
#include "app/dict_mdi_child.h"
#include "app/dict_word_list_window.h"
#include "app/font_convert.h"
#include "app/input_word_dialog.h"
#include "app/message_box.h"
#include "app/option_pages.h"
#include "app/progress_dialog.h"
#include "app/resource_blocks.h"
#include "app/result_export.h"
#include "app/settings_warning.h"
#include "app/text_convert.h"
#include "app/typed_search.h"
#include "app/word_not_found.h"
#include "config/config_names.h"
#include "dictstore/dict_input_buf.h"
#include "dictstore/dictionary_loader.h"
#include "engine/search_struct.h"
#include "engine/tree_dictionary.h"
#include "present/result_view.h"
#include "settings/options.h"
#include "settings/reg_config_file.h"
#include "textutil/text_helpers.h"

namespace {

const tolkara::CommandEntry<TDictMDIClient> kClientCommands[] = {
    {CM_FILEANALYZE, &TDictMDIClient::CmFileAnalyze, &TDictMDIClient::CeHasNodes},
    {CM_SEARCHWORD, &TDictMDIClient::CmSearchWord, &TDictMDIClient::CeHasNodes},
    {CM_VIEWALPHABETICALLIST, &TDictMDIClient::CmViewAlphabeticalList, nullptr},
    {CM_STATISTICS, &TDictMDIClient::CmStatistics, &TDictMDIClient::CeHasNodes},
    {CM_OPTIONS, &TDictMDIClient::CmOptions, nullptr},
    {CM_FONT, &TDictMDIClient::CmFont, nullptr},
    {CM_CASCADECHILDREN, &TDictMDIClient::CmCascadeChildren, &TDictMDIClient::CeHasChildren},
    {CM_TILECHILDREN, &TDictMDIClient::CmTileChildren, &TDictMDIClient::CeHasChildren},
    {CM_ARRANGEICONS, &TDictMDIClient::CmArrangeIcons, &TDictMDIClient::CeHasChildren},
    {CM_CLOSECHILDREN, &TDictMDIClient::CmCloseChildren, &TDictMDIClient::CeHasChildren},
};

// Default rectangles of the child windows by identifier (client coordinates).
std::optional<QRect> DefaultChildRect(int id) {
    if (id == 3)
        return QRect(QPoint(0, 0), QPoint(374 - 1, 478 - 1));
    if (id == 10)
        return QRect(QPoint(374, 0), QPoint(788 - 1, 478 - 1));
    return std::nullopt;
}

tolkara::BlockProvider* g_blockProvider = nullptr;

// A result title in the interface language: the "Paradigm - " the core writes is
// translated, the lemma and its descriptions are the dictionary's.
QString ShownTitle(const QString& title) {
    static const QString prefix = QStringLiteral("Paradigm - ");
    if (!title.startsWith(prefix))
        return title;
    return QCoreApplication::translate("TDictMDIClient", "Paradigm - ") + title.mid(prefix.size());
}

TreeDictionary& Dict() {
    return *TreeDictionary::GetInstance();
}

constexpr std::size_t kSuggestionsShown = 5;
constexpr std::size_t kLine = TreeDictionary::kLineSize;  // 512 characters and a zero

// Bounded copy into a work buffer of kLine bytes.
void CopyLine(char* buffer, const char* text, std::size_t length = std::string::npos) {
    const std::size_t n = std::min({std::strlen(text), length, kLine - 1});
    std::memcpy(buffer, text, n);
    buffer[n] = '\0';
}

// The MDI child framing a view.
QMdiSubWindow* ChildOfView(QWidget* view) {
    for (QWidget* w = view ? view->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (auto* child = qobject_cast<QMdiSubWindow*>(w))
            return child;
    }
    return nullptr;
}

}  // namespace

bool IsMessagesList(QWidget* child, void*) {
    auto* sub = qobject_cast<QMdiSubWindow*>(child);
    QWidget* view = sub ? sub->widget() : child;
    return qobject_cast<TDictListWindow*>(view) && !qobject_cast<TDictWordListWindow*>(view);
}

TOLKARA_COMMAND_TABLE(TDictMDIClient, kClientCommands)

TDictMDIClient::TDictMDIClient(QWidget* parent) : QMdiArea(parent) {
    setBackground(palette().brush(QPalette::Base));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void TDictMDIClient::SetBlockProvider(tolkara::BlockProvider* provider) {
    g_blockProvider = provider;
}

void TDictMDIClient::SetupWindow() {
    FontChanged();
    if (Options::GetInstance().ShowAlphabet())
        GetAlphabeticalList(3);
}

void TDictMDIClient::OpenResource(int block) {
    tolkara::ResourceBlockProvider resources;
    tolkara::BlockProvider& provider = g_blockProvider ? *g_blockProvider : resources;
    tolkara::DictionaryLoader loader(provider, block);
    TProgressDialog progress(this);
    progress.setWindowTitle(QCoreApplication::translate("TDictMDIClient", "Loading dictionary"));
    if (!loader.Open(&progress)) {
        // No dictionary at all: the dictionary commands simply stay disabled.
        if (loader.GetStatus() != tolkara::LoadStatus::kNoDictionary) {
            tolkara::ShowMessage(
                this, QMessageBox::Critical, QCoreApplication::translate("TDictMDIClient", "Error"),
                QCoreApplication::translate("TDictMDIClient", "The dictionary cannot be loaded: %1")
                    .arg(QString::fromStdString(loader.GetErrorText())));
        }
        return;
    }
    progress.show();
    Dict().SetIndicator(&progress);
    Dict().ReadFile(*loader.GetStream());
    const bool good = loader.Finish();
    Dict().SetIndicator(nullptr);
    progress.hide();
    if (!good) {
        // A half-read dictionary would give wrong answers: drop it.
        Dict().Clear();
        tolkara::ShowMessage(
            this, QMessageBox::Critical, QCoreApplication::translate("TDictMDIClient", "Error"),
            QCoreApplication::translate("TDictMDIClient",
                                        "The dictionary is damaged and was not loaded: %1")
                .arg(QString::fromStdString(loader.GetErrorText())));
    }
    RefreshViews();
}

void TDictMDIClient::CmFileAnalyze() {
    tolkara::ExecuteAnalyzeCommand(this);
}

void TDictMDIClient::RefreshViews() {
    if (TAlphabetWindow* alphabet = GetAlphabeticalList(0))
        alphabet->FillLetters();
}

TAlphabetWindow* TDictMDIClient::GetAlphabeticalList(unsigned short how) {
    for (QMdiSubWindow* w : subWindowList()) {
        auto* child = qobject_cast<TDictMDIChild*>(w);
        if (!child || child->Id() != kAlphabetId)
            continue;
        if (how & 2)
            setActiveSubWindow(child);
        return qobject_cast<TAlphabetWindow*>(child->widget());
    }
    if (!(how & 1))
        return nullptr;
    auto* window = new TAlphabetWindow;
    CreateNewChild(QCoreApplication::translate("TDictMDIClient", "Alphabetical list"), window,
                   (how & 2) != 0, kAlphabetId, 1, 1);
    window->FillLetters();
    if (font_)
        window->SetFont(*font_);
    return window;
}

TDictListWindow* TDictMDIClient::GetMessagesList(unsigned short how, int index, int count) {
    if (!(how & 4)) {
        for (QMdiSubWindow* w : subWindowList(QMdiArea::CreationOrder)) {
            if (!IsMessagesList(w))
                continue;
            if (how & 2)
                setActiveSubWindow(w);
            return qobject_cast<TDictListWindow*>(w->widget());
        }
    }
    if (!(how & 1) && !(how & 4))
        return nullptr;
    auto* list = new TDictListWindow(nullptr, kResultId);
    tolkara::AddResultCommands(list);
    CreateNewChild(QCoreApplication::translate("TDictMDIClient", "Messages"), list, (how & 2) != 0,
                   kResultId, index, count);
    if (font_)
        list->setFont(*font_);
    return list;
}

void TDictMDIClient::CmSearchWord() {
    char buffer[513] = "";
    TInputWordDialog dialog(this, buffer, 512);
    if (dialog.exec() == QDialog::Accepted)
        SearchWord(buffer, ShowWordFlags());
}

void TDictMDIClient::SearchWord(const char* word, const ShowWordFlags& flags) {
    char buffer[kLine];
    TAlphabetWindow* alphabet = flags.SyncAlphabet ? GetAlphabeticalList(1) : nullptr;
    SearchFlags searchFlags;
    searchFlags.MainFormsOnly = flags.MainFormsOnly;
    // Typed Latin letters are searched as the first of their readings that is a word.
    const std::string typed = word ? word : "";
    const std::string spelling = flags.OnlyWord ? typed : tolkara::SpellingToSearch(typed);
    SearchStruct search(spelling.c_str(), searchFlags, flags.OnlyWord);
    if (!Dict().SearchWord(search, true)) {
        // The word as it was typed, and the words close to it to pick from.
        QStringList close;
        if (!flags.OnlyWord) {
            for (const std::string& w : tolkara::WordsCloseTo(typed, kSuggestionsShown))
                close << tolkara::ToQString(w);
        }
        const QString picked = tolkara::AskWordNotFound(this, tolkara::ToQString(typed), close);
        std::string pickedWord;
        if (!picked.isEmpty() && tolkara::FromQString(picked, pickedWord))
            SearchWord(pickedWord.c_str(), flags);
        return;
    }
    const unsigned short n = search.GetUniqueWordNodesCount();
    unsigned short mode = flags.OnlyWord ? 3 : 7;
    QMdiSubWindow* active = activeSubWindow();
    if (flags.KeepActive)
        mode &= ~2;
    // Windows that already show a lemma are reused when asked; the others open
    // cascaded among themselves.
    std::vector<TDictListWindow*> open(n, nullptr);
    int newCount = n;
    if (flags.ReuseOpenWindows && !flags.OnlyWord) {
        for (unsigned short i = 0; i < n; ++i) {
            open[i] = FindResultWindow(search.GetUniqueWordNode(i));
            newCount -= open[i] ? 1 : 0;
        }
    }
    int newIndex = 0;
    for (unsigned short i = 0; i < n; ++i) {
        ResultWindows windows;
        if (open[i]) {
            windows.List = open[i];
            if (QMdiSubWindow* child = ChildOfView(open[i]))
                setActiveSubWindow(child);
        } else {
            windows.List = GetMessagesList(mode, newIndex++, newCount);
        }
        windows.Alphabet = alphabet;
        ShowFoundWord(search, i, buffer, flags, windows);
    }
    if (flags.KeepActive && active && activeSubWindow() != active)
        setActiveSubWindow(active);
}

TDictListWindow* TDictMDIClient::FindResultWindow(const WordNode* lemma) {
    for (QMdiSubWindow* w : subWindowList(QMdiArea::CreationOrder)) {
        auto* list = IsMessagesList(w) ? qobject_cast<TDictListWindow*>(w->widget()) : nullptr;
        if (list && list->Lemma() == lemma)
            return list;
    }
    return nullptr;
}

void TDictMDIClient::ShowFoundWord(const SearchStruct& search, unsigned short n, char* buffer,
                                   const ShowWordFlags& flags, ResultWindows& windows) {
    TDictListWindow* list = windows.List;
    if (!list)
        return;
    const Options& options = Options::GetInstance();
    tolkara::ResultSettings settings;
    settings.FoundFlags = options.FoundFlags();
    settings.GeneratedFlags = options.GeneratedFlags();
    settings.GenerateForms = options.GenerateForms();
    const tolkara::LemmaResult result = tolkara::PresentLemma(search, n, settings);
    const bool accented = options.AccentedFont();
    const MakeInfoFlags found(settings.FoundFlags & 0x7F);
    const MakeInfoFlags generated(settings.GeneratedFlags & 0x7F);

    list->setUpdatesEnabled(false);
    list->ClearResults();
    list->SetWordResultHeadings();
    list->SetLemma(result.Lemma);
    if (QMdiSubWindow* child = ChildOfView(list))
        child->setWindowTitle(ShownTitle(tolkara::ToQString(result.DisplayTitle())));
    if (flags.SyncAlphabet && windows.Alphabet)
        windows.Alphabet->ShowWord(result.MainForm.c_str(), result.Lemma);

    // With the accented font the stress marks become the font's accented letters.
    auto show = [&](const tolkara::FormRow& row, bool accents, bool isFound) {
        CopyLine(buffer, row.Line.c_str());
        if (accents && accented)
            ReplaceAccents(buffer);
        if (isFound)
            list->DisplayFoundWord(buffer);
        else
            list->DisplayGeneratedWord(buffer);
    };
    for (const tolkara::FormRow& row : result.Found)
        show(row, found.Accents, true);
    for (const tolkara::FormRow& row : result.Generated)
        show(row, generated.Accents, false);
    list->setUpdatesEnabled(true);
}

QString TDictMDIClient::StatisticsText() {
    const long words = Dict().GetAllNodesCount(Node::kWordNode);
    const long forms = Dict().GetAllNodesCount(Node::kFormNode);
    return tr("Words: %1\nForms: %2\n").arg(words).arg(forms);
}

void TDictMDIClient::CmStatistics() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString text = StatisticsText();
    QApplication::restoreOverrideCursor();
    tolkara::ShowMessage(this, QMessageBox::Information,
                         QCoreApplication::translate("TDictMDIClient", "Statistics"), text,
                         QMessageBox::Ok);
}

void TDictMDIClient::CmViewAlphabeticalList() {
    GetAlphabeticalList(3);
}

void TDictMDIClient::CeHasNodes(tolkara::CommandEnabler& ce) {
    ce.Enable(Dict().HasNodes());
}

TDictMDIChild* TDictMDIClient::CreateNewChild(const QString& title, QWidget* view, bool activate,
                                              int id, int index, int count) {
    QMdiSubWindow* active = activeSubWindow();
    const bool maximized = active && active->isMaximized();
    auto* child = new TDictMDIChild(view, title, id);
    addSubWindow(child);

    QRect rect(QPoint(0, 0), child->sizeHint());
    if (const auto r = DefaultChildRect(id))
        rect = *r;
    tolkara::ConfigRect saved;
    {
        TRegConfigFile file(_ConfigName);
        if (file.ReadRect("Child" + std::to_string(id), "Position", saved))
            rect = QRect(saved.left, saved.top, saved.Width(), saved.Height());
    }
    if (count > 1) {
        // One of several windows opened together: cascade them inside the rectangle.
        const QStyle* s = style();
        const int caption = s->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, child);
        const int border = s->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, child);
        const int dx = caption + 4 * border;
        const int dy = caption + 4 * border;
        rect.setLeft(rect.left() + index * dx);
        rect.setTop(rect.top() + index * dy);
        rect.setRight(rect.right() - (count - index - 1) * dx);
        rect.setBottom(rect.bottom() - (count - index - 1) * dy);
        child->SetSavePosition(false);
    }
    child->setGeometry(rect);
    if (maximized)
        child->showMaximized();
    else
        child->show();
    if (!activate && active && active != child)
        setActiveSubWindow(active);
    return child;
}

bool TDictMDIClient::CanClose() {
    for (QMdiSubWindow* w : subWindowList()) {
        if (auto* child = qobject_cast<TDictMDIChild*>(w)) {
            if (!child->CanClose())
                return false;
        }
    }
    return true;
}

void TDictMDIClient::FontChanged() {
    ChangeFont(tolkara::OptionsDisplayFont());
}

void TDictMDIClient::ChangeFont(const QFont& font) {
    setFont(font);
    if (TAlphabetWindow* alphabet = GetAlphabeticalList(0))
        alphabet->SetFont(font);
    // The first result window takes the font now; others keep theirs until recreated.
    if (TDictListWindow* list = GetMessagesList(0, 1, 1))
        list->setFont(font);
    font_ = font;
}

bool TDictMDIClient::ExecuteFontDialog(QWidget* parent) {
    bool ok = false;
    const QFont chosen =
        QFontDialog::getFont(&ok, font_.value_or(tolkara::OptionsDisplayFont()), parent,
                             QCoreApplication::translate("TDictMDIClient", "Font"));
    if (!ok)
        return false;
    const QFont previous = font_.value_or(font());
    Options::GetInstance().SetFont(tolkara::LogFontFromFont(chosen));
    FontChanged();
    for (TDictListWindow* list : findChildren<TDictListWindow*>()) {
        if (list->font() != previous)
            list->FitColumnsToFont(previous);
    }
    return true;
}

void TDictMDIClient::CmFont() {
    ExecuteFontDialog(this);
}

void TDictMDIClient::CmOptions() {
    TPropertySheet sheet(this, QCoreApplication::translate("TDictMDIClient", "Options"));
    sheet.AddPage(new TGeneralPage);
    sheet.AddPage(new TFoundPropertyPage);
    sheet.AddPage(new TGeneratedPropertyPage);
    sheet.Tabs()->setCurrentIndex(0);
    Options& options = Options::GetInstance();
    // Cancel goes back to this copy; re-reading the store would keep the changes
    // whenever the store cannot be written.
    const Options before = options;
    if (sheet.exec() != QDialog::Accepted) {
        options = before;
        return;
    }
    std::string error;
    if (!options.Save(error))
        tolkara::WarnSettingsNotSaved(this, error);
}

void TDictMDIClient::CmCascadeChildren() {
    cascadeSubWindows();
}

void TDictMDIClient::CmTileChildren() {
    tileSubWindows();
}

void TDictMDIClient::CmArrangeIcons() {
    // Minimized children line up along the bottom edge.
    int x = 0;
    for (QMdiSubWindow* w : subWindowList()) {
        if (!w->isMinimized())
            continue;
        const QSize s = w->size();
        w->move(x, viewport()->height() - s.height());
        x += s.width();
    }
}

void TDictMDIClient::CmCloseChildren() {
    closeAllSubWindows();
}

void TDictMDIClient::CeHasChildren(tolkara::CommandEnabler& ce) {
    ce.Enable(!subWindowList().isEmpty());
}
