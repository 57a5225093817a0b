#include "app/dict_list_window.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/app_resources.h"
#include "app/resource_id.h"
#include "app/text_convert.h"
#include "config/config_names.h"
#include "settings/options.h"
#include "settings/reg_config_file.h"

namespace {

constexpr int kDataRole = Qt::UserRole;
constexpr int kRawTextRole = Qt::UserRole + 1;
constexpr int kImageRole = Qt::UserRole + 2;

// The row images, drawn from their vector form at every size and scale: image 1 marks a
// generated form, image 2 a found form.
const QIcon& Image(int index) {
    static const QIcon generated(QStringLiteral(":/bitmaps/generated.svg"));
    static const QIcon found(QStringLiteral(":/bitmaps/found.svg"));
    static const QIcon none;
    return index == 1 ? generated : index == 2 ? found : none;
}

QString Shown(const std::string& text) {
    return tolkara::ToQString(text, Options::GetInstance().AccentedFont());
}

std::string ColumnKey(int type, int column) {
    return "Column" + std::to_string(type) + std::to_string(column);
}

}  // namespace

std::vector<TDictListWindow::ColumnInfo>& TDictListWindow::Columns(ColumnsType type) {
    static std::vector<ColumnInfo> sets[4];
    return sets[type == AlphabetList ? 3 : 0];
}

TDictListWindow::TDictListWindow(QWidget* parent, int id) : QTreeWidget(parent) {
    tolkara::SetResourceId(this, id);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setItemsExpandable(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
    header()->setSectionsClickable(false);
    header()->setStretchLastSection(false);
    setColumnCount(0);
    // Every list writes the defaults of the shared table again.
    Columns(WordResult) = {{QT_TRANSLATE_NOOP("TDictListWindow", "Word"), 120},
                           {QT_TRANSLATE_NOOP("TDictListWindow", "Description"), 282}};
    Columns(AlphabetList) = {{QT_TRANSLATE_NOOP("TDictListWindow", "Word"), 100},
                             {QT_TRANSLATE_NOOP("TDictListWindow", "Grammar"), 170},
                             {QT_TRANSLATE_NOOP("TDictListWindow", "Comments"), 190}};
    SetWordResultHeadings();
}

void TDictListWindow::FitColumnsToFont(const QFont& previous) {
    const int before = QFontMetrics(previous).averageCharWidth();
    const int now = fontMetrics().averageCharWidth();
    if (before <= 0 || now <= 0)
        return;
    for (int i = 0; i < columnCount(); ++i) {
        const long scaled = std::lround(static_cast<double>(columnWidth(i)) * now / before);
        setColumnWidth(i, std::max(static_cast<int>(scaled), header()->sectionSizeHint(i)));
    }
}

void TDictListWindow::ClearResults() {
    clear();
    lemma_ = nullptr;
}

int TDictListWindow::GetResultsCount() const {
    return topLevelItemCount();
}

int TDictListWindow::GetSelRow() const {
    int first = -1;
    for (QTreeWidgetItem* item : selectedItems()) {
        const int row = indexOfTopLevelItem(item);
        if (first < 0 || row < first)
            first = row;
    }
    return first;
}

std::string TDictListWindow::GetResultLine(int row) const {
    const QTreeWidgetItem* item = row >= 0 ? topLevelItem(row) : nullptr;
    return item ? item->data(0, kRawTextRole).toByteArray().toStdString() : std::string();
}

quintptr TDictListWindow::GetItemData(int row) const {
    const QTreeWidgetItem* item = row >= 0 ? topLevelItem(row) : nullptr;
    return item ? item->data(0, kDataRole).value<quintptr>() : 0;
}

QString TDictListWindow::CellText(int row, int column) const {
    const QTreeWidgetItem* item = row >= 0 ? topLevelItem(row) : nullptr;
    return item ? item->text(column) : QString();
}

int TDictListWindow::RowImage(int row) const {
    const QTreeWidgetItem* item = row >= 0 ? topLevelItem(row) : nullptr;
    return item ? item->data(0, kImageRole).toInt() : -1;
}

void TDictListWindow::DisplayLine(const char* line, int image) {
    if (!line)
        return;
    const char* colon = std::strchr(line, ':');
    const std::string word = colon ? std::string(line, colon) : std::string(line);
    const int row = DisplayString(word.c_str(), image, 0);
    if (colon)
        DisplayInfo(colon + 1, row, 1);
}

void TDictListWindow::DisplayFoundWord(const char* line) {
    DisplayLine(line, 2);
}

void TDictListWindow::DisplayGeneratedWord(const char* line) {
    DisplayLine(line, 1);
}

int TDictListWindow::DisplayString(const char* text, int image, quintptr data) {
    auto* item = new QTreeWidgetItem;
    const std::string raw = text ? text : "";
    item->setText(0, Shown(raw));
    item->setData(0, kRawTextRole, QByteArray::fromStdString(raw));
    item->setData(0, kDataRole, QVariant::fromValue(data));
    item->setData(0, kImageRole, image < 0 ? -1 : image);
    if (image >= 0)
        item->setIcon(0, Image(image));
    addTopLevelItem(item);
    return topLevelItemCount() - 1;
}

void TDictListWindow::DisplayInfo(const char* text, int row, int column) {
    if (QTreeWidgetItem* item = topLevelItem(row))
        item->setText(column, Shown(text ? text : ""));
}

void TDictListWindow::SetActive(ColumnsType type) {
    if (type == active_)
        return;
    if (active_ != NoColumns) {
        SaveColumnWidths(active_);
        clear();
    }
    active_ = type;
    LoadColumnWidths(type);
    const std::vector<ColumnInfo>& set = Columns(type);
    setColumnCount(static_cast<int>(set.size()));
    QStringList headings;
    for (const ColumnInfo& c : set)
        headings << tr(c.heading.c_str());
    setHeaderLabels(headings);
    for (int i = 0; i < static_cast<int>(set.size()); ++i)
        setColumnWidth(i, set[i].width);
}

void TDictListWindow::SaveColumnWidths(ColumnsType type) {
    if (type == NoColumns)
        return;
    std::vector<ColumnInfo>& set = Columns(type);
    TRegConfigFile file(_ConfigName);
    for (int i = 0; i < static_cast<int>(set.size()); ++i) {
        set[i].width = columnWidth(i);
        file.WriteInteger("ListWindow", ColumnKey(type, i), set[i].width);
    }
}

void TDictListWindow::LoadColumnWidths(ColumnsType type) {
    std::vector<ColumnInfo>& set = Columns(type);
    TRegConfigFile file(_ConfigName);
    for (int i = 0; i < static_cast<int>(set.size()); ++i) {
        const int width = file.ReadInteger("ListWindow", ColumnKey(type, i), 0);
        if (width > 0)
            set[i].width = width;
    }
}

bool TDictListWindow::ShowItem(quintptr data) {
    for (int row = 0; row < topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = topLevelItem(row);
        if (item->data(0, kDataRole).value<quintptr>() == data) {
            setCurrentItem(item);
            item->setSelected(true);
            scrollToItem(item, QAbstractItemView::EnsureVisible);
            return true;
        }
    }
    return false;
}

bool TDictListWindow::CanClose() {
    SaveColumnWidths(active_);
    return true;
}

void TDictListWindow::closeEvent(QCloseEvent* event) {
    if (CanClose())
        event->accept();
    else
        event->ignore();
}
